// Laboratorio: the web page's laboratory, which works the program's
// TabellaHash and the library's TabellaAperta with any names, under any of
// four keys, in 1 to 1,000 cells or slots. Each operation is told as the
// steps of cronaca/Passi.h by the Tavola of its method (Tavola.h): Catene
// (Catene.h) hears the chained table's key, Aperta (Aperta.h) the open
// table's walks. The laboratory itself works out no cell and walks no
// probe.
//
// The names are the learner's: each table holds those it can, in the
// order they were first given, and leaves out the others, which a later
// table that can holds again. A record holds its name; its code is that
// order: the n-th name given has code n, and a name given again, a search
// and a refusal of a name that the key cannot take count nothing. A name
// removed by canc is no longer the learner's.
#ifndef LABORATORIO_H
#define LABORATORIO_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Aperta.h"
#include "Catene.h"
#include "Chiavi.h"
#include "Dialogo.h"
#include "Metodi.h"
#include "Tavola.h"
#include "cronaca/Osservatore.h"
#include "cronaca/Passi.h"

// What a fill of the laboratory's table did, name by name: stored, there
// already, without room, or not taken by the key.
struct Riempimento {
    int inseriti = 0;
    int presenti = 0;
    int senzaPosto = 0;
    int nonPresi = 0;
};

// What a change of the laboratory's table did: its cells or slots now,
// whether the change was made, the learner's names that the table now
// leaves out, and those of them that were left out before and now are
// in, each in the order of their codes. A change of slots refused while
// the records are no more than the slots asked for tells why: the first
// record, in the order of the slots, whose probes find no room there, as
// the new table tells it (senzaPosto, a step of its own kind).
struct Cambio {
    int nCelle = 0;
    bool fatto = false;
    std::vector<std::string> fuori;
    std::vector<std::string> rientrati;
    std::vector<SenzaPosto> senzaPosto;
};

class Laboratorio {
public:
    static constexpr int celleMassime = 1000;

    explicit Laboratorio(int n) { tavola = nuova(celle(n), scelta, metodo); }

    // The keys point into this object.
    Laboratorio(const Laboratorio&) = delete;
    Laboratorio& operator=(const Laboratorio&) = delete;
    ~Laboratorio() = default;

    // Whether the key chosen takes nome: a name it refuses goes to no
    // operation, and changes nothing.
    bool accetta(const std::string& nome) const { return accettaDa(scelta, nome); }

    // A name new to the learner's names becomes one of them, with the next
    // code, when the table stores it or finds no room for it; one of them
    // left out goes in, when the table now has room, with its own code.
    Resoconto ins(const std::string& nome) {
        if (!accetta(nome)) {
            return {};
        }
        const std::size_t i = indiceDi(nome);
        Dipendente d = i < nomi.size() ? nomi[i] : record(nome, dati + 1);
        Resoconto e = tavola->ins(d);
        if (i == nomi.size() && (e.fatto || e.senzaPosto)) {
            nomi.push_back(record(nome, ++dati));
        }
        return e;
    }

    Resoconto cerca(const std::string& nome) {
        if (!accetta(nome)) {
            return {};
        }
        Dipendente d = record(nome, 0);
        return tavola->cerca(d);
    }

    // canc takes the name out of the table, and out of the learner's
    // names, even when the table had left it out.
    Resoconto canc(const std::string& nome) {
        if (!accetta(nome)) {
            return {};
        }
        const std::size_t i = indiceDi(nome);
        if (i < nomi.size()) {
            nomi.erase(nomi.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return tavola->canc(record(nome, 0));
    }

    // The table emptied, and the learner's names with it: the next name
    // has code 1 again.
    Resoconto svuota() {
        nomi.clear();
        dati = 0;
        return tavola->svuota();
    }

    // Each name of daMettere inserted as ins inserts it, untold: how many
    // went in, how many were there already, how many found no room, and how
    // many the key does not take.
    Riempimento riempi(const std::vector<std::string>& daMettere) {
        Riempimento r;
        for (const std::string& nome : daMettere) {
            if (!accetta(nome)) {
                r.nonPresi++;
                continue;
            }
            const std::size_t i = indiceDi(nome);
            Dipendente d = i < nomi.size() ? nomi[i] : record(nome, dati + 1);
            const Inserimento e = tavola->metti(d);
            if (i == nomi.size() && e != Inserimento::rifiutato) {
                nomi.push_back(record(nome, ++dati));
            }
            (e == Inserimento::fatto ? r.inseriti : e == Inserimento::rifiutato ? r.presenti : r.senzaPosto)++;
        }
        return r;
    }

    // The same records in n cells or slots, by the table's own means; then
    // the names left out go in, in their order, where they now have room.
    Cambio ridimensiona(int n) {
        const std::vector<std::string> prima = fuori();
        const bool fatto = tavola->ridimensiona(static_cast<int>(celle(n)));
        if (fatto) {
            for (Dipendente d : nomi) {
                if (std::find(prima.begin(), prima.end(), d.nome) != prima.end() && accetta(d.nome)) {
                    static_cast<void>(tavola->metti(d));
                }
            }
        }
        Cambio c = cambio(fatto, prima);
        if (!fatto && tavola->schede().size() <= celle(n)) {
            c.senzaPosto = perche(celle(n));
        }
        return c;
    }

    // The key named nome, "somma", "polinomio", "fnv1a" or "intero", in
    // place of this one: a new table of as many cells, which the learner's
    // names go into in their order; not made, for another name.
    Cambio scegliChiave(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                return riporta(k, metodo);
            }
        }
        return cambio(false, fuori());
    }

    // The method named nome, "catene", "lineare", "quadratica" or
    // "doppia", in the same way.
    Cambio scegliMetodo(const std::string& nome) {
        Metodo m = metodo;
        if (perNome(nome, m)) {
            return riporta(scelta, m);
        }
        return cambio(false, fuori());
    }

    std::string chiave() const { return chiavi[scelta].nome; }
    std::string nomeDelMetodo() const { return nome(metodo); }

    Tabella tabella() { return tavola->foto(); }

    // The learner's names that the table leaves out, in their order: by
    // the key, which refuses them, or for lack of room.
    std::vector<std::string> fuori() const {
        std::vector<std::string> dentro;
        for (const Dipendente& d : tavola->schede()) {
            dentro.push_back(d.nome);
        }
        std::sort(dentro.begin(), dentro.end());
        std::vector<std::string> f;
        for (const Dipendente& d : nomi) {
            if (!std::binary_search(dentro.begin(), dentro.end(), d.nome)) {
                f.push_back(d.nome);
            }
        }
        return f;
    }

    // The table that the learner's names would make under the key named
    // nome, with as many cells and the same method; this one's, for a name
    // that is no key.
    Tabella sotto(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                std::unique_ptr<Tavola> t = nuova(tavola->nCelle(), k, metodo);
                riempiDaiNomi(*t, k);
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

    bool accettaDa(std::size_t k, const std::string& nome) const { return chiavi[k].accetta == nullptr || chiavi[k].accetta(nome); }

    // Where nome stands among the learner's names; nomi.size() when it is
    // not one of them.
    std::size_t indiceDi(const std::string& nome) const {
        std::size_t i = 0;
        while (i < nomi.size() && nomi[i].nome != nome) {
            i++;
        }
        return i;
    }

    // An empty table of n cells or slots, under key k, by method m: the
    // one place where the method decides.
    std::unique_ptr<Tavola> nuova(card n, std::size_t k, Metodo m) const {
        if (m == Metodo::catene) {
            return std::make_unique<Catene>(n, chiavi[k]);
        }
        return std::make_unique<Aperta>(n, chiavi[k], scansioneDi(m), m);
    }

    // The learner's names put into t, under key k, in their order: those
    // that the key takes.
    void riempiDaiNomi(Tavola& t, std::size_t k) const {
        for (Dipendente d : nomi) {
            if (accettaDa(k, d.nome)) {
                static_cast<void>(t.metti(d));
            }
        }
    }

    // The learner's names in a new table under key k, by method m, of as
    // many cells.
    Cambio riporta(std::size_t k, Metodo m) {
        const std::vector<std::string> prima = fuori();
        std::unique_ptr<Tavola> t = nuova(tavola->nCelle(), k, m);
        riempiDaiNomi(*t, k);
        tavola = std::move(t);
        scelta = k;
        metodo = m;
        return cambio(true, prima);
    }

    // Why the records, no more than n, find no room in n slots: a new table
    // of n slots takes them in the order of their slots, as ridimensiona
    // would, and tells the walk of the first that finds none.
    std::vector<SenzaPosto> perche(card n) const {
        std::unique_ptr<Tavola> prova = nuova(n, scelta, metodo);
        for (Dipendente d : tavola->schede()) {
            if (prova->metti(d) == Inserimento::senzaPosto) {
                const Resoconto r = prova->ins(d);
                return {std::get<SenzaPosto>(r.passi.back().evento)};
            }
        }
        return {};
    }

    // What a change did, with prima the names left out before it.
    Cambio cambio(bool fatto, const std::vector<std::string>& prima) const {
        Cambio c{static_cast<int>(tavola->nCelle()), fatto, fuori(), {}, {}};
        for (const std::string& nome : prima) {
            if (std::find(c.fuori.begin(), c.fuori.end(), nome) == c.fuori.end()) {
                c.rientrati.push_back(nome);
            }
        }
        return c;
    }

    HashDipN somma;
    HashDipPolinomio polinomio;
    HashDipFnv1a fnv;
    HashDipIntero numero;
    const ChiaveDelLaboratorio chiavi[4] = {{"somma", somma, addendiDiString2hash, Funzione::somma, nullptr},
                                            {"polinomio", polinomio, addendiDelPolinomio, Funzione::polinomio, nullptr},
                                            {"fnv1a", fnv, addendiDiFnv1a, Funzione::fnv1a, nullptr},
                                            {"intero", numero, addendiDellIntero, Funzione::intero, eUnIntero}};
    std::size_t scelta = 0;
    Metodo metodo = Metodo::catene;
    std::unique_ptr<Tavola> tavola;
    // The learner's names, in the order they were first given, each with
    // its code: the n-th name given has code n.
    std::vector<Dipendente> nomi;
    card dati = 0;
};

#endif

