// Modello: the machinery that runs a container's public operations in a
// sequence, each step checked against a standard container that does the
// same thing. ModelloLista.h, ModelloTabella.h and ModelloVettore.h hold
// each container's model.
//
// Each container has a table of named operations, each with its weight
// and its step; a sequence picks its steps from the table, and checks the
// whole state after each. The choices come from Scelte: a seeded generator
// in the unit tests, the input bytes in the fuzzer. The elements are
// Contato, so a step that leaks or destroys an element twice shows in the
// count of live elements, which must always equal what the model holds.
//
// Each sequence returns an empty string when every step agreed with the
// model, or else a description of the first step that did not: the
// container, where the choices came from, the step and its operation.
#ifndef MODELLO_H
#define MODELLO_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "Contato.h"

namespace modelli {

// Where a sequence's choices come from: a generator seeded with seme, for
// a fixed number of steps, or bytes, for one step more as long as bytes
// remain.
class Scelte {
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a count and a seed, named where they are passed
    Scelte(int passi, std::uint32_t seme) : gen(seme), restano(passi), origine("seed " + std::to_string(seme)) {}
    Scelte(const std::uint8_t* d, std::size_t n) : dati(d), fine(d + n), origine("the fuzzer's input") {}

    bool altroPasso() {
        if (gen) {
            return restano-- > 0;
        }
        return dati < fine;
    }

    // A choice between 0 and n - 1; 0 once the bytes have run out.
    int tra(int n) {
        if (gen) {
            return static_cast<int>((*gen)() % static_cast<std::uint32_t>(n));
        }
        return dati < fine ? *dati++ % n : 0;
    }

    const std::string& da() const { return origine; }

private:
    std::optional<std::mt19937> gen;
    const std::uint8_t* dati = nullptr;
    const std::uint8_t* fine = nullptr;
    int restano = 0;
    std::string origine;
};

// The element with key k. Its payload follows from the key, but is
// long enough to live on the heap, so that a leak shows to a leak checker.
inline Contato elemento(int k) { return Contato(k, "elemento numero " + std::to_string(k)); }
// Collects the first disagreement, tagged with the sequence, where its
// choices came from, the step and its operation. Messages are put together
// only when something is wrong.
class Registro {
public:
    Registro(const char* nome, const Scelte& s) : sequenza(nome), scelte(s) {}

    void passo(int p, const char* op) {
        numero = p;
        operazione = op;
    }

    void se(bool sbagliato, const char* cosa) {
        if (sbagliato) {
            errore(cosa);
        }
    }

    void errore(const std::string& cosa) {
        if (testo.empty()) {
            testo = std::string(sequenza) + ", " + scelte.da() + ", step " + std::to_string(numero) + " (" +
                    operazione + "): " + cosa;
        }
    }

    bool ok() const { return testo.empty(); }
    const std::string& esito() const { return testo; }

private:
    const char* sequenza;
    const Scelte& scelte;
    int numero = 0;
    const char* operazione = "before the first step";
    std::string testo;
};

// One operation of a sequence: its name, how often it is chosen against
// the others, and its step on the sequence's state M.
template <class M>
struct Operazione {
    const char* nome;
    int peso;
    void (*passo)(M&);
};

// Runs m's sequence: each step picks an operation from the table by
// weight, runs it, and checks the whole state.
template <class M, std::size_t N>
void percorri(M& m, const Operazione<M> (&operazioni)[N]) {
    int totale = 0;
    for (const Operazione<M>& op : operazioni) {
        totale += op.peso;
    }
    for (int passo = 1; m.r.ok() && m.s.altroPasso(); passo++) {
        int scelta = m.s.tra(totale);
        const Operazione<M>* op = operazioni;
        while (scelta >= op->peso) {
            scelta -= op->peso;
            op++;
        }
        m.r.passo(passo, op->nome);
        op->passo(m);
        m.verifica();
    }
}

// A sequence that corre runs on a state of its own, and then a check that
// destroying the state left no element alive.
template <class Corre>
std::string sequenza(const char* nome, const Scelte& s, Corre corre) {
    std::string esito = corre();
    if (esito.empty() && Contato::vivi() != 0) {
        return std::string(nome) + ", " + s.da() + ": once destroyed, it left elements alive";
    }
    return esito;
}

}  // namespace modelli

#endif
