// Passi: the steps that Cronaca.h tells of a run.
//
// Each kind of step is a struct, named by its tipo; a step is one of them,
// with where the run stood and the table as it was. Schema.h lists their
// fields, for whoever shows them.
#ifndef PASSI_H
#define PASSI_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// --- the steps ---

// The names of an enumeration's values, in their order, as a step shows
// them.
template <class E>
struct Voci;

template <class E>
const char* nome(E e) {
    return Voci<E>::nomi[static_cast<std::size_t>(e)];
}

// The value named s, into e: true; false, e unchanged, for a name that is
// none of them.
template <class E>
bool perNome(const std::string& s, E& e) {
    for (std::size_t k = 0; k < std::size(Voci<E>::nomi); k++) {
        if (s == Voci<E>::nomi[k]) {
            e = static_cast<E>(k);
            return true;
        }
    }
    return false;
}

// How many bytes of a name a step keeps: a 10 MB name is shown by its
// beginning, with its length.
const std::size_t byteMostrati = 4096;
// How many bytes of a name the hash's arithmetic shows one by one.
const std::size_t addendiMostrati = 64;
// How many bytes of what a read left on its line a step keeps at most.
const std::size_t byteDelRestoMostrati = 80;

// How many of the n bytes of s from da to keep so as not to cut a UTF-8
// character in two: n, or fewer, back to where the character at da + n
// begins when that byte continues one. Bytes that are not UTF-8 lose at
// most three.
inline std::size_t finoAlCarattere(const std::string& s, std::size_t da, std::size_t n) {
    const auto continua = [&](std::size_t k) { return (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    std::size_t m = n;
    while (m > 0 && n - m < 3 && da + m < s.size() && continua(da + m)) {
        m--;
    }
    return da + m < s.size() && continua(da + m) ? n : m;
}

// The fields of a record, in the order the input operator reads them, and
// the name that the search reads.
enum class Campo { codice, nome, eta, salario, cercato };
template <>
struct Voci<Campo> {
    static constexpr const char* forma = "Campo";
    static constexpr const char* nomi[] = {"codice", "nome", "eta", "salario", "cercato"};
};
static_assert(std::size(Voci<Campo>::nomi) == static_cast<std::size_t>(Campo::cercato) + 1, "a name for each Campo");

// What a read did: it read its field; it failed; or it was skipped, since
// the stream had failed before it, and extracted nothing. A record's reads
// that were skipped are no steps: its Offerta lists the fields they left.
enum class Esito { letto, fallito, saltato };
template <>
struct Voci<Esito> {
    static constexpr const char* forma = "Esito";
    static constexpr const char* nomi[] = {"letto", "fallito", "saltato"};
};
static_assert(std::size(Voci<Esito>::nomi) == static_cast<std::size_t>(Esito::saltato) + 1, "a name for each Esito");

// Why a read failed, named "" when it did not: text where a number was expected; a number out of
// its field's range, which the field then holds clamped to the range's
// end; or the end of the input, before any digit or letter.
enum class Causa { nessuna, testo, intervallo, fine };
template <>
struct Voci<Causa> {
    static constexpr const char* forma = "Causa";
    static constexpr const char* nomi[] = {"", "testo", "intervallo", "fine"};
};
static_assert(std::size(Voci<Causa>::nomi) == static_cast<std::size_t>(Causa::fine) + 1, "a name for each Causa");

// A record as a step shows it: its name cut to byteMostrati bytes, and
// the name's whole length; and, for a name whose text cannot tell its
// bytes (bytes that are not UTF-8, which text shows as U+FFFD, or a U+FFFD
// of its own), the bytes shown in hexadecimal, two digits a byte, spaced.
struct Scheda {
    static constexpr const char* forma = "record";
    Dipendente d;
    std::size_t byteDelNome = 0;
    std::string esadecimale;
};

// One non-empty cell, its records from head to tail.
struct Cella {
    static constexpr const char* forma = "cell";
    int n = 0;
    std::vector<Scheda> nodi;
};

// How the table at a step keeps its records: in chains, the program's
// TabellaHash, or in slots of their own, the laboratory's TabellaAperta
// by each of its probings.
enum class Metodo { catene, lineare, quadratica, doppia };
template <>
struct Voci<Metodo> {
    static constexpr const char* forma = "Metodo";
    static constexpr const char* nomi[] = {"catene", "lineare", "quadratica", "doppia"};
};
static_assert(std::size(Voci<Metodo>::nomi) == static_cast<std::size_t>(Metodo::doppia) + 1, "a name for each Metodo");

// The table at a step: the non-empty cells, or the pieno slots, each a
// cell of one record; and what they add up to, by its method. Chains have
// a longest chain and the records stored in a cell that held others; slots
// have lapidi, the longest probe sequence that a search of a record held
// walks, and the records that stand beyond their first probe.
struct Tabella {
    static constexpr const char* forma = "table";
    card nCelle = 0;
    card nEl = 0;
    Metodo metodo = Metodo::catene;
    std::vector<Cella> piene;
    std::size_t piuLunga = 0;  // chains: the longest chain
    card collisioni = 0;       // chains: nEl minus the non-empty cells
    std::vector<int> lapidi;   // slots: the lapidi, by number
    std::size_t sondeMassime = 0;  // slots: the longest probe sequence of a record held
    card oltreLaPrima = 0;         // slots: the records beyond their first probe
};

// A field read. The read took the bytes [da, a) of the input, the white
// space before the field included, and preso shows them. valore is the
// field as the record now holds it: a number that is not there reads as
// 0. resto is what a read that succeeded left on its line, from its first
// byte that is not a space: what the next read meets; after a failed read
// no read meets anything, and resto is the text that a number's read met
// in place of digits, or empty. resto keeps up to byteDelRestoMostrati
// bytes, never half a UTF-8 character, of byteDelResto. A field out of range gives its range, from
// minimo to massimo.
struct Lettura {
    static constexpr const char* tipo = "lettura";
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
    std::size_t byteDelResto = 0;  // the whole rest's, which resto keeps byteDelRestoMostrati of at most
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
    static constexpr const char* tipo = "offerta";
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
    static constexpr const char* forma = "row";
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
template <>
struct Voci<Perche> {
    static constexpr const char* forma = "Perche";
    static constexpr const char* nomi[] = {"ins", "cercaInIns", "ricerca", "canc"};
};
static_assert(std::size(Voci<Perche>::nomi) == static_cast<std::size_t>(Perche::canc) + 1, "a name for each Perche");

// The function that a key hashes a name with: string2hash, the program's
// byte sum; the polynomial h·31 + b; FNV-1a; the number that the name's
// digits read as.
enum class Funzione { somma, polinomio, fnv1a, intero };
template <>
struct Voci<Funzione> {
    static constexpr const char* forma = "Funzione";
    static constexpr const char* nomi[] = {"somma", "polinomio", "fnv1a", "intero"};
};
static_assert(std::size(Voci<Funzione>::nomi) == static_cast<std::size_t>(Funzione::intero) + 1, "a name for each Funzione");

// The key's hash of a name, and the cell it selects: hash mod nCelle + 1.
// The first addendiMostrati bytes come one by one; altri says how many
// follow.
struct Hash {
    static constexpr const char* tipo = "hash";
    Perche perche = Perche::ins;
    Scheda nome;
    std::vector<Addendo> addendi;
    std::size_t altri = 0;
    card hash = 0;
    card nCelle = 0;
    int cella = 0;
    Funzione funzione = Funzione::somma;
};

// A comparison by the key: the stored record at position posizione (from
// 1) of the cell's chain, against the record sought.
struct Confronto {
    static constexpr const char* tipo = "confronto";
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
    static constexpr const char* tipo = "inserita";
    int scheda = 0;
    int cella = 0;
    int posizione = 0;
    bool collisione = false;
};

// ins refused the record, since node posizione of its cell has the same
// name; d1 now holds that stored record.
struct Rifiutata {
    static constexpr const char* tipo = "rifiutata";
    int scheda = 0;
    int cella = 0;
    int posizione = 0;
    Scheda ripresa;
};

// The search's answer: whether a name was read, and whether a record was
// found, as node posizione of its cell, which it then shows.
struct Ricerca {
    static constexpr const char* tipo = "ricerca";
    bool letta = false;
    bool trovato = false;
    int cella = 0;
    int posizione = 0;
    Scheda trovata;
};

// What a probe of open addressing met in its slot.
enum class Incontro { vuoto, pieno, lapide };
template <>
struct Voci<Incontro> {
    static constexpr const char* forma = "Incontro";
    static constexpr const char* nomi[] = {"vuoto", "pieno", "lapide"};
};
static_assert(std::size(Voci<Incontro>::nomi) == static_cast<std::size_t>(Incontro::lapide) + 1, "a name for each Incontro");

// A probe of the laboratory's open table, as its walk tells it: probe
// sonda, from 1, of the walk for perche, at slot posto, which held what
// incontro says. A pieno slot's record is memorizzata; its impronta, 7
// bits of its hash with 0x80, stands beside the record sought's, and the
// key compared the two records, confrontata, only when the two are one.
// After a rebuild, the record that ins brings walks the rebuilt table to
// its first vuoto slot by the slots' bytes alone, comparing nothing:
// dopoLaRicostruzione. By double hashing, passo is the step from each
// probe to the next, 0 by another probing.
struct Sonda {
    static constexpr const char* tipo = "sonda";
    Perche perche = Perche::ins;
    int sonda = 0;
    int posto = 0;
    Incontro incontro = Incontro::vuoto;
    Scheda cercata;
    Scheda memorizzata;
    int improntaMemorizzata = 0;
    int improntaCercata = 0;
    bool confrontata = false;
    bool uguali = false;
    card nCelle = 0;
    bool dopoLaRicostruzione = false;
    card passo = 0;
};

// ins found no room for the record: every probe met a pieno slot. The
// probes looked at postiRaggiunti slots, which are fewer than nCelle
// when the probe sequence comes back to slots it has seen; by double
// hashing, passo is the step from each probe to the next, 0 by another
// probing.
struct SenzaPosto {
    static constexpr const char* tipo = "senzaPosto";
    card nCelle = 0;
    Scheda cercata;
    card postiRaggiunti = 0;
    card passo = 0;
};

// The open table rebuilt itself, in its nCelle slots, before an insertion,
// since its lapidi were too many: its schede records moved, in the order
// of their slots, and its lapidi were cleared.
struct Ricostruita {
    static constexpr const char* tipo = "ricostruita";
    card nCelle = 0;
    card schede = 0;
    card lapidi = 0;
    // The table's rule: it rebuilds once the lapidi would be lapidiSu /
    // lapidiDi of the liberi slots that the records, the new one among
    // them, leave.
    card liberi = 0;
    card lapidiSu = 0;
    card lapidiDi = 0;
};

// canc's answer, in the laboratory.
struct Cancellata {
    static constexpr const char* tipo = "cancellata";
    bool tolta = false;
    int cella = 0;
    int posizione = 0;  // in a chain, where the node taken out stood (from 1); 0 when none was
};

// The table emptied, in the laboratory.
struct Svuotata {
    static constexpr const char* tipo = "svuotata";
};

// The run has ended: main returns, and destroying tabDip1 frees every
// node. The step's table is the one that goes, as it was; liberati
// counts the nodes that its destruction frees.
struct Fine {
    static constexpr const char* tipo = "fine";
    card liberati = 0;
};

using Evento = std::variant<Lettura, Offerta, Hash, Confronto, Inserita, Rifiutata, Ricerca, Cancellata, Svuotata, Fine,
                            Sonda, SenzaPosto, Ricostruita>;

// The cursor of a walk along a cell's chain, while it compares: its cell,
// and the node it stands on, from the head, 1. cella is 0 when no walk is
// comparing.
struct Cursore {
    static constexpr const char* forma = "cursor";
    int cella = 0;
    int posizione = 0;
};

// main's records as the program holds them at a step: d1, which the
// reads fill field by field and a refusal overwrites; daCercare, which
// main declares after the reads, for the search; and the cursor of the
// walk that compares. The laboratory's steps have neither record.
struct Variabili {
    static constexpr const char* forma = "variables";
    bool conD1 = false;
    Scheda d1;
    bool conDaCercare = false;
    Scheda daCercare;
    Cursore cursore;
};

// A step: what happened, how far the run stood then (the bytes of output
// written, and of input read), the table as it was, and the variables.
// Steps between two changes of the table share one picture of it.
struct Passo {
    static constexpr const char* forma = "step";
    std::size_t uscita = 0;
    std::size_t letto = 0;
    Evento evento;
    std::shared_ptr<const Tabella> tabella = std::make_shared<const Tabella>();
    Variabili variabili;
};

#endif
