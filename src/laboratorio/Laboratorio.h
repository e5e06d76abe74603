// Laboratorio: the web page's laboratory, which works the program's
// TabellaHash and the library's TabellaAperta with any names, under any of
// three keys, in 1 to 1,000 cells or slots. Each operation is told as the
// steps of cronaca/Passi.h by the Tavola of its method (Tavola.h): Catene
// (Catene.h) hears the chained table's key, Aperta (Aperta.h) the open
// table's walks. The laboratory itself works out no cell and walks no
// probe.
//
// A record holds its name; its code is the order of its storing: the n-th
// name stored has code n, and refusals and searches count nothing.
#ifndef LABORATORIO_H
#define LABORATORIO_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Aperta.h"
#include "Catene.h"
#include "Chiavi.h"
#include "Dialogo.h"
#include "Metodi.h"
#include "Tavola.h"
#include "cronaca/Osservatore.h"
#include "cronaca/Passi.h"

// What a fill of the laboratory's table did, name by name.
struct Riempimento {
    int inseriti = 0;
    int presenti = 0;
    int senzaPosto = 0;
};

// What a change of the laboratory's table did: its cells or slots now,
// whether the change was made, and the names that found no room in the new
// table, left out, in the order of their codes.
struct Cambio {
    int nCelle = 0;
    bool fatto = false;
    std::vector<std::string> fuori;
};

class Laboratorio {
public:
    static constexpr int celleMassime = 1000;

    explicit Laboratorio(int n) { tavola = nuova(celle(n), scelta, metodo); }

    // The keys point into this object.
    Laboratorio(const Laboratorio&) = delete;
    Laboratorio& operator=(const Laboratorio&) = delete;
    ~Laboratorio() = default;

    Resoconto ins(const std::string& nome) {
        Dipendente d = record(nome, memorizzati + 1);
        Resoconto e = tavola->ins(d);
        memorizzati += e.fatto ? 1 : 0;
        return e;
    }

    Resoconto cerca(const std::string& nome) {
        Dipendente d = record(nome, 0);
        return tavola->cerca(d);
    }

    Resoconto canc(const std::string& nome) { return tavola->canc(record(nome, 0)); }

    // The table emptied: the next name stored has code 1 again.
    Resoconto svuota() {
        memorizzati = 0;
        return tavola->svuota();
    }

    // Each name of nomi inserted, untold: how many went in, how many were
    // there already, and how many found no room.
    Riempimento riempi(const std::vector<std::string>& nomi) {
        Riempimento r;
        for (const std::string& nome : nomi) {
            Dipendente d = record(nome, memorizzati + 1);
            const Inserimento e = tavola->metti(d);
            memorizzati += e == Inserimento::fatto ? 1 : 0;
            (e == Inserimento::fatto ? r.inseriti : e == Inserimento::rifiutato ? r.presenti : r.senzaPosto)++;
        }
        return r;
    }

    // The same records in n cells or slots, by the table's own means.
    Cambio ridimensiona(int n) {
        const bool fatto = tavola->ridimensiona(static_cast<int>(celle(n)));
        return {static_cast<int>(tavola->nCelle()), fatto, {}};
    }

    // The key named nome, "somma", "polinomio" or "fnv1a", in place of this
    // one: a new table of as many cells, the records inserted again in the
    // order of their codes; not made, for another name.
    Cambio scegliChiave(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                return riporta(k, metodo);
            }
        }
        return {static_cast<int>(tavola->nCelle()), false, {}};
    }

    // The method named nome, "catene", "lineare", "quadratica" or
    // "doppia", in the same way.
    Cambio scegliMetodo(const std::string& nome) {
        Metodo m = metodo;
        if (perNome(nome, m)) {
            return riporta(scelta, m);
        }
        return {static_cast<int>(tavola->nCelle()), false, {}};
    }

    std::string chiave() const { return chiavi[scelta].nome; }
    std::string nomeDelMetodo() const { return nome(metodo); }

    Tabella tabella() { return tavola->foto(); }

    // The table that the same records would make under the key named
    // nome, with as many cells and the same method; this one's, for a name
    // that is no key.
    Tabella sotto(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                std::unique_ptr<Tavola> t = nuova(tavola->nCelle(), k, metodo);
                for (Dipendente& d : inOrdine()) {
                    t->metti(d);
                }
                return t->foto();
            }
        }
        return tavola->foto();
    }

private:
    static card celle(int n) { return static_cast<card>(std::min(std::max(n, 1), celleMassime)); }

    static Dipendente record(const std::string& nome, card codice) {
        Dipendente d;
        d.codice = codice;
        d.nome = nome;
        d.eta = 0;
        d.salario = 0;
        return d;
    }

    // An empty table of n cells or slots, under key k, by method m: the
    // one place where the method decides.
    std::unique_ptr<Tavola> nuova(card n, std::size_t k, Metodo m) const {
        if (m == Metodo::catene) {
            return std::make_unique<Catene>(n, chiavi[k]);
        }
        return std::make_unique<Aperta>(n, chiavi[k], scansioneDi(m), m);
    }

    // The records held, in the order of their codes: the order they went in.
    std::vector<Dipendente> inOrdine() const {
        std::vector<Dipendente> tutte = tavola->schede();
        std::sort(tutte.begin(), tutte.end(), [](const Dipendente& a, const Dipendente& b) { return a.codice < b.codice; });
        return tutte;
    }

    // The records in a new table under key k, by method m, of as many
    // cells; those that find no room there are named.
    Cambio riporta(std::size_t k, Metodo m) {
        std::vector<Dipendente> tutte = inOrdine();
        std::unique_ptr<Tavola> t = nuova(tavola->nCelle(), k, m);
        Cambio c{static_cast<int>(t->nCelle()), true, {}};
        for (Dipendente& d : tutte) {
            if (t->metti(d) != Inserimento::fatto) {
                c.fuori.push_back(d.nome);
            }
        }
        tavola = std::move(t);
        scelta = k;
        metodo = m;
        return c;
    }

    HashDipN somma;
    HashDipPolinomio polinomio;
    HashDipFnv1a fnv;
    const ChiaveDelLaboratorio chiavi[3] = {{"somma", somma, addendiDiString2hash, Funzione::somma},
                                            {"polinomio", polinomio, addendiDelPolinomio, Funzione::polinomio},
                                            {"fnv1a", fnv, addendiDiFnv1a, Funzione::fnv1a}};
    std::size_t scelta = 0;
    Metodo metodo = Metodo::catene;
    std::unique_ptr<Tavola> tavola;
    card memorizzati = 0;
};

#endif

