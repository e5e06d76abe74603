// The laboratory of the web page, natively: what each operation tells,
// heard from the tables' own calls, the codes of its records, the rebuild
// of its open table, and the names that a change of method leaves out.
#include "Dipendente.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "TabellaAperta.h"
#include "Dialogo.h"
#include "laboratorio/Chiavi.h"
#include "laboratorio/Laboratorio.h"

#include <gtest/gtest.h>

#include "Caso.h"

namespace {

std::vector<std::string> tipi(const std::vector<Passo>& passi) {
    std::vector<std::string> t;
    t.reserve(passi.size());
    for (const Passo& p : passi) {
        t.push_back(std::visit([](const auto& e) { return std::string(e.tipo); }, p.evento));
    }
    return t;
}

// Each probe of a walk: its slot, what it met, and, for a pieno slot, the
// name there and whether it was the one sought.
std::vector<std::string> sonde(const std::vector<Passo>& passi) {
    std::vector<std::string> s;
    for (const Passo& p : passi) {
        if (const Sonda* e = std::get_if<Sonda>(&p.evento)) {
            s.push_back(std::to_string(e->posto) + " " + nome(e->incontro) +
                        (e->incontro == Incontro::pieno ? " " + e->memorizzata.d.nome + (e->uguali ? " uguale" : "") : ""));
        }
    }
    return s;
}

// The names of the table, slot by slot or cell by cell, and its lapidi.
std::string foto(const Tabella& t) {
    std::string f;
    for (const Cella& c : t.piene) {
        f += std::to_string(c.n) + ":";
        for (const Scheda& s : c.nodi) {
            f += s.d.nome + "(" + std::to_string(s.d.codice) + ")";
        }
        f += " ";
    }
    for (const int i : t.lapidi) {
        f += std::to_string(i) + ":lapide ";
    }
    return f;
}

// A laboratory of celle cells by metodo.
std::unique_ptr<Laboratorio> aperto(int celle, const char* metodo) {
    auto lab = std::make_unique<Laboratorio>(celle);
    EXPECT_TRUE(lab->scegliMetodo(metodo).fatto);
    return lab;
}

// Rossi and Sorsi, anagrams, share the byte sum 528: slot 4 of 7, then 5
// by lineare. With Rossi gone, a search for Sorsi walks past its lapide;
// the walk is the table's, told as it makes it.
TEST(Laboratorio, LaRicercaApertaPassaOltreLaLapide) {
    Laboratorio lab(7);
    ASSERT_TRUE(lab.scegliMetodo("lineare").fatto);
    ASSERT_TRUE(lab.ins("Rossi").fatto);
    const Resoconto sorsi = lab.ins("Sorsi");
    EXPECT_EQ(sonde(sorsi.passi), (std::vector<std::string>{"4 pieno Rossi", "5 vuoto"}));
    ASSERT_TRUE(lab.canc("Rossi").fatto);
    const Resoconto r = lab.cerca("Sorsi");
    EXPECT_TRUE(r.fatto);
    EXPECT_EQ(tipi(r.passi), (std::vector<std::string>{"hash", "sonda", "sonda", "ricerca"}));
    EXPECT_EQ(sonde(r.passi), (std::vector<std::string>{"4 lapide", "5 pieno Sorsi uguale"}));
    const Hash& h = std::get<Hash>(r.passi[0].evento);
    EXPECT_EQ(h.hash, 528u);
    EXPECT_EQ(h.cella, 4) << "the first probe's slot";
    const Ricerca& e = std::get<Ricerca>(r.passi.back().evento);
    EXPECT_EQ(e.cella, 5);
    EXPECT_EQ(e.trovata.d.nome, "Sorsi");
    EXPECT_EQ(r.passi[0].tabella.metodo, Metodo::lineare);
    EXPECT_EQ(r.passi[0].tabella.lapidi, std::vector<int>{4});
}

// The codes are the order of storing: a refusal and a search count nothing.
TEST(Laboratorio, ICodiciSonoLOrdineDiMemorizzazione) {
    for (const char* metodo : {"catene", "lineare", "quadratica", "doppia"}) {
        const auto l = aperto(10, metodo);
        Laboratorio& lab = *l;
        ASSERT_TRUE(lab.ins("A").fatto) << metodo;
        EXPECT_FALSE(lab.ins("A").fatto) << metodo;
        EXPECT_FALSE(lab.cerca("Z").fatto) << metodo;
        ASSERT_TRUE(lab.ins("B").fatto) << metodo;
        const Resoconto r = lab.cerca("B");
        ASSERT_TRUE(r.fatto) << metodo;
        EXPECT_EQ(std::get<Ricerca>(r.passi.back().evento).trovata.d.codice, 2u) << metodo;
        lab.svuota();
        ASSERT_TRUE(lab.ins("C").fatto) << metodo;
        EXPECT_EQ(foto(lab.tabella()).find("C(1)") != std::string::npos, true) << metodo << ": a table emptied starts again";
    }
}

// 7 slots by lineare: A, B, C, D and E at 3 to 7 by their byte sums; A
// removed. F, at home in slot 1, would leave 4 records, a lapide and F
// in 6 of 7 slots, as many lapidi as vuoto slots: the table rebuilds
// itself first, and the step says so, between the walk in the table as
// ins found it and the walk in the table rebuilt, which holds B to E
// alone.
TEST(Laboratorio, LaRicostruzioneEUnPasso) {
    const auto l = aperto(7, "lineare");
    Laboratorio& lab = *l;
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        ASSERT_TRUE(lab.ins(n).fatto) << n;
    }
    ASSERT_TRUE(lab.canc("A").fatto);
    const Resoconto r = lab.ins("F");
    EXPECT_EQ(tipi(r.passi), (std::vector<std::string>{"hash", "sonda", "ricostruita", "sonda", "inserita"}));
    EXPECT_EQ(foto(r.passi[1].tabella), "4:B(2) 5:C(3) 6:D(4) 7:E(5) 3:lapide ") << "the walk's table, as ins found it";
    EXPECT_FALSE(std::get<Sonda>(r.passi[1].evento).dopoLaRicostruzione);
    const Ricostruita& e = std::get<Ricostruita>(r.passi[2].evento);
    EXPECT_EQ(e.nCelle, 7u);
    EXPECT_EQ(e.schede, 4u);
    EXPECT_EQ(e.lapidi, 1u);
    EXPECT_EQ(foto(r.passi[2].tabella), "4:B(2) 5:C(3) 6:D(4) 7:E(5) ") << "the rebuilt table, without F";
    const Sonda& s = std::get<Sonda>(r.passi[3].evento);
    EXPECT_TRUE(s.dopoLaRicostruzione);
    EXPECT_EQ(s.posto, 1);
    EXPECT_EQ(s.incontro, Incontro::vuoto);
    EXPECT_EQ(foto(r.passi[3].tabella), foto(r.passi[2].tabella));
    EXPECT_EQ(std::get<Inserita>(r.passi[4].evento).cella, 1);
    EXPECT_EQ(foto(r.passi[4].tabella), "1:F(6) 4:B(2) 5:C(3) 6:D(4) 7:E(5) ");
}

// The eight anagrams of Rossi, all of byte sum 528, in 10 cells: by
// quadratica their probes reach only slots 9, 10, 3, 8, 5 and 4, so that
// the last two to go in are left out, and named.
TEST(Laboratorio, UnCambioDiMetodoNominaINomiLasciatiFuori) {
    Laboratorio lab(10);
    EXPECT_EQ(lab.riempi({"Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"}).inseriti, 8);
    const Cambio c = lab.scegliMetodo("quadratica");
    EXPECT_TRUE(c.fatto);
    EXPECT_EQ(c.fuori, (std::vector<std::string>{"Siros", "Orsis"}));
    EXPECT_EQ(foto(lab.tabella()), "3:Rosis(3) 4:Ossir(6) 5:Sirso(5) 8:Risso(4) 9:Rossi(1) 10:Sorsi(2) ");
    const Cambio indietro = lab.scegliMetodo("catene");
    EXPECT_TRUE(indietro.fuori.empty());
    EXPECT_EQ(lab.tabella().nEl, 6u);
    EXPECT_FALSE(lab.scegliMetodo("aperta").fatto);
    EXPECT_EQ(lab.nomeDelMetodo(), "catene");
}

// A fill counts each name as the table answered it: stored, refused as a
// duplicate, or left without room, which only open addressing lacks.
TEST(Laboratorio, UnRiempimentoContaOgniRisposta) {
    const struct {
        const char* metodo;
        int inseriti, presenti, senzaPosto;
    } casi[] = {{"catene", 4, 1, 0}, {"lineare", 3, 1, 1}, {"doppia", 3, 1, 1}};
    for (const auto& c : casi) {
        const auto l = aperto(3, c.metodo);
        const Riempimento r = l->riempi({"A", "B", "A", "C", "D"});
        EXPECT_EQ(r.inseriti, c.inseriti) << c.metodo;
        EXPECT_EQ(r.presenti, c.presenti) << c.metodo;
        EXPECT_EQ(r.senzaPosto, c.senzaPosto) << c.metodo;
        EXPECT_EQ(l->tabella().nEl, static_cast<card>(c.inseriti)) << c.metodo;
    }
}

// Another number of slots is the open table's own ridimensiona: too few
// for the records, and nothing changes.
TEST(Laboratorio, RidimensionareApertoUsaLaTabella) {
    const auto l = aperto(7, "doppia");
    Laboratorio& lab = *l;
    for (const char* n : {"A", "B", "C"}) {
        ASSERT_TRUE(lab.ins(n).fatto) << n;
    }
    const Cambio stretto = lab.ridimensiona(2);
    EXPECT_FALSE(stretto.fatto);
    EXPECT_EQ(stretto.nCelle, 7);
    const Cambio largo = lab.ridimensiona(11);
    EXPECT_TRUE(largo.fatto);
    EXPECT_EQ(largo.nCelle, 11);
    // A 65, B 66, C 67: 65 mod 11 = 10, so slots 11, 1 and 2.
    EXPECT_EQ(foto(lab.tabella()), "1:B(2) 2:C(3) 11:A(1) ");
}

// The figures of open addressing: Rossi, Sorsi and Rosis by lineare in 7
// slots, at 4, 5 and 6: the longest probe sequence is Rosis's 3, and two
// stand beyond their first probe. No chain figure is set.
TEST(Laboratorio, LeCifreDegliIndirizziAperti) {
    const auto l = aperto(7, "lineare");
    Laboratorio& lab = *l;
    EXPECT_EQ(lab.riempi({"Rossi", "Sorsi", "Rosis"}).inseriti, 3);
    const Tabella t = lab.tabella();
    EXPECT_EQ(t.sondeMassime, 3u);
    EXPECT_EQ(t.oltreLaPrima, 2u);
    EXPECT_EQ(t.piuLunga, 0u);
    EXPECT_EQ(t.collisioni, 0u);
    const Tabella sotto = lab.sotto("fnv1a");
    EXPECT_EQ(sotto.nEl, 3u);
    EXPECT_EQ(sotto.metodo, Metodo::lineare);
}

}  // namespace

// canc tells where in its chain the node it took out stood, so that the
// page can draw the arrow that now goes past it; a name not there, none.
TEST(Laboratorio, LaCancellazioneDiceDoveStavaIlNodo) {
    Laboratorio lab(1);
    for (const char* n : {"Rossi", "Sorsi", "Rosis"}) {
        ASSERT_TRUE(lab.ins(n).fatto) << n;
    }
    const struct {
        const char* nome;
        bool tolta;
        int posizione;
    } casi[] = {{"Sorsi", true, 2}, {"Verdi", false, 0}, {"Rosis", true, 2}, {"Rossi", true, 1}};
    for (const auto& c : casi) {
        const Resoconto r = lab.canc(c.nome);
        const auto& e = std::get<Cancellata>(r.passi.back().evento);
        EXPECT_EQ(e.tolta, c.tolta) << c.nome;
        EXPECT_EQ(e.cella, 1) << c.nome;
        EXPECT_EQ(e.posizione, c.posizione) << c.nome;
    }
}
