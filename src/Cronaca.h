// Cronaca: one run of the dialogue told step by step, for the web page and
// the drawing tool. Every field read, every hash and every comparison that
// the key makes, and every answer of ins and of the search, becomes a
// Passo; the reasons are worked out here, from what the input stream and
// the containers did, and whoever shows the steps only words them.
//
// A run reads and writes through a Console, and keys its table with a
// ChiaveOsservata. An Osservatore turns the key's calls into steps; the
// Cronista, which watches the console and the two stages of Dialogo.h,
// turns the reads into steps and puts the story together.
//
// Included after Dipendente.h, TabellaHash.h and Dialogo.h.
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

// --- the steps ---

// How many bytes of a name a step keeps: a 10 MB name is shown by its
// beginning, with its length.
const std::size_t byteMostrati = 4096;
// How many bytes of a name the hash's arithmetic shows one by one.
const std::size_t addendiMostrati = 64;

// The fields of a record, in the order the input operator reads them, and
// the name that the search reads.
enum class Campo { codice, nome, eta, salario, cercato };

// What a read did: it read its field; it failed; or it was skipped, since
// the stream had failed before it, and extracted nothing. A record's reads
// that were skipped are no steps: its Offerta lists the fields they left.
enum class Esito { letto, fallito, saltato };

// Why a read failed: text where a number was expected; a number out of
// its field's range, which the field then holds clamped to the range's
// end; or the end of the input, before any digit or letter.
enum class Causa { nessuna, testo, intervallo, fine };

// A record as a step shows it: its name cut to byteMostrati bytes, and
// the name's whole length.
struct Scheda {
    Dipendente d;
    std::size_t byteDelNome = 0;
};

// One non-empty cell, its records from head to tail.
struct Cella {
    int n = 0;
    std::vector<Scheda> nodi;
};

// The table at a step: the non-empty cells, and what they add up to.
struct Tabella {
    card nCelle = 0;
    card nEl = 0;
    std::vector<Cella> piene;
    std::size_t piuLunga = 0;  // the longest chain
    card collisioni = 0;       // records stored in a cell that held others: nEl minus the non-empty cells
};

// A field read. The read took the bytes [da, a) of the input, the white
// space before the field included, and preso shows them. valore is the
// field as the record now holds it: a number that is not there reads as
// 0. resto is what a read that succeeded left on its line, from its first
// byte that is not a space: what the next read meets; after a failed read
// no read meets anything, and resto is the text that a number's read met
// in place of digits, or empty. A field out of range gives its range, from
// minimo to massimo.
struct Lettura {
    int scheda = 0;  // 1 to schedeDaLeggere; 0 for the search
    Campo campo = Campo::codice;
    Esito esito = Esito::letto;
    Causa causa = Causa::nessuna;
    std::size_t da = 0;
    std::size_t a = 0;
    std::string preso;
    std::string valore;
    std::size_t byteDelValore = 0;  // the whole value's, which valore keeps byteMostrati of
    std::string resto;
    std::string minimo;
    std::string massimo;
    // A negative code read: the field has no sign, and holds the number
    // plus 2^64.
    bool giro = false;
};

// A record read whole, as it is offered to ins: its fields as d1 holds
// them, and the fields that still hold the previous record's values, since
// they were not read (after a code of 0, or after a failed read) or a read
// that met the end of the input left them as they were.
struct Offerta {
    int scheda = 0;
    Scheda d1;
    bool codiceZero = false;  // "codice non valido": the other fields were not read
    bool giaFallita = false;  // the stream had failed before this record
    std::vector<Campo> ripresi;
};

// One byte of a name in the hash, as string2hash works it: the byte, its
// value as a signed 8-bit number, the unsigned 64-bit sum of the running
// value and that number, which wraps at 2^64 (giro) when the number is
// negative and larger than the running value, and then the running value
// after the byte, the remainder of that sum modulo nMax, with ridotto true
// when the remainder changed the sum.
struct Addendo {
    unsigned char byte = 0;
    int valore = 0;
    card piena = 0;
    bool giro = false;
    card somma = 0;
    bool ridotto = false;
};

// Where a hash was asked for: ins's own, for the cell; cerca's inside ins;
// the search's; canc's.
enum class Perche { ins, cercaInIns, ricerca, canc };

// The key's hash of a name, and the cell it selects: hash mod nCelle + 1.
// The first addendiMostrati bytes come one by one; altri says how many
// follow.
struct Hash {
    Perche perche = Perche::ins;
    Scheda nome;
    std::vector<Addendo> addendi;
    std::size_t altri = 0;
    card hash = 0;
    card nCelle = 0;
    int cella = 0;
};

// A comparison by the key: the stored record at position posizione (from
// 1) of the cell's chain, against the record sought.
struct Confronto {
    Perche perche = Perche::ins;
    int cella = 0;
    int posizione = 0;
    Scheda memorizzata;
    Scheda cercata;
    bool uguali = false;
};

// ins stored the record, as node posizione of its cell: a collision when
// the cell held others already.
struct Inserita {
    int scheda = 0;
    int cella = 0;
    int posizione = 0;
    bool collisione = false;
};

// ins refused the record, since node posizione of its cell has the same
// name; d1 now holds that stored record.
struct Rifiutata {
    int scheda = 0;
    int cella = 0;
    int posizione = 0;
    Scheda ripresa;
};

// The search's answer: whether a name was read, and whether a record was
// found, as node posizione of its cell, which it then shows.
struct Ricerca {
    bool letta = false;
    bool trovato = false;
    int cella = 0;
    int posizione = 0;
    Scheda trovata;
};

// canc's answer, in the laboratory.
struct Cancellata {
    bool tolta = false;
    int cella = 0;
};

// The table emptied, in the laboratory.
struct Svuotata {};

// The run has ended: main returns, and destroying tabDip1 frees every
// node, so the step's table has its cells, all of them empty.
struct Fine {};

using Evento = std::variant<Lettura, Offerta, Hash, Confronto, Inserita, Rifiutata, Ricerca, Cancellata, Svuotata, Fine>;

// A step: what happened, how far the run stood then (the bytes of output
// written, and of input read), and the table as it was.
struct Passo {
    std::size_t uscita = 0;
    std::size_t letto = 0;
    Evento evento;
    Tabella tabella;
};

// --- the table as a step shows it ---

// d as a step shows it.
inline Scheda mostrata(const Dipendente& d) {
    Scheda s{d, d.nome.size()};
    if (s.d.nome.size() > byteMostrati) {
        s.d.nome.resize(byteMostrati);
    }
    return s;
}

// What t holds now, read through cellaDi.
inline Tabella fotografa(const TabellaHash<Dipendente>& t) {
    Tabella f;
    f.nCelle = t.nCelle();
    f.nEl = t.n();
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        Cella c{i, {}};
        for (const Nodo<Dipendente>* p = cellaDi(t, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
            c.nodi.push_back(mostrata(p->getValore()));
        }
        if (!c.nodi.empty()) {
            f.piuLunga = std::max(f.piuLunga, c.nodi.size());
            f.piene.push_back(std::move(c));
        }
    }
    f.collisioni = f.nEl - f.piene.size();
    return f;
}

// The number of records in cell i of t.
inline int lunghezzaDellaCatena(const TabellaHash<Dipendente>& t, int i) {
    int n = 0;
    for (const Nodo<Dipendente>* p = cellaDi(t, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
        n++;
    }
    return n;
}

// --- the key's calls ---

// Turns the key's hashes and comparisons into steps, kept until whoever
// runs the table takes them. Each hash starts a walk of one cell's chain,
// so the comparisons after it count the positions from the head.
class Osservatore {
public:
    explicit Osservatore(TabellaHash<Dipendente>& t) : tab(t) {}

    // What the next hashes are for; a hash for ins is followed by cerca's.
    Perche perche = Perche::ins;
    std::vector<Passo> passi;
    // The moment of each step, for whoever cuts the story (see Cronista).
    unsigned istante = 0;
    std::vector<unsigned> istanti;

    void hash(const Dipendente& d, card h) {
        if (zitto) {
            return;
        }
        Hash e{perche, mostrata(d), {}, 0, h, tab.nCelle(), 0};
        const std::size_t n = d.nome.size();
        card C = 0;
        for (std::size_t k = 0; k < n && k < addendiMostrati; k++) {
            const auto b = static_cast<unsigned char>(d.nome[k]);
            const int v = b < 0x80 ? b : b - 256;
            // The sum in unsigned 64-bit arithmetic, which goes round 2^64
            // below 0; the running value, below nMax, never reaches 2^64
            // by adding at most 127.
            const card piena = C + static_cast<card>(static_cast<std::int64_t>(v));
            const bool giro = v < 0 && C < static_cast<card>(-v);
            C = passoDelHash(C, b);
            e.addendi.push_back({b, v, piena, giro, C, piena != C});
        }
        e.altri = n > addendiMostrati ? n - addendiMostrati : 0;
        // The cell by the table's own rule, which hashes once more: that
        // hash is the table's to give, and no step of the story.
        zitto = true;
        e.cella = tab.cella(d);
        zitto = false;
        cella = e.cella;
        posizione = 0;
        aggiungi(e);
        if (perche == Perche::ins) {
            perche = Perche::cercaInIns;
        }
    }

    void confronto(const Dipendente& memorizzata, const Dipendente& cercata, bool uguali) {
        aggiungi(Confronto{perche, cella, ++posizione, mostrata(memorizzata), mostrata(cercata), uguali});
    }

    // A step of whoever runs the table, among the steps of the key.
    void aggiungi(Evento e) {
        passi.push_back(Passo{0, 0, std::move(e), fotografa(tab)});
        istanti.push_back(istante);
    }

    // What ins answered for record i, now d: stored at the tail of the
    // cell that the last hash chose, or refused, since the last comparison
    // found the name, whose record d now holds.
    void rispostaDiIns(int i, bool inserita, const Dipendente& d) {
        if (inserita) {
            const int nodi = lunghezzaDellaCatena(tab, cella);
            aggiungi(Inserita{i, cella, nodi, nodi > 1});
        } else {
            aggiungi(Rifiutata{i, cella, posizione, mostrata(d)});
        }
    }

    // What cerca answered for d: found, as the node of the last
    // comparison, or not; letta is false when no name was looked up.
    Ricerca rispostaDiCerca(bool letta, bool trovato, const Dipendente& d) const {
        return letta ? Ricerca{true, trovato, cella, trovato ? posizione : 0, mostrata(d)} : Ricerca{false, false, 0, 0, mostrata(d)};
    }

    int ultimaCella() const { return cella; }

private:
    TabellaHash<Dipendente>& tab;
    bool zitto = false;
    int cella = 0;
    int posizione = 0;
};

// HashDipN, telling an Osservatore of every hash and comparison it makes.
class ChiaveOsservata : public HashDipN {
public:
    Osservatore* osservatore = nullptr;

    card hash(const Dipendente& d) override {
        const card h = HashDipN::hash(d);
        if (osservatore != nullptr) {
            osservatore->hash(d, h);
        }
        return h;
    }
    bool equivalenti(const Dipendente& memorizzata, const Dipendente& cercata) override {
        const bool uguali = HashDipN::equivalenti(memorizzata, cercata);
        if (osservatore != nullptr) {
            osservatore->confronto(memorizzata, cercata, uguali);
        }
        return uguali;
    }
};

// --- the console ---

class Cronista;

// The console of one run, both ways: standard input is the bytes typed so
// far, read from the get area; standard output is kept as it is written.
// It tells its Cronista of every write, and of the first read past the end
// of an input still open, where a terminal would stand waiting; the run
// then goes on as if the input had ended there.
class Console : public std::streambuf {
public:
    Console(std::string ingresso, bool aperto) : dentro(std::move(ingresso)), apertoAncora(aperto) {
        char* inizio = &dentro[0];
        setg(inizio, inizio, inizio + dentro.size());
    }

    const std::string& ingresso() const { return dentro; }
    std::size_t letti() const { return static_cast<std::size_t>(gptr() - eback()); }
    const std::string& uscita() const { return fuori; }

    Cronista* cronista = nullptr;

protected:
    int_type underflow() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }

private:
    std::string dentro;
    std::string fuori;
    bool apertoAncora;
};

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
        console.cronista = this;
        k.osservatore = &osservatore;
    }

    // --- the console ---

    // Before each write: during the reading stage, a mark.
    void scrive() {
        if (nellaLettura) {
            segni.push_back(segno());
        }
        osservatore.istante = ++istante;
    }

    // The first read past the typed input, with the input still open.
    void attende() {
        osservatore.istante = ++istante;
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
                aggiungi(l, segni[static_cast<std::size_t>(j) + 1]);
            }
        }
        if (o.codiceZero) {
            o.ripresi.insert(o.ripresi.end(), {Campo::nome, Campo::eta, Campo::salario});
        }
        aggiungi(o, segni.back());
        segni.clear();
        osservatore.perche = Perche::ins;
    }

    void offerta(int i, const Dipendente& d1, bool inserita) {
        osservatore.rispostaDiIns(i, inserita, d1);
        prendiDallaChiave();
        if (i == schedeDaLeggere) {
            nellaLettura = false;
            inizioRicerca = segno();
            osservatore.perche = Perche::ricerca;
        }
    }

    void cercata(const Dipendente& daCercare, bool letta, bool trovato) {
        Segno fine = segno();
        Lettura l = lettura(0, Campo::cercato, inizioRicerca, fine, letta ? daCercare.nome : std::string());
        // The search's read comes before the hash and the comparisons that
        // the key has told already.
        passi.push_back(Passo{fine.uscita, fine.letto, l, fotografa(tab)});
        istanti.push_back(fine.istante);
        prendiDallaChiave();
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
        passi.push_back(Passo{fine.uscita, fine.letto, Fine{}, Tabella{tab.nCelle(), 0, {}, 0, 0}});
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
        passi.push_back(Passo{s.uscita, s.letto, std::move(e), fotografa(tab)});
        istanti.push_back(s.istante);
    }

    // The steps of the key since the last record, at the end of the story,
    // where the run stands: the key reads and writes nothing.
    void prendiDallaChiave() {
        const Segno ora = segno();
        for (std::size_t k = 0; k < osservatore.passi.size(); k++) {
            osservatore.passi[k].uscita = ora.uscita;
            osservatore.passi[k].letto = ora.letto;
            passi.push_back(std::move(osservatore.passi[k]));
            istanti.push_back(osservatore.istanti[k]);
        }
        osservatore.passi.clear();
        osservatore.istanti.clear();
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
            l.resto = in.substr(k, std::min<std::size_t>(fine - k, 80));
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
    Segno inizioRicerca{0, 0, std::ios::goodbit, 0};
    bool nellaLettura = true;
    unsigned istante = 0;
    unsigned attesa = 0;
    std::size_t uscitaInAttesa = 0;
};

inline Console::int_type Console::underflow() {
    if (apertoAncora) {
        apertoAncora = false;
        if (cronista != nullptr) {
            cronista->attende();
        }
    }
    return traits_type::eof();
}

inline std::streamsize Console::xsputn(const char* s, std::streamsize n) {
    if (cronista != nullptr) {
        cronista->scrive();
    }
    fuori.append(s, static_cast<std::size_t>(n));
    return n;
}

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
