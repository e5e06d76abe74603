// ModelloDeiNomi: the model of a TabellaAperta in ModelloAperta.h, worked
// on names that the caller chooses, not on values drawn at random. Each
// name is a number from 0 to 15, with the hash given for it; the model
// draws its slots and each step's value from Scelte, which is handed the
// one byte that picks them, as the fuzzer's bytes are: m - 1 for m slots,
// n for the value of key n - 3. The real table beside the model must
// agree with it after every step, or ok() is false.
#ifndef MODELLODEINOMI_H
#define MODELLODEINOMI_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ModelloAperta.h"

namespace modelli {

// The hash of each value, by its key: the names' hashes, in their order.
class ChiaveDeiNomi : public ChiaveDiContato {
public:
    explicit ChiaveDeiNomi(std::vector<card> h) : hashDei(std::move(h)) {}
    // Name n is the value of key n - 3.
    card hash(const Contato& c) override {
        const int n = c.chiave + 3;
        return hashDei.at(static_cast<std::size_t>(n));
    }

private:
    std::vector<card> hashDei;
};

// What an insertion did, and the slot that took the name.
struct Messa {
    Inserimento esito;
    int posto;
};

class ModelloDeiNomi {
public:
    static constexpr int postiMassimi = 8;
    static constexpr int nomiMassimi = 16;

    // An empty table of m slots, 1 to postiMassimi, by s, for names 0, 1,
    // ... whose hashes are hash, at most nomiMassimi of them.
    ModelloDeiNomi(Scansione s, int m, std::vector<card> hash)
        : chiave(std::move(hash)), byte(static_cast<std::uint8_t>(m - 1)), scelte(&byte, 1),
          modello(scelte, chiave, s, "a table of names") {}

    // The model keeps references to the key and to the choices.
    ModelloDeiNomi(const ModelloDeiNomi&) = delete;
    ModelloDeiNomi& operator=(const ModelloDeiNomi&) = delete;
    ~ModelloDeiNomi() = default;

    Messa ins(int n) {
        const int prima = posto(n);
        fai(n, ModelloAperta::ins);
        const int dopo = posto(n);
        return prima != 0 ? Messa{Inserimento::rifiutato, prima}
               : dopo == 0 ? Messa{Inserimento::senzaPosto, 0} : Messa{Inserimento::fatto, dopo};
    }

    // The slot where name n was found, or 0.
    int cerca(int n) { return fatta(n, ModelloAperta::cerca); }
    // The slot where name n was, and now a lapide, or 0.
    int canc(int n) { return fatta(n, ModelloAperta::canc); }

    int pieni() const { return modello.quanti(StatoPosto::pieno); }
    int lapidi() const { return modello.quanti(StatoPosto::lapide); }

    // The slot that holds name n, or 0.
    int posto(int n) const { return ModelloAperta::doveIn(modello.posti, n - 3); }

    // Whether slot i is a lapide.
    bool lapide(int i) const { return modello.posti.at(static_cast<std::size_t>(i)).stato == StatoPosto::lapide; }

    // Whether the real table has agreed with the model at every step, and
    // where it first did not.
    bool ok() const { return modello.r.ok(); }
    const std::string& errore() const { return modello.r.esito(); }

private:
    // The model's step passo on name n, checked against the real table.
    void fai(int n, void (*passo)(ModelloAperta&)) {
        byte = static_cast<std::uint8_t>(n);
        scelte = Scelte(&byte, 1);
        passo(modello);
        modello.verifica();
    }

    int fatta(int n, void (*passo)(ModelloAperta&)) {
        const int prima = posto(n);
        fai(n, passo);
        return prima;
    }

    ChiaveDeiNomi chiave;
    std::uint8_t byte;
    Scelte scelte;
    ModelloAperta modello;
};

}  // namespace modelli

#endif
