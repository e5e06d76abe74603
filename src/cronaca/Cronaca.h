// Cronaca: one run of the dialogue told step by step, for the web page and
// the drawing tool. Every field read, every hash and every comparison that
// the key makes, and every answer of ins and of the search, becomes a
// Passo; the reasons are worked out here, from what the input stream and
// the containers did, and whoever shows the steps only words them.
//
// A run reads and writes through a Console, and keys its table with a
// ChiaveOsservata, whose Osservatore (Osservatore.h) turns the key's calls
// into steps; the Cronista, which watches the console and the two stages
// of Dialogo.h, turns the reads into steps and puts the story together.
// The steps are those of Passi.h.
#ifndef CRONACA_H
#define CRONACA_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <iostream>
#include <istream>
#include <limits>
#include <streambuf>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Celle.h"
#include "Dialogo.h"
#include "TabellaHash.h"
#include "Console.h"
#include "Osservatore.h"
#include "Passi.h"

// --- the story ---

// The story of one run, and the output it wrote. With the input still
// open, both stop where the run waited for more: terminata is false.
struct Corsa {
    std::string uscita;
    std::vector<Passo> passi;
    bool terminata = true;
};

// Watches a run: its console, its key through an Osservatore, and its two
// stages, as their watcher. The reads of one record are told at its end,
// from what the stream did: each write of the input operator falls
// between two of its reads, so the record's writes mark where each read
// began and ended, with the stream's state at each mark.
class Cronista {
public:
    Cronista(Console& c, std::istream& i, TabellaHash<Dipendente>& t, ChiaveOsservata& k)
        : console(c), ci(i), tab(t), osservatore(t) {
        console.scrive = [this] { scrive(); };
        console.attende = [this] { attende(); };
        k.osservataDa(&osservatore);
    }

    // The console points at this Cronista.
    Cronista(const Cronista&) = delete;
    Cronista& operator=(const Cronista&) = delete;
    ~Cronista() {
        console.scrive = nullptr;
        console.attende = nullptr;
    }

    // --- the console ---

    // Before each write: during the reading stage, a mark.
    void scrive() {
        if (nellaLettura) {
            segni.push_back(segno());
        }
        osservatore.adesso(++istante);
    }

    // The first read past the typed input, with the input still open.
    void attende() {
        osservatore.adesso(++istante);
        attesa = istante;
        uscitaInAttesa = console.uscita().size();
    }

    // --- the stages ---

    void letta(int i, const Dipendente& d1) {
        segni.push_back(segno());
        const int campi = d1.codice == 0 ? 1 : 4;
        Offerta o{i, mostrata(d1), d1.codice == 0, (segni.front().stato & std::ios::failbit) != 0, {}};
        for (int j = 0; j < campi && j + 1 < static_cast<int>(segni.size()); j++) {
            const auto campo = static_cast<Campo>(j);
            Lettura l = lettura(i, campo, segni[static_cast<std::size_t>(j)], segni[static_cast<std::size_t>(j) + 1],
                                valoreDi(d1, campo));
            intervallo(l);
            if (ripreso(l)) {
                o.ripresi.push_back(campo);
            }
            // A read skipped is no step of its own: the record's offer says
            // which fields it left as they were.
            if (l.esito != Esito::saltato) {
                ora.d1 = mostrata(lettoFino(d1, campo));
                aggiungi(l, segni[static_cast<std::size_t>(j) + 1]);
            }
        }
        if (o.codiceZero) {
            o.ripresi.insert(o.ripresi.end(), {Campo::nome, Campo::eta, Campo::salario});
        }
        ora.d1 = o.d1;
        aggiungi(o, segni.back());
        segni.clear();
        osservatore.per(Perche::ins);
    }

    // ins hashed and compared the record offered; its answer leaves d1
    // as the next record's reads find it.
    void offerta(int i, const Dipendente& d1, bool inserita) {
        prendiDallaChiave();
        d1Prima = d1;
        ora.d1 = mostrata(d1);
        osservatore.rispostaDiIns(i, inserita, d1);
        prendiDallaChiave();
        if (i == schedeDaLeggere) {
            nellaLettura = false;
            inizioRicerca = segno();
            osservatore.per(Perche::ricerca);
        }
    }

    // From the search's read on, daCercare holds the name read, and the
    // rest as main declared it, until a hit copies the stored record over
    // it, with the same name.
    void cercata(const Dipendente& d1, const Dipendente& daCercare, bool letta, bool trovato) {
        Segno fine = segno();
        Lettura l = lettura(0, Campo::cercato, inizioRicerca, fine, letta ? daCercare.nome : std::string());
        Dipendente prima;
        prima.nome = daCercare.nome;
        ora.d1 = mostrata(d1);
        ora.conDaCercare = true;
        ora.daCercare = mostrata(prima);
        // The search's read comes before the hash and the comparisons that
        // the key has told already.
        passi.push_back(Passo{fine.uscita, fine.letto, l, osservatore.foto(), ora});
        istanti.push_back(fine.istante);
        prendiDallaChiave();
        ora.daCercare = mostrata(daCercare);
        aggiungi(osservatore.rispostaDiCerca(letta, trovato, daCercare), segno());
    }

    // The run has ended: the story, cut where the run waited, if it did.
    // The search's answer is told as the program prints it: its step shows
    // the record, or "Non trovato!!!", written right after the search.
    Corsa racconto() {
        if (!passi.empty() && std::holds_alternative<Ricerca>(passi.back().evento)) {
            passi.back().uscita = console.uscita().size();
        }
        const Segno fine = segno();
        const Fine f{tab.n()};
        passi.push_back(Passo{fine.uscita, fine.letto, f, osservatore.foto(), ora});
        istanti.push_back(fine.istante);
        Corsa c{console.uscita(), {}, attesa == 0};
        for (std::size_t k = 0; k < passi.size(); k++) {
            if (attesa == 0 || istanti[k] < attesa) {
                c.passi.push_back(std::move(passi[k]));
            }
        }
        if (attesa != 0) {
            c.uscita.resize(uscitaInAttesa);
        }
        return c;
    }

private:
    // Where the run stands: input read, output written, the stream's state.
    struct Segno {
        std::size_t letto;
        std::size_t uscita;
        std::ios::iostate stato;
        unsigned istante;
    };

    Segno segno() const { return {console.letti(), console.uscita().size(), ci.rdstate(), istante}; }

    void aggiungi(Evento e, const Segno& s) {
        passi.push_back(Passo{s.uscita, s.letto, std::move(e), osservatore.foto(), ora});
        istanti.push_back(s.istante);
    }

    // The steps of the key since the last were taken, at the end of the
    // story, where the run stands, with main's records as they are now:
    // the key reads and writes nothing, and its walk's cursor is its own.
    void prendiDallaChiave() {
        const Segno adesso = segno();
        Osservatore::Presi presi = osservatore.prendi();
        for (std::size_t k = 0; k < presi.passi.size(); k++) {
            presi.passi[k].uscita = adesso.uscita;
            presi.passi[k].letto = adesso.letto;
            presi.passi[k].variabili = Variabili{ora.conD1, ora.d1, ora.conDaCercare, ora.daCercare, presi.passi[k].variabili.cursore};
            passi.push_back(std::move(presi.passi[k]));
            istanti.push_back(presi.istanti[k]);
        }
    }

    // d1 after the read of campo: the fields up to campo as the record's
    // reads left them, in dopo, and the rest as they were before it.
    Dipendente lettoFino(const Dipendente& dopo, Campo campo) const {
        Dipendente d = d1Prima;
        d.codice = dopo.codice;
        if (campo >= Campo::nome) {
            d.nome = dopo.nome;
        }
        if (campo >= Campo::eta) {
            d.eta = dopo.eta;
        }
        if (campo >= Campo::salario) {
            d.salario = dopo.salario;
        }
        return d;
    }

    static std::string valoreDi(const Dipendente& d, Campo c) {
        switch (c) {
            case Campo::codice:
                return std::to_string(d.codice);
            case Campo::eta:
                return std::to_string(d.eta);
            case Campo::salario:
                return std::to_string(d.salario);
            default:
                return d.nome;
        }
    }

    // The read of campo between the marks prima and dopo: what it took,
    // what it did, and why it failed.
    Lettura lettura(int i, Campo campo, const Segno& prima, const Segno& dopo, std::string valore) const {
        const std::string& in = console.ingresso();
        Lettura l;
        l.scheda = i;
        l.campo = campo;
        l.da = prima.letto;
        l.a = dopo.letto;
        l.preso = in.substr(l.da, std::min(l.a - l.da, byteMostrati));
        l.byteDelValore = valore.size();
        l.valore = valore.size() > byteMostrati ? valore.substr(0, byteMostrati) : std::move(valore);
        if ((prima.stato & std::ios::failbit) != 0) {
            l.esito = Esito::saltato;
        } else if ((dopo.stato & std::ios::failbit) != 0) {
            l.esito = Esito::fallito;
            l.causa = causa(campo, parola(l), l.a == in.size());
        } else if (campo == Campo::codice) {
            l.giro = parola(l).compare(0, 1, "-") == 0 && l.valore != "0";
        }
        // A read that left more on its line: that is what the next read
        // meets, whether the read stopped inside a word (".50" of
        // "950.50") or at the space after it ("Rossi" of "Mario Rossi");
        // or the text where a number's read failed.
        if (l.esito == Esito::letto || l.causa == Causa::testo) {
            std::size_t k = l.a;
            while (k < in.size() && (in[k] == ' ' || in[k] == '\t')) {
                k++;
            }
            std::size_t fine = std::min(in.find('\n', k), in.size());
            if (fine > k && in[fine - 1] == '\r') {
                fine--;
            }
            l.byteDelResto = fine - k;
            l.resto = in.substr(k, finoAlCarattere(in, k, std::min(fine - k, byteDelRestoMostrati)));
        }
        return l;
    }

    static bool spazio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    // What the read took past the white space before it.
    static std::string parola(const Lettura& l) {
        std::size_t k = 0;
        while (k < l.preso.size() && spazio(l.preso[k])) {
            k++;
        }
        return l.preso.substr(k);
    }

    // A failed read: a name fails only at the end of the input; a number
    // fails out of range when what it took is a whole number, at the end
    // of the input when it took no digit and reached it, and otherwise on
    // the text it met.
    static Causa causa(Campo campo, const std::string& preso, bool allaFine) {
        if (campo == Campo::nome || campo == Campo::cercato) {
            return Causa::fine;
        }
        std::size_t k = preso.empty() || (preso[0] != '+' && preso[0] != '-') ? 0 : 1;
        const bool cifre = k < preso.size() && preso.find_first_not_of("0123456789", k) == std::string::npos;
        if (cifre) {
            return Causa::intervallo;
        }
        return allaFine ? Causa::fine : Causa::testo;
    }

    // A field kept the previous record's value: it was not read, or its
    // read met the end of the input in the white space before it, and so
    // never reached the field. Any other failed read writes the field: 0,
    // or the end of the range.
    static bool ripreso(const Lettura& l) {
        return l.esito == Esito::saltato || (l.causa == Causa::fine && parola(l).empty());
    }

    template <class N>
    static void intervalloDi(Lettura& l) {
        l.minimo = std::to_string(std::numeric_limits<N>::min());
        l.massimo = std::to_string(std::numeric_limits<N>::max());
    }

    static void intervallo(Lettura& l) {
        if (l.causa != Causa::intervallo) {
            return;
        }
        if (l.campo == Campo::codice) {
            intervalloDi<card>(l);
        } else if (l.campo == Campo::eta) {
            intervalloDi<std::int16_t>(l);
        } else {
            intervalloDi<std::int64_t>(l);
        }
    }

    Console& console;
    const std::istream& ci;
    TabellaHash<Dipendente>& tab;
    Osservatore osservatore;
    std::vector<Passo> passi;
    std::vector<unsigned> istanti;
    std::vector<Segno> segni;
    // d1 before the record being read, as main declares it or as ins left
    // it; and main's records as the steps show them now.
    Dipendente d1Prima;
    Variabili ora{true, mostrata(Dipendente{}), false, {}, {}};
    Segno inizioRicerca{0, 0, std::ios::goodbit, 0};
    bool nellaLettura = true;
    unsigned istante = 0;
    unsigned attesa = 0;
    std::size_t uscitaInAttesa = 0;
};

// Runs the dialogue on ingresso as the program does, with the same record,
// key, table and stages, and tells it. Standard output goes to the
// console for the run, and comes back after it. Before the table goes,
// vede is shown it, with the story.
template <class Vede>
Corsa racconta(std::string ingresso, bool aperto, Vede vede) {
    Console console(std::move(ingresso), aperto);
    std::istream ci(&console);
    // Standard output comes back however the run ends.
    struct Rimetti {
        std::streambuf* vero;
        ~Rimetti() { std::cout.rdbuf(vero); }
    } rimetti{std::cout.rdbuf(&console)};
    ci.tie(&std::cout);
    ChiaveOsservata hdNome;
    TabellaHash<Dipendente> tabDip1(celleDellaTabella, hdNome);
    Cronista cronista(console, ci, tabDip1, hdNome);

    Dipendente d1;
    leggiSchede(ci, tabDip1, d1, cronista);
    Dipendente daCercare;
    cercaScheda(ci, tabDip1, d1, daCercare, cronista);
    std::cout.flush();
    Corsa c = cronista.racconto();
    vede(static_cast<const TabellaHash<Dipendente>&>(tabDip1), c);
    return c;
}

inline Corsa racconta(std::string ingresso, bool aperto) {
    return racconta(std::move(ingresso), aperto, [](const TabellaHash<Dipendente>& /*t*/, const Corsa& /*c*/) {});
}

#endif
