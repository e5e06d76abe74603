// Costo: what a search costs, measured on the real tables. Each method,
// chaining (TabellaHash) and the three probings (TabellaAperta), is filled
// with names made by rule, under FNV-1a, in a prime number of slots, and
// at each load factor α = n/m on the way the table is searched for every
// name stored and for as many names that are not there. A search costs
// the nodes that it compares, heard as the chained table's calls of its
// key, or the slots that it probes, heard as the open table's visits.
// Beside each measure stands the textbook's figure for it, where there is
// one:
// - chaining: 1 + α/2 nodes for a search that finds, α for one that fails;
// - linear probing (Knuth): (1 + 1/(1-α))/2 and (1 + 1/(1-α)^2)/2 slots;
// - double hashing, which in a prime number of slots comes close to
//   uniform hashing: (1/α) ln(1/(1-α)) and 1/(1-α).
// Quadratic probing has no such formula.
#ifndef COSTO_H
#define COSTO_H

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "Chiavi.h"
#include "Metodi.h"
#include "TabellaAperta.h"
#include "TabellaHash.h"
#include "cronaca/Passi.h"

// The slots, a prime; the tables made of each method, whose measures are
// averaged; and the load factors measured, in twentieths: from 2/20 = 0.1
// to 18/20 = 0.9.
const card postiDelCosto = 1009;
const int tavoleDelCosto = 4;
const int ventesimiMinimi = 2;
const int ventesimiMassimi = 18;

// The records that fill the figure's tables to v twentieths.
inline std::size_t registriAlVentesimo(int v) {
    return static_cast<std::size_t>(std::lround(v * static_cast<double>(postiDelCosto) / 20));
}

// What a search costs on average at one load factor, by one method, for
// a search that finds (trovato) or one that fails: alfa is the table's
// n/m; misurate the nodes or slots looked at, measured; attese the
// formula's, when conFormula.
struct PuntoDelCosto {
    Metodo metodo = Metodo::catene;
    bool trovato = false;
    double alfa = 0;
    double misurate = 0;
    double attese = 0;
    bool conFormula = false;
};

// The textbook's average for a search by metodo at load factor alfa, which
// must lie in (0, 1); false for quadratic probing, which has none.
inline bool costoAtteso(Metodo metodo, bool trovato, double alfa, double& attese) {
    switch (metodo) {
        case Metodo::catene:
            attese = trovato ? 1 + alfa / 2 : alfa;
            return true;
        case Metodo::lineare:
            attese = trovato ? (1 + 1 / (1 - alfa)) / 2 : (1 + 1 / ((1 - alfa) * (1 - alfa))) / 2;
            return true;
        case Metodo::doppia:
            attese = trovato ? std::log(1 / (1 - alfa)) / alfa : 1 / (1 - alfa);
            return true;
        case Metodo::quadratica:
            break;
    }
    return false;
}

// Names of eight letters drawn by splitmix64 from a seed: the same names
// at every run, with no pattern that the hash could keep, as names with
// consecutive numbers would have. Each table's names come from a seed of
// their own; names that a table never stores begin with a capital letter,
// unlike those it stores, so none of them can be there.
class NomiDelCosto {
public:
    explicit NomiDelCosto(card seme) : stato(seme) {}

    std::string prossimo(bool assente) {
        std::string nome;
        for (int k = 0; k < 8; k++) {
            nome += static_cast<char>((k == 0 && assente ? 'A' : 'a') + static_cast<char>(estrai() % 26));
        }
        return nome;
    }

private:
    card estrai() {
        card z = (stato += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    card stato;
};

// FNV-1a's key, which counts the comparisons that the chained table asks
// of it: each is a node that a search looks at.
class ChiaveContata : public HashDipFnv1a {
public:
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override {
        confronti++;
        return HashDipFnv1a::equivalenti(d1, d2);
    }
    card confronti = 0;
};

// What the open table tells, counted: each visit is a slot that a walk
// looks at.
struct Sonde {
    void hash(const Dipendente& /*d*/, card /*h*/) {}
    void visita(const Visita& /*v*/) { visite++; }
    void messa(int /*i*/, card /*k*/) {}
    void ricostruita(card /*m*/) {}
    void spostata(int /*i*/, card /*k*/) {}
    card visite = 0;
};

// The average costs of one method's tables, summed, one entry for each
// load factor: of a search that finds, and of one that fails.
struct Somme {
    std::vector<double> trovati;
    std::vector<double> assenti;
};

// What searching tab for each of nomi costs in all: what conta() grows by.
template <class Tavola, class Conta>
card cercaTutti(Tavola& tab, const std::vector<std::string>& nomi, Conta& conta) {
    const card prima = conta();
    for (const std::string& nome : nomi) {
        Dipendente d;
        d.nome = nome;
        (void)tab.cerca(d);
    }
    return conta() - prima;
}

// One table of a method, filled from empty with table t's names, and
// searched at each load factor on the way: for every name stored, and
// for postiDelCosto names never stored. Each load factor's averages add
// up in somme. A name that finds no room, which quadratic probing can leave
// out, is skipped for the next.
template <class Tavola, class Conta>
void misuraIlCosto(Tavola& tab, int t, Conta conta, Somme& somme) {
    std::vector<std::string> messi;
    std::vector<std::string> mai;
    NomiDelCosto nomi(static_cast<card>(t) + 1);
    for (card k = 0; k < postiDelCosto; k++) {
        mai.push_back(nomi.prossimo(true));
    }
    for (int v = ventesimiMinimi; v <= ventesimiMassimi; v++) {
        const std::size_t n = registriAlVentesimo(v);
        while (messi.size() < n) {
            Dipendente d;
            d.nome = nomi.prossimo(false);
            if (comeInserimento(tab.ins(d)) == Inserimento::fatto) {
                messi.push_back(d.nome);
            }
        }
        const auto j = static_cast<std::size_t>(v - ventesimiMinimi);
        somme.trovati[j] += static_cast<double>(cercaTutti(tab, messi, conta)) / static_cast<double>(n);
        somme.assenti[j] += static_cast<double>(cercaTutti(tab, mai, conta)) / static_cast<double>(postiDelCosto);
    }
}

// Every point of the figure: for each method, at each load factor, a
// search that finds, then one that fails, each averaged over the
// tavoleDelCosto tables.
inline std::vector<PuntoDelCosto> costoDellaRicerca() {
    std::vector<PuntoDelCosto> punti;
    const int alfe = ventesimiMassimi - ventesimiMinimi + 1;
    for (const Metodo metodo : {Metodo::catene, Metodo::lineare, Metodo::quadratica, Metodo::doppia}) {
        Somme somme{std::vector<double>(static_cast<std::size_t>(alfe), 0), std::vector<double>(static_cast<std::size_t>(alfe), 0)};
        for (int t = 0; t < tavoleDelCosto; t++) {
            ChiaveContata chiave;
            if (metodo == Metodo::catene) {
                TabellaHash<Dipendente> tab(postiDelCosto, chiave);
                misuraIlCosto(tab, t, [&] { return chiave.confronti; }, somme);
            } else {
                TabellaAperta<Dipendente, Sonde> tab(postiDelCosto, chiave, scansioneDi(metodo));
                misuraIlCosto(tab, t, [&] { return tab.ascolto().visite; }, somme);
            }
        }
        for (int v = ventesimiMinimi; v <= ventesimiMassimi; v++) {
            const auto j = static_cast<std::size_t>(v - ventesimiMinimi);
            const double alfa = static_cast<double>(registriAlVentesimo(v)) / static_cast<double>(postiDelCosto);
            for (const bool trovato : {true, false}) {
                PuntoDelCosto p;
                p.metodo = metodo;
                p.trovato = trovato;
                p.alfa = alfa;
                p.misurate = (trovato ? somme.trovati[j] : somme.assenti[j]) / tavoleDelCosto;
                p.conFormula = costoAtteso(metodo, trovato, alfa, p.attese);
                punti.push_back(p);
            }
        }
    }
    return punti;
}

#endif
