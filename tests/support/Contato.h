// Contato: an element type that counts what the containers do with it,
// and can be made to fail.
//
// - costruiti and distrutti count every construction and destruction, so
//   that a test can prove that each element made was destroyed exactly
//   once: no leak, no double destruction.
// - copiati and spostati count copies and moves (constructions and
//   assignments alike), so that a test can tell a copy from a move.
// - falliscaAllaCopia, when set to n > 0, makes the n-th copy or move from
//   then on throw Fallimento before changing anything; moves count here
//   too, so that a container that moves a value where a copy would do
//   meets the same failure. falliscaAllaCostruzione does the same for
//   default constructions, and falliscaAlConfronto for operator==.
// - fallisciOgniVolta runs an operation with each of its calls of one kind
//   failing in turn, for the tests of what a failure leaves behind.
#ifndef CONTATO_H
#define CONTATO_H

#include <stdexcept>
#include <string>
#include <utility>

struct Fallimento : std::runtime_error {
    Fallimento() : std::runtime_error("a Contato failed on purpose") {}
};

struct Contato {
    static inline int costruiti = 0;
    static inline int distrutti = 0;
    static inline int copiati = 0;
    static inline int spostati = 0;
    static inline int falliscaAllaCopia = 0;
    static inline int falliscaAllaCostruzione = 0;
    static inline int falliscaAlConfronto = 0;

    int chiave = 0;
    std::string dato;

    Contato() {
        conta(falliscaAllaCostruzione);
        costruiti++;
    }
    Contato(int c, std::string d) : chiave(c), dato(std::move(d)) { costruiti++; }
    Contato(const Contato& c) : chiave(c.chiave), dato((conta(falliscaAllaCopia), c.dato)) {
        costruiti++;
        copiati++;
    }
    // Not noexcept: a move can fail on purpose.
    Contato(Contato&& c)  // NOLINT(performance-noexcept-move-constructor)
        : chiave(c.chiave), dato((conta(falliscaAllaCopia), std::move(c.dato))) {
        costruiti++;
        spostati++;
    }
    Contato& operator=(const Contato& c) {
        conta(falliscaAllaCopia);
        copiati++;
        if (this == &c) {
            return *this;
        }
        chiave = c.chiave;
        dato = c.dato;
        return *this;
    }
    Contato& operator=(Contato&& c) {  // NOLINT(performance-noexcept-move-constructor,bugprone-exception-escape)
        conta(falliscaAllaCopia);
        chiave = c.chiave;
        dato = std::move(c.dato);
        spostati++;
        return *this;
    }
    ~Contato() { distrutti++; }

    bool operator==(const Contato& c) const {
        conta(falliscaAlConfronto);
        return chiave == c.chiave && dato == c.dato;
    }

    static int vivi() { return costruiti - distrutti; }

    // Every counter back to zero, and no failure planned.
    static void azzera() {
        costruiti = distrutti = copiati = spostati = 0;
        falliscaAllaCopia = falliscaAllaCostruzione = falliscaAlConfronto = 0;
    }

    // Counts one operation down towards a planned failure.
    static void conta(int& finoAlFallimento) {
        if (finoAlFallimento > 0 && --finoAlFallimento == 0) {
            throw Fallimento();
        }
    }
};

// Runs fa with the first, then the second, ... call counted by
// finoAlFallimento set to fail, until fa completes, calling dopo(n) after
// the n-th failure. Returns how many runs failed: 0 means that fa never
// made such a call.
template <class F, class G>
int fallisciOgniVolta(int& finoAlFallimento, F fa, G dopo) {
    for (int n = 1;; n++) {
        finoAlFallimento = n;
        try {
            fa();
        } catch (const Fallimento&) {
            dopo(n);
            continue;
        }
        finoAlFallimento = 0;
        return n - 1;
    }
}

#endif
