// The page's quiz, natively: a round drawn from a seed is the same at
// every draw and holds each kind of question, and every answer agrees
// with a model of the test's own: the sums and remainders worked out here,
// a chained table's names as a set, and an open table's rules by
// ModelloAperta.h, through ModelloDeiNomi.h.
#include "Dipendente.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "TabellaAperta.h"
#include "laboratorio/Quiz.h"

#include <gtest/gtest.h>

#include "ModelloDeiNomi.h"

namespace {

using modelli::Messa;
using modelli::ModelloDeiNomi;

const int semi = 300;

// What a round asks, question by question, for telling two rounds apart.
std::string riassunto(const std::vector<DomandaDelQuiz>& giro) {
    std::string s;
    for (const DomandaDelQuiz& d : giro) {
        s += std::string(nome(d.tipo)) + " " + nome(d.metodo) + " " + nome(d.chiave) + " " + std::to_string(d.m) + " " +
             d.chiesta.op + " " + d.chiesta.nome + " " + std::to_string(d.k) + ";";
        for (const OperazioneDelQuiz& o : d.prima) {
            s += " " + o.op + " " + o.nome;
        }
        s += "\n";
    }
    return s;
}

// Every question of the rounds of seeds 0 .. semi - 1.
std::vector<DomandaDelQuiz> tutte() {
    std::vector<DomandaDelQuiz> v;
    for (int s = 0; s < semi; s++) {
        for (DomandaDelQuiz& d : Quiz(std::to_string(s)).giro()) {
            v.push_back(std::move(d));
        }
    }
    return v;
}

const std::vector<DomandaDelQuiz>& domande() {
    static const std::vector<DomandaDelQuiz> v = tutte();
    return v;
}

// The hash of s under f, worked out here: the byte sum, its bytes from
// 0x80 up negative, none of whose partial sums may go below 0; the
// polynomial h·31 + b; FNV-1a.
card hashDi(Funzione f, const std::string& s) {
    if (f == Funzione::somma) {
        long long somma = 0;
        for (const char c : s) {
            somma += static_cast<signed char>(c);
            EXPECT_GE(somma, 0) << s << ": a partial sum below 0, which no one works out by hand";
        }
        return static_cast<card>(somma);
    }
    card h = f == Funzione::fnv1a ? 14695981039346656037u : 0;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        h = f == Funzione::fnv1a ? (h ^ b) * 1099511628211u : h * 31 + b;
    }
    return h;
}

TEST(GiroDelQuiz, LoStessoSemeDaLoStessoGiroEUnAltroNo) {
    for (const std::string& seme : std::vector<std::string>{"42", "", "la classe 3B", std::string(300, 'x')}) {
        EXPECT_EQ(riassunto(Quiz(seme).giro()), riassunto(Quiz(seme).giro())) << seme;
    }
    EXPECT_NE(riassunto(Quiz("42").giro()), riassunto(Quiz("43").giro()));
}

TEST(GiroDelQuiz, DieciDomandeConOgniTipo) {
    for (int s = 0; s < semi; s++) {
        std::set<TipoDiDomanda> tipi;
        const std::vector<DomandaDelQuiz> giro = Quiz(std::to_string(s)).giro();
        for (const DomandaDelQuiz& d : giro) {
            tipi.insert(d.tipo);
        }
        EXPECT_EQ(giro.size(), static_cast<std::size_t>(Quiz::domandePerGiro)) << s;
        EXPECT_EQ(tipi.size(), std::size(Voci<TipoDiDomanda>::nomi)) << s;
    }
}

// A name's cell is its hash mod m, plus 1; under FNV-1a, whose hash the
// question gives, in 10, 100 or 1,000 cells.
TEST(Domande, LaCellaEIlHashModuloMPiuUno) {
    int n = 0;
    for (const DomandaDelQuiz& d : domande()) {
        if (d.tipo != TipoDiDomanda::cella) {
            continue;
        }
        n++;
        const card h = hashDi(d.chiave, d.chiesta.nome);
        EXPECT_EQ(d.chiesta.hash, h) << d.chiesta.nome;
        EXPECT_EQ(d.posto, static_cast<int>(h % static_cast<card>(d.m)) + 1) << d.chiesta.nome << " in " << d.m;
        if (d.chiave == Funzione::fnv1a) {
            EXPECT_TRUE(d.m == 10 || d.m == 100 || d.m == 1000) << d.m;
        }
    }
    EXPECT_GT(n, semi);
}

// The slot of probe k, and the slots that all m probes reach, are the
// model's, under the byte sum; k is a probe past the home, within m.
TEST(Domande, LeSondeSonoQuelleDelModello) {
    std::map<TipoDiDomanda, int> n;
    std::set<std::size_t> quanti;
    for (const DomandaDelQuiz& d : domande()) {
        if (d.tipo != TipoDiDomanda::sonda && d.tipo != TipoDiDomanda::raggiunti) {
            continue;
        }
        n[d.tipo]++;
        ASSERT_NE(d.metodo, Metodo::catene);
        const card h = hashDi(Funzione::somma, d.chiesta.nome);
        ASSERT_EQ(d.chiesta.hash, h);
        const std::vector<int> sonde = modelli::sondeDelModello(scansioneDi(d.metodo), h, static_cast<card>(d.m));
        EXPECT_EQ(d.sonde, std::vector<int>(sonde.begin(), sonde.begin() + d.k + 1));
        if (d.tipo == TipoDiDomanda::sonda) {
            EXPECT_TRUE(d.k >= 1 && d.k <= 4 && d.k < d.m) << d.k;
            EXPECT_EQ(d.posto, sonde[static_cast<std::size_t>(d.k)]);
        } else {
            std::set<int> raggiunti(sonde.begin(), sonde.end());
            EXPECT_EQ(d.raggiunti, std::vector<int>(raggiunti.begin(), raggiunti.end()));
            quanti.insert(raggiunti.size() * 100 / static_cast<std::size_t>(d.m));
        }
    }
    EXPECT_GT(n[TipoDiDomanda::sonda], semi / 2);
    EXPECT_GT(n[TipoDiDomanda::raggiunti], semi / 2);
    // Some sequences reach every slot, and some do not.
    EXPECT_TRUE(quanti.count(100) == 1 && quanti.size() > 1);
}

// A question's table replayed in a model: each operation's outcome, then
// the one asked of. A chained table is the set of its names; an open one,
// ModelloAperta.h's, whose insertion gives the slot that took the name.
struct Replica {
    std::set<std::string> nomi;
    std::vector<std::string> numerati;
    std::unique_ptr<ModelloDeiNomi> aperta;

    explicit Replica(const DomandaDelQuiz& d) {
        std::vector<OperazioneDelQuiz> tutte = d.prima;
        if (!d.chiesta.op.empty()) {
            tutte.push_back(d.chiesta);
        }
        std::vector<card> hash;
        for (const OperazioneDelQuiz& o : tutte) {
            if (std::find(numerati.begin(), numerati.end(), o.nome) == numerati.end()) {
                numerati.push_back(o.nome);
                hash.push_back(hashDi(d.chiave, o.nome));
            }
        }
        if (d.metodo != Metodo::catene) {
            aperta = std::make_unique<ModelloDeiNomi>(scansioneDi(d.metodo), d.m, hash);
        }
    }

    int numero(const std::string& nome) const {
        return static_cast<int>(std::find(numerati.begin(), numerati.end(), nome) - numerati.begin());
    }

    // Whether op stored, found or removed its name, and for an insertion
    // by open addressing the slot that took it.
    bool fai(const OperazioneDelQuiz& o, int& posto) {
        posto = 0;
        if (aperta) {
            const int n = numero(o.nome);
            if (o.op == "ins") {
                const Messa r = aperta->ins(n);
                posto = r.posto;
                return r.esito == Inserimento::fatto;
            }
            return (o.op == "cerca" ? aperta->cerca(n) : aperta->canc(n)) != 0;
        }
        const bool presente = nomi.count(o.nome) == 1;
        if (o.op == "ins") {
            nomi.insert(o.nome);
            return !presente;
        }
        if (o.op == "canc") {
            nomi.erase(o.nome);
        }
        return presente;
    }

    int n() const { return aperta ? aperta->pieni() : static_cast<int>(nomi.size()); }
};

TEST(Domande, RicercaCaricoELapideSonoQuelliDelModello) {
    std::map<TipoDiDomanda, std::set<int>> visti;
    for (const DomandaDelQuiz& d : domande()) {
        if (d.tipo != TipoDiDomanda::ricerca && d.tipo != TipoDiDomanda::carico && d.tipo != TipoDiDomanda::lapide) {
            continue;
        }
        ASSERT_TRUE(d.metodo == Metodo::catene || d.m <= ModelloDeiNomi::postiMassimi) << d.m;
        Replica r(d);
        int posto = 0;
        for (const OperazioneDelQuiz& o : d.prima) {
            EXPECT_EQ(o.fatta, r.fai(o, posto)) << riassunto({d});
            EXPECT_EQ(o.hash, hashDi(d.chiave, o.nome));
        }
        const int lapidi = r.aperta ? r.aperta->lapidi() : 0;
        if (d.tipo == TipoDiDomanda::carico) {
            EXPECT_EQ(d.n, r.n());
            // n/m is a decimal of at most four places.
            EXPECT_EQ(10000 % d.m, 0) << d.m;
            visti[d.tipo].insert(d.n * 100 / d.m);
            continue;
        }
        const bool fatta = r.fai(d.chiesta, posto);
        ASSERT_TRUE(r.aperta == nullptr || r.aperta->ok()) << r.aperta->errore();
        if (d.tipo == TipoDiDomanda::ricerca) {
            EXPECT_EQ(d.trovato, fatta) << riassunto({d});
            visti[d.tipo].insert(d.trovato ? 1 : 0);
        } else {
            ASSERT_TRUE(r.aperta);
            EXPECT_TRUE(fatta);
            EXPECT_EQ(d.posto, posto) << riassunto({d});
            // The name took a tombstone, which its walk met.
            EXPECT_EQ(r.aperta->lapidi(), lapidi - 1) << riassunto({d});
            const auto casa = std::find_if(d.passi.begin(), d.passi.end(), [](const Passo& p) { return std::holds_alternative<Sonda>(p.evento); });
            ASSERT_NE(casa, d.passi.end());
            visti[d.tipo].insert(std::get<Sonda>(casa->evento).posto == d.posto ? 1 : 0);
        }
    }
    // Searches that find and searches that do not; tombstones in the home
    // slot and further on; loads below and above 1/2.
    EXPECT_EQ(visti[TipoDiDomanda::ricerca].size(), 2u);
    EXPECT_EQ(visti[TipoDiDomanda::lapide].size(), 2u);
    EXPECT_TRUE(*visti[TipoDiDomanda::carico].begin() < 50 && *visti[TipoDiDomanda::carico].rbegin() > 50);
}

}  // namespace
