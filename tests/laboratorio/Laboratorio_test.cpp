// The laboratory of the web page, natively: what each operation tells,
// heard from the tables' own calls, the codes of its records, the rebuild
// of its open table, and the names that a change of method leaves out.
#include "Dipendente.h"

#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "TabellaAperta.h"
#include "Dialogo.h"
#include "laboratorio/Chiavi.h"
#include "laboratorio/Laboratorio.h"

#include <gtest/gtest.h>

#include "Caso.h"
#include "ModelloDeiNomi.h"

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
    EXPECT_EQ(r.passi[0].tabella->metodo, Metodo::lineare);
    EXPECT_EQ(r.passi[0].tabella->lapidi, std::vector<int>{4});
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
    EXPECT_EQ(foto(*r.passi[1].tabella), "4:B(2) 5:C(3) 6:D(4) 7:E(5) 3:lapide ") << "the walk's table, as ins found it";
    EXPECT_FALSE(std::get<Sonda>(r.passi[1].evento).dopoLaRicostruzione);
    const Ricostruita& e = std::get<Ricostruita>(r.passi[2].evento);
    EXPECT_EQ(e.nCelle, 7u);
    EXPECT_EQ(e.schede, 4u);
    EXPECT_EQ(e.lapidi, 1u);
    EXPECT_EQ(e.liberi, 2u) << "7 slots, less the 4 records and F";
    EXPECT_EQ(foto(*r.passi[2].tabella), "4:B(2) 5:C(3) 6:D(4) 7:E(5) ") << "the rebuilt table, without F";
    const Sonda& s = std::get<Sonda>(r.passi[3].evento);
    EXPECT_TRUE(s.dopoLaRicostruzione);
    EXPECT_EQ(s.posto, 1);
    EXPECT_EQ(s.incontro, Incontro::vuoto);
    EXPECT_EQ(foto(*r.passi[3].tabella), foto(*r.passi[2].tabella));
    EXPECT_EQ(std::get<Inserita>(r.passi[4].evento).cella, 1);
    EXPECT_EQ(foto(*r.passi[4].tabella), "1:F(6) 4:B(2) 5:C(3) 6:D(4) 7:E(5) ");
}

// The eight anagrams of Rossi, all of byte sum 528, in 10 cells: by
// quadratica their probes reach only slots 9, 10, 3, 8, 5 and 4, so that
// the last two to go in are left out, and named. They stay the learner's:
// chaining holds all eight again, with their codes, and so does each later
// table that can; double hashing under FNV-1a in 10 slots leaves out
// Ossir and Orsis, whose steps there share a factor with 10.
TEST(Laboratorio, INomiLasciatiFuoriRestanoDelLaboratorio) {
    Laboratorio lab(10);
    EXPECT_EQ(lab.riempi({"Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"}).inseriti, 8);
    const struct {
        const char* chiave;
        const char* metodo;
        std::vector<std::string> fuori;
        std::vector<std::string> rientrati;
    } cambi[] = {
        {"somma", "quadratica", {"Siros", "Orsis"}, {}},
        {"somma", "catene", {}, {"Siros", "Orsis"}},
        {"fnv1a", "catene", {}, {}},
        {"fnv1a", "doppia", {"Ossir", "Orsis"}, {}},
        {"fnv1a", "catene", {}, {"Ossir", "Orsis"}},
    };
    for (const auto& c : cambi) {
        const std::string caso = std::string(c.chiave) + " " + c.metodo;
        const Cambio k = lab.scegliChiave(c.chiave);
        const Cambio m = lab.scegliMetodo(c.metodo);
        ASSERT_TRUE(k.fatto && m.fatto) << caso;
        EXPECT_EQ(m.fuori, c.fuori) << caso;
        EXPECT_EQ(lab.fuori(), c.fuori) << caso;
        EXPECT_EQ(m.rientrati, c.rientrati) << caso;
        EXPECT_EQ(lab.tabella().nEl, 8 - c.fuori.size()) << caso;
    }
    EXPECT_EQ(foto(lab.sotto("somma")), "9:Rossi(1)Sorsi(2)Rosis(3)Risso(4)Sirso(5)Ossir(6)Siros(7)Orsis(8) ");
    ASSERT_TRUE(lab.scegliChiave("somma").fatto);
    ASSERT_TRUE(lab.scegliMetodo("quadratica").fatto);
    EXPECT_EQ(foto(lab.tabella()), "3:Rosis(3) 4:Ossir(6) 5:Sirso(5) 8:Risso(4) 9:Rossi(1) 10:Sorsi(2) ");
    EXPECT_FALSE(lab.scegliMetodo("aperta").fatto);
    EXPECT_EQ(lab.nomeDelMetodo(), "quadratica");
}

// A name left out for lack of room is the learner's: ins with room stores
// it with its own code, and canc removes it from the learner's names even
// while no table holds it.
TEST(Laboratorio, UnNomeSenzaPostoResta) {
    const auto l = aperto(1, "lineare");
    Laboratorio& lab = *l;
    ASSERT_TRUE(lab.ins("A").fatto);
    const Resoconto b = lab.ins("B");
    EXPECT_FALSE(b.fatto);
    EXPECT_TRUE(b.senzaPosto);
    EXPECT_EQ(lab.fuori(), std::vector<std::string>{"B"});
    const Cambio piu = lab.ridimensiona(3);
    EXPECT_TRUE(piu.fatto);
    EXPECT_EQ(piu.rientrati, std::vector<std::string>{"B"});
    // A 65 and B 66 in 3 slots: 65 mod 3 + 1 = 3, 66 mod 3 + 1 = 1; B keeps its code.
    EXPECT_EQ(foto(lab.tabella()), "1:B(2) 3:A(1) ");
    EXPECT_FALSE(lab.ridimensiona(1).fatto);
    ASSERT_TRUE(lab.canc("A").fatto);
    ASSERT_TRUE(lab.ridimensiona(1).fatto);
    EXPECT_TRUE(lab.ins("C").senzaPosto);
    EXPECT_EQ(lab.fuori(), std::vector<std::string>{"C"});
    EXPECT_FALSE(lab.canc("C").fatto) << "C is in no table";
    EXPECT_TRUE(lab.fuori().empty()) << "but no longer the learner's";
    EXPECT_TRUE(lab.ridimensiona(5).rientrati.empty());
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

// A textbook's exercise: the keys 10, 22, 31, 4, 15, 28, 17, 88 and 59 into
// 11 slots under the integer key, by linear probing and by double hashing
// with the step 1 + k mod 10. The book numbers its slots from 0; these
// are the book's tables, each slot one further on.
TEST(Laboratorio, LEsercizioDelLibroConLaChiaveIntera) {
    const struct {
        const char* metodo;
        const char* tabella;
    } casi[] = {{"lineare", "1:22(2) 2:88(8) 5:4(4) 6:15(5) 7:28(6) 8:17(7) 9:59(9) 10:31(3) 11:10(1) "},
                {"doppia", "1:22(2) 3:59(9) 4:17(7) 5:4(4) 6:15(5) 7:28(6) 8:88(8) 10:31(3) 11:10(1) "}};
    for (const auto& c : casi) {
        const auto l = aperto(11, c.metodo);
        Laboratorio& lab = *l;
        ASSERT_TRUE(lab.scegliChiave("intero").fatto);
        EXPECT_EQ(lab.riempi({"10", "22", "31", "4", "15", "28", "17", "88", "59"}).inseriti, 9) << c.metodo;
        EXPECT_EQ(foto(lab.tabella()), c.tabella) << c.metodo;
    }
}

// The integer key takes a whole number from 0 to 2^64 - 1 in decimal,
// with no sign and no leading zero: any other name goes to no operation,
// and a change to the key leaves out the names it does not take, which
// come back under a key that takes them.
TEST(Laboratorio, LaChiaveInteraPrendeSoloINumeri) {
    const struct {
        const char* nome;
        bool preso;
    } casi[] = {{"0", true}, {"7", true}, {"18446744073709551615", true}, {"18446744073709551616", false},
                {"99999999999999999999", false}, {"007", false}, {"00", false}, {"-1", false}, {"+1", false},
                {"12a", false}, {"", false}, {" 1", false}, {"\xD9\xA3", false}};
    for (const auto& c : casi) {
        Laboratorio lab(10);
        ASSERT_TRUE(lab.ins("Rossi").fatto);
        ASSERT_TRUE(lab.scegliChiave("intero").fatto);
        EXPECT_EQ(lab.fuori(), std::vector<std::string>{"Rossi"});
        EXPECT_EQ(lab.accetta(c.nome), c.preso) << c.nome;
        const Resoconto r = lab.ins(c.nome);
        EXPECT_EQ(r.fatto, c.preso) << c.nome;
        EXPECT_EQ(r.passi.empty(), !c.preso) << c.nome;
        EXPECT_EQ(lab.tabella().nEl, c.preso ? 1u : 0u) << c.nome;
        const Cambio indietro = lab.scegliChiave("somma");
        EXPECT_EQ(indietro.rientrati, std::vector<std::string>{"Rossi"}) << c.nome;
        EXPECT_EQ(lab.tabella().nEl, c.preso ? 2u : 1u) << c.nome;
    }
}

// The cells or slots asked for are held between 1 and 1,000.
TEST(Laboratorio, LeCelleStannoTraUnoEMille) {
    const struct {
        int chieste, avute;
    } casi[] = {{0, 1}, {-3, 1}, {1, 1}, {1000, 1000}, {1001, 1000}};
    for (const auto& c : casi) {
        Laboratorio nuovo(c.chieste);
        EXPECT_EQ(nuovo.tabella().nCelle, static_cast<card>(c.avute)) << c.chieste;
        Laboratorio lab(5);
        ASSERT_TRUE(lab.ins("Rossi").fatto);
        const Cambio k = lab.ridimensiona(c.chieste);
        EXPECT_EQ(k.nCelle, c.avute) << c.chieste;
        EXPECT_EQ(lab.tabella().nEl, 1u) << c.chieste;
    }
}

// In one cell every name shares the chain: each comparison's cursor
// stands on the node compared, and no step of the laboratory has main's
// records.
TEST(Laboratorio, IlCursoreStaSulNodoDiOgniConfronto) {
    Laboratorio lab(1);
    const struct {
        bool ins;
        const char* nome;
        std::vector<int> posizioni;
    } casi[] = {{true, "Rossi", {}},       {true, "Sorsi", {1}},     {true, "Verdi", {1, 2}}, {true, "Sorsi", {1, 2}},
                {false, "Verdi", {1, 2, 3}}, {false, "Zeta", {1, 2, 3}}};
    for (const auto& c : casi) {
        const Resoconto r = c.ins ? lab.ins(c.nome) : lab.cerca(c.nome);
        std::vector<int> posizioni;
        for (const Passo& p : r.passi) {
            EXPECT_FALSE(p.variabili.conD1 || p.variabili.conDaCercare) << c.nome;
            if (p.variabili.cursore.cella != 0) {
                EXPECT_EQ(p.variabili.cursore.cella, 1) << c.nome;
                posizioni.push_back(p.variabili.cursore.posizione);
            }
        }
        EXPECT_EQ(posizioni, c.posizioni) << c.nome;
    }
}

// One slot, taken: a second name walks its one probe and finds no room,
// from the one slot it reached; once the first is removed, its lapide
// takes the second.
TEST(Laboratorio, UnaTabellaPienaSenzaLapidiNonHaPosto) {
    for (const char* metodo : {"lineare", "quadratica", "doppia"}) {
        const auto l = aperto(1, metodo);
        Laboratorio& lab = *l;
        ASSERT_TRUE(lab.ins("Rossi").fatto) << metodo;
        const Resoconto r = lab.ins("Verdi");
        EXPECT_EQ(tipi(r.passi), (std::vector<std::string>{"hash", "sonda", "senzaPosto"})) << metodo;
        EXPECT_EQ(std::get<SenzaPosto>(r.passi.back().evento).postiRaggiunti, 1u) << metodo;
        ASSERT_TRUE(lab.canc("Rossi").fatto) << metodo;
        const Resoconto dopo = lab.ins("Verdi");
        EXPECT_EQ(sonde(dopo.passi), std::vector<std::string>{"1 lapide"}) << metodo;
        EXPECT_EQ(tipi(dopo.passi).back(), "inserita") << metodo;
    }
}

// A walk that finds no room while slots are empty says how many distinct
// slots its probes reached: by quadratica in 10 slots the anagrams of
// Rossi reach 9, 10, 3, 8, 5 and 4, so the seventh finds none with 4
// empty; by doppia under FNV-1a, Ossir's step 1 + h mod 9 = 6 shares the
// factor 2 with 10, and reaches 5 slots. A change to 16 slots by
// quadratica, which six anagrams do not fit, tells the walk that finds no
// room: k*k mod 16 reaches 4 slots.
TEST(Laboratorio, UnaSequenzaCheNonRaggiungeOgniPostoLoDice) {
    const std::vector<std::string> anagrammi{"Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"};
    {
        const auto l = aperto(10, "quadratica");
        ASSERT_EQ(l->riempi({anagrammi.begin(), anagrammi.begin() + 6}).inseriti, 6);
        const Resoconto r = l->ins("Siros");
        const SenzaPosto& e = std::get<SenzaPosto>(r.passi.back().evento);
        EXPECT_EQ(e.nCelle, 10u);
        EXPECT_EQ(e.postiRaggiunti, 6u);
        EXPECT_EQ(e.passo, 0u) << "no step by quadratica";
        EXPECT_EQ(sonde(r.passi).size(), 10u) << "every one of its m probes walked";
        const Cambio c = l->ridimensiona(16);
        EXPECT_FALSE(c.fatto);
        ASSERT_EQ(c.senzaPosto.size(), 1u);
        EXPECT_EQ(c.senzaPosto[0].nCelle, 16u);
        EXPECT_EQ(c.senzaPosto[0].postiRaggiunti, 4u);
        EXPECT_TRUE(l->ridimensiona(3).senzaPosto.empty()) << "6 records in 3 slots: too few, no walk to tell";
    }
    {
        const auto l = aperto(10, "doppia");
        ASSERT_TRUE(l->scegliChiave("fnv1a").fatto);
        l->riempi({"Rossi", "Sorsi", "Rosis", "Risso", "Sirso"});
        const Resoconto r = l->ins("Ossir");
        const SenzaPosto& e = std::get<SenzaPosto>(r.passi.back().evento);
        EXPECT_EQ(e.passo, 6u);
        EXPECT_EQ(e.postiRaggiunti, 5u);
        EXPECT_EQ(l->tabella().nEl, 5u) << "five names in ten slots, and no room for Ossir";
    }
}

// A name longer than the bytes that the arithmetic shows one by one: the
// hash step counts the bytes past them, by every method, and shows the
// first ones, with the name's whole length.
TEST(Laboratorio, IByteOltreQuelliMostratiSonoContati) {
    for (const char* metodo : {"catene", "lineare", "quadratica", "doppia"}) {
        for (const std::size_t n : {addendiMostrati - 1, addendiMostrati, addendiMostrati + 1, addendiMostrati + 6}) {
            const auto l = aperto(7, metodo);
            std::string nome;
            for (std::size_t k = 0; k < n; k++) {
                nome += static_cast<char>('a' + k % 26);
            }
            const Resoconto r = l->ins(nome);
            const Hash& h = std::get<Hash>(r.passi.at(0).evento);
            EXPECT_EQ(h.altri, n > addendiMostrati ? n - addendiMostrati : 0) << metodo << " " << n;
            EXPECT_EQ(h.addendi.size(), std::min(n, addendiMostrati)) << metodo << " " << n;
            EXPECT_EQ(h.nome.byteDelNome, n) << metodo << " " << n;
        }
    }
}

// An insertion is a collision when the table stored the record beyond its
// first probe, as the table tells the probe: in 10 slots Rossi is at home
// in slot 9, Sorsi, its anagram, goes to slot 10 at probe 2; under FNV-1a
// each is at home, in slots 6 and 10. The figures count the same records.
TEST(Laboratorio, LaCollisioneELaSondaCheHaMessoLaScheda) {
    const struct {
        const char* chiave;
        bool sorsiCollide;
    } casi[] = {{"somma", true}, {"fnv1a", false}};
    for (const auto& c : casi) {
        const auto l = aperto(10, "lineare");
        ASSERT_TRUE(l->scegliChiave(c.chiave).fatto);
        const Inserita rossi = std::get<Inserita>(l->ins("Rossi").passi.back().evento);
        EXPECT_FALSE(rossi.collisione) << c.chiave;
        const Resoconto r = l->ins("Sorsi");
        const Inserita sorsi = std::get<Inserita>(r.passi.back().evento);
        EXPECT_EQ(sorsi.collisione, c.sorsiCollide) << c.chiave;
        EXPECT_EQ(sorsi.cella, std::get<Sonda>(r.passi[r.passi.size() - 2].evento).posto) << c.chiave;
        EXPECT_EQ(l->tabella().oltreLaPrima, c.sorsiCollide ? 1u : 0u) << c.chiave;
        EXPECT_EQ(l->tabella().sondeMassime, c.sorsiCollide ? 2u : 1u) << c.chiave;
    }
}

// The laboratory's open addressing held to the one model of the open
// table's rules (ModelloAperta.h, through ModelloDeiNomi.h): seeded runs of
// 2,000 ins, cerca and canc on twelve names, anagrams of Rossi among them, in 1
// to 8 slots by each probing, under the byte sum and FNV-1a. Each answer,
// the slot it names, and after each operation where every name stands
// and which slots are lapidi, are the model's.
struct Corsa : Caso {
    const char* metodo;
    const char* chiave;
    int posti;
};

class LaboratorioEModello : public ::testing::TestWithParam<Corsa> {};

TEST_P(LaboratorioEModello, OgniOperazioneEQuellaDelModello) {
    const Corsa& c = GetParam();
    const std::vector<std::string> nomi{"Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Verdi", "Neri", "A", "Bc", "Zoe", "Muller"};
    HashDipN somma;
    HashDipFnv1a fnv;
    const bool conFnv = std::string(c.chiave) == "fnv1a";
    std::vector<card> hash;
    for (const std::string& n : nomi) {
        Dipendente d;
        d.nome = n;
        hash.push_back(conFnv ? fnv.hash(d) : somma.hash(d));
    }
    Metodo m = Metodo::catene;
    ASSERT_TRUE(perNome(c.metodo, m));
    const Scansione s = scansioneDi(m);
    modelli::ModelloDeiNomi modello(s, c.posti, hash);
    Laboratorio lab(c.posti);
    ASSERT_TRUE(lab.scegliChiave(c.chiave).fatto && lab.scegliMetodo(c.metodo).fatto);
    std::mt19937 caso(static_cast<unsigned>(c.posti * 31 + static_cast<int>(s)));
    for (int passo = 0; passo < 2000; passo++) {
        const int n = static_cast<int>(caso() % nomi.size());
        const int op = static_cast<int>(caso() % 5);
        const std::string dove = std::to_string(passo) + ": " + nomi[static_cast<std::size_t>(n)];
        if (op < 3) {
            const modelli::Messa atteso = modello.ins(n);
            const Resoconto r = lab.ins(nomi[static_cast<std::size_t>(n)]);
            if (atteso.esito == Inserimento::fatto) {
                ASSERT_EQ(std::get<Inserita>(r.passi.back().evento).cella, atteso.posto) << "ins " << dove;
            } else if (atteso.esito == Inserimento::rifiutato) {
                ASSERT_EQ(std::get<Rifiutata>(r.passi.back().evento).cella, atteso.posto) << "ins " << dove;
            } else {
                ASSERT_TRUE(r.senzaPosto) << "ins " << dove;
            }
        } else if (op == 3) {
            const int atteso = modello.cerca(n);
            const Resoconto r = lab.cerca(nomi[static_cast<std::size_t>(n)]);
            ASSERT_EQ(r.fatto, atteso != 0) << "cerca " << dove;
            ASSERT_EQ(std::get<Ricerca>(r.passi.back().evento).cella, atteso) << "cerca " << dove;
        } else {
            const int atteso = modello.canc(n);
            const Resoconto r = lab.canc(nomi[static_cast<std::size_t>(n)]);
            ASSERT_EQ(r.fatto, atteso != 0) << "canc " << dove;
            ASSERT_EQ(std::get<Cancellata>(r.passi.back().evento).cella, atteso) << "canc " << dove;
        }
        ASSERT_TRUE(modello.ok()) << modello.errore();
        const Tabella t = lab.tabella();
        for (std::size_t k = 0; k < nomi.size(); k++) {
            int posto = 0;
            for (const Cella& x : t.piene) {
                posto = x.nodi.at(0).d.nome == nomi[k] ? x.n : posto;
            }
            ASSERT_EQ(posto, modello.posto(static_cast<int>(k))) << nomi[k] << " after step " << dove;
        }
        for (int i = 1; i <= c.posti; i++) {
            const bool lapide = std::find(t.lapidi.begin(), t.lapidi.end(), i) != t.lapidi.end();
            ASSERT_EQ(lapide, modello.lapide(i)) << "slot " << i << " after step " << dove;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    OgniScansione, LaboratorioEModello,
    ::testing::Values(Corsa{{"lineare_1"}, "lineare", "somma", 1}, Corsa{{"lineare_7"}, "lineare", "somma", 7},
                      Corsa{{"lineare_8_fnv"}, "lineare", "fnv1a", 8}, Corsa{{"quadratica_8"}, "quadratica", "somma", 8},
                      Corsa{{"quadratica_7_fnv"}, "quadratica", "fnv1a", 7}, Corsa{{"doppia_7"}, "doppia", "somma", 7},
                      Corsa{{"doppia_8_fnv"}, "doppia", "fnv1a", 8}, Corsa{{"doppia_5_fnv"}, "doppia", "fnv1a", 5}),
    NomeDelCaso());

}  // namespace
