// The program as the web page runs it, compiled to WebAssembly: the same
// record, key, table and stages as the console program, told step by step
// by Cronaca.h, and a laboratory that works the same table and key with
// any names and any number of cells. Embind hands the steps to JavaScript
// as plain objects, made through the fields that Schema.h lists.
//
// Names and output are bytes: a name reaches JavaScript decoded as UTF-8,
// a byte that is not UTF-8 shown as U+FFFD, and the output as a
// Uint8Array. Numbers that a JavaScript number cannot hold (codes, salaries
// and hashes) go as decimal strings.
#include "Dipendente.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "Celle.h"
#include "TabellaAperta.h"
#include "Dialogo.h"
#include "Cronaca.h"
#include "Chiavi.h"
#include "Osservatore.h"
#include "Passi.h"
#include "Schema.h"
#include "Righe.h"

using emscripten::val;

namespace {

val byte(const std::string& s) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

bool uguali(const Scheda& a, const Scheda& b) {
    return a.d.codice == b.d.codice && a.d.nome == b.d.nome && a.d.eta == b.d.eta && a.d.salario == b.d.salario &&
           a.byteDelNome == b.byteDelNome;
}

bool uguali(const Tabella& a, const Tabella& b) {
    if (a.nCelle != b.nCelle || a.nEl != b.nEl || a.piene.size() != b.piene.size()) {
        return false;
    }
    for (std::size_t c = 0; c < a.piene.size(); c++) {
        const Cella& x = a.piene[c];
        const Cella& y = b.piene[c];
        if (x.n != y.n || x.nodi.size() != y.nodi.size() ||
            !std::equal(x.nodi.begin(), x.nodi.end(), y.nodi.begin(), [](const Scheda& p, const Scheda& q) { return uguali(p, q); })) {
            return false;
        }
    }
    return true;
}

// The writer of Schema.h that makes JavaScript objects. A step whose
// table is the step before's shares its object, since most steps change
// nothing in the table.
class Oggetti {
public:
    template <class T>
    void operator()(const char* nome, const T& x) {
        const val v = valore(x);
        oggetto.set(nome, v);
    }

    // x as a JavaScript object, through its fields.
    template <class T>
    val js(const T& x) {
        val fuori = std::exchange(oggetto, val::object());
        campi(*this, x);
        return std::exchange(oggetto, fuori);
    }

private:
    static val valore(const Numero& x) { return val(static_cast<double>(x.n)); }
    static val valore(const Decimale& x) { return val(x.n); }
    static val valore(const Testo& x) { return val(comeUtf8(x.s)); }
    static val valore(bool x) { return val(x); }

    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static val valore(E x) {
        return val(std::string(nome(x)));
    }

    template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
    val valore(const T& x) {
        return js(x);
    }

    val valore(const Tabella& t) {
        if (ultima == nullptr || !uguali(*ultima, t)) {
            tabella = js(t);
            ultima = &t;
        }
        return tabella;
    }

    template <class T>
    val valore(const std::vector<T>& v) {
        val a = val::array();
        for (const T& x : v) {
            a.call<void>("push", valore(x));
        }
        return a;
    }

    val oggetto = val::object();
    const Tabella* ultima = nullptr;
    val tabella = val::undefined();
};

// Each step with the line of the source that it runs, as Righe.h names
// it: the page finds its number in the file's text through rigaDi.
val js(const std::vector<Passo>& passi) {
    Oggetti o;
    val a = val::array();
    for (const Passo& p : passi) {
        a.call<void>("push", o.js(PassoNelCodice{p}));
    }
    return a;
}

val riga(const std::string& testo, const std::string& funzione, const std::string& frammento) {
    const Riga r = rigaDi(testo, Luogo{"", funzione.c_str(), frammento.c_str()});
    if (r.riga == 0) {
        return val::null();
    }
    val o = val::object();
    o.set("riga", r.riga);
    o.set("da", r.da);
    o.set("a", r.a);
    return o;
}

// One run of the dialogue on the bytes given: its output, its steps, and
// whether it ended; with the input still open, both stop where it waited.
val esegui(std::string ingresso, bool aperto) {
    Corsa c = racconta(std::move(ingresso), aperto);
    val o = val::object();
    o.set("uscita", byte(c.uscita));
    o.set("passi", js(c.passi));
    o.set("terminata", c.terminata);
    return o;
}

// The rows of the two other keys, for the first addendiMostrati bytes of
// nome: each byte, as unsigned; the value that the step multiplies, its
// product's wrap at 2^64, and the hash after the byte.
// - polinomio31 multiplies h and adds the byte: piena is h * 31 + b,
//   which giro says wrapped, and somma the same;
// - fnv1a takes piena = h xor b, and multiplies it: somma is piena *
//   fnvPrimo, which giro says wrapped.
// ridotto is false: neither takes a remainder.
std::vector<Addendo> addendiDelPolinomio(const std::string& nome) {
    std::vector<Addendo> righe;
    card h = 0;
    for (std::size_t k = 0; k < nome.size() && k < addendiMostrati; k++) {
        const auto b = static_cast<unsigned char>(nome[k]);
        const bool giro = h > (~card{0} - b) / 31;
        h = passoDelPolinomio(h, b);
        righe.push_back({b, b, h, giro, h, false});
    }
    return righe;
}

std::vector<Addendo> addendiDiFnv1a(const std::string& nome) {
    std::vector<Addendo> righe;
    card h = fnvInizio;
    for (std::size_t k = 0; k < nome.size() && k < addendiMostrati; k++) {
        const auto b = static_cast<unsigned char>(nome[k]);
        const card x = h ^ b;
        h = passoDiFnv1a(h, b);
        righe.push_back({b, b, x, x > ~card{0} / fnvPrimo, h, false});
    }
    return righe;
}

// One field of a JavaScript object, a single instance of val::set for
// the laboratory's many fields.
void metti(val& o, const char* campo, const val& x) { o.set(campo, x); }

// The laboratory: a table of Dipendente with from 1 to 1,000 cells, and
// its four operations, each told as steps. Its method is catene, the
// program's TabellaHash, told by the Osservatore as the dialogue's steps
// are; or lineare, quadratica or doppia, a TabellaAperta, whose walk the
// laboratory tells itself, one step for each probe, from the slots as the
// table holds them, before the table's own operation runs. A record holds
// its name, and its code counts the insertions. The number of cells, the
// key (HashDipN, HashDipPolinomio or HashDipFnv1a) and the method can
// change: a new table then takes the place of the old one, and the records
// go into it again, in the order in which they went in.
class Laboratorio {
public:
    static constexpr int celleMassime = 1000;

    explicit Laboratorio(int n) { nuovaTabella(n); }

    // The observer points at the table, and the key at the observer.
    Laboratorio(const Laboratorio&) = delete;
    Laboratorio& operator=(const Laboratorio&) = delete;
    ~Laboratorio() = default;

    val ins(const std::string& nome) {
        Dipendente d = record(nome);
        if (aperta) {
            return insAperta(d);
        }
        osservatore->per(Perche::ins);
        const bool inserita = tab->ins(d);
        osservatore->rispostaDiIns(0, inserita, d);
        return passi();
    }

    val cerca(const std::string& nome) {
        Dipendente d = record(nome);
        if (aperta) {
            return cercaAperta(d, Perche::ricerca);
        }
        osservatore->per(Perche::ricerca);
        const bool trovato = tab->cerca(d);
        osservatore->aggiungi(osservatore->rispostaDiCerca(true, trovato, d));
        return passi();
    }

    val canc(const std::string& nome) {
        Dipendente d = record(nome);
        if (aperta) {
            return cercaAperta(d, Perche::canc);
        }
        osservatore->per(Perche::canc);
        const bool tolta = tab->canc(d);
        osservatore->aggiungi(Cancellata{tolta, osservatore->ultimaCella()});
        return passi();
    }

    val svuota() {
        if (aperta) {
            aperta->svuota();
            val a = val::array();
            Oggetti o;
            a.call<void>("push", passoAperto(o, Svuotata{}, righe::inAperta(Svuotata{}), tabella()));
            return a;
        }
        tab->svuota();
        osservatore->aggiungi(Svuotata{});
        return passi();
    }

    // Each name of nomi inserted, untold but for the table after them all:
    // how many went in.
    int riempi(const val& nomi) {
        osservata.osservataDa(nullptr);
        int inseriti = 0;
        const int n = nomi["length"].as<int>();
        for (int k = 0; k < n; k++) {
            Dipendente d = record(nomi[k].as<std::string>());
            inseriti += (aperta ? aperta->ins(d) == Inserimento::fatto : tab->ins(d)) ? 1 : 0;
        }
        osservata.osservataDa(osservatore.get());
        return inseriti;
    }

    // A table of n cells in place of this one, holding the same records,
    // codes and all, each inserted again, untold, in the order in which
    // they went in; how many cells the new table has.
    int ridimensiona(int n) { return riporta(n, scelta, metodo); }

    // The key named nome, "somma", "polinomio" or "fnv1a", in place of this
    // one, with the same cells and records, as ridimensiona does; false,
    // with nothing changed, for another name.
    bool scegliChiave(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                riporta(nCelle(), k, metodo);
                return true;
            }
        }
        return false;
    }

    // The method named nome, "catene", "lineare", "quadratica" or
    // "doppia", in the same way; false, with nothing changed, for another.
    bool scegliMetodo(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(metodi); k++) {
            if (nome == metodi[k]) {
                riporta(nCelle(), scelta, k);
                return true;
            }
        }
        return false;
    }

    std::string chiave() const { return chiavi[scelta].nome; }
    std::string nomeDelMetodo() const { return metodi[metodo]; }

    // The table that the same records would make under the key named nome,
    // with as many cells and the same method, as ridimensiona fills it;
    // this one's, for a name that is no key.
    val sotto(const std::string& nome) const {
        for (const Chiave& c : chiavi) {
            if (nome == c.nome) {
                if (aperta) {
                    TabellaAperta<Dipendente> t(aperta->nCelle(), c.chiave, aperta->scansione());
                    // A name that finds no room there is left out.
                    for (Dipendente& d : elenco()) {
                        static_cast<void>(t.ins(d));
                    }
                    return foto(t, Oggetti());
                }
                TabellaHash<Dipendente> t(tab->nCelle(), c.chiave);
                for (Dipendente& d : elenco()) {
                    t.ins(d);
                }
                return Oggetti().js(fotografa(t));
            }
        }
        return tabella();
    }

    // The table now; a table of open addressing lists its lapidi too.
    val tabella() const {
        if (aperta) {
            return foto(*aperta, Oggetti());
        }
        return Oggetti().js(fotografa(*tab));
    }

private:
    // A key that the laboratory offers: its name, and its arithmetic's rows.
    struct Chiave {
        const char* nome;
        ChiaveHash<Dipendente>& chiave;
        Osservatore::Addendi addendi;
    };

    static card celle(int n) { return static_cast<card>(n < 1 ? 1 : n > celleMassime ? celleMassime : n); }

    int nCelle() const { return static_cast<int>(aperta ? aperta->nCelle() : tab->nCelle()); }

    // Every record held, in the order in which they went in. Each cell's
    // chain, and each slot, holds its records in that order already, their
    // codes rising, so they are merged: each time, the head with the
    // lowest code goes next.
    std::vector<Dipendente> elenco() const {
        std::vector<const Nodo<Dipendente>*> teste;
        std::vector<card> codici;
        const int m = nCelle();
        for (int i = 1; i <= m; i++) {
            teste.push_back(aperta ? nullptr : cellaDi(*tab, i).getTesta());
            const bool pieno = aperta ? aperta->stato(i) == StatoPosto::pieno : teste.back() != nullptr;
            codici.push_back(!pieno ? nessuno : aperta ? aperta->valore(i).codice : teste.back()->getValore().codice);
        }
        std::vector<Dipendente> tutti;
        for (;;) {
            const std::size_t k = static_cast<std::size_t>(std::min_element(codici.begin(), codici.end()) - codici.begin());
            if (codici[k] == nessuno) {
                return tutti;
            }
            if (aperta) {
                tutti.push_back(aperta->valore(static_cast<int>(k) + 1));
                codici[k] = nessuno;
                continue;
            }
            tutti.push_back(teste[k]->getValore());
            teste[k] = teste[k]->getNextNodo();
            codici[k] = teste[k] != nullptr ? teste[k]->getValore().codice : nessuno;
        }
    }

    // A code above every record's: a chain walked to its end, or a slot
    // that holds none.
    static constexpr card nessuno = ~card{0};

    // The records in a table of n cells keyed by key k, by method q.
    int riporta(int n, std::size_t k, std::size_t q) {
        std::vector<Dipendente> tutti = elenco();
        scelta = k;
        metodo = q;
        nuovaTabella(n);
        osservata.osservataDa(nullptr);
        for (Dipendente& d : tutti) {
            if (aperta) {
                // A name that finds no room in the new table is left out.
                static_cast<void>(aperta->ins(d));
            } else {
                tab->ins(d);
            }
        }
        osservata.osservataDa(osservatore.get());
        return nCelle();
    }

    // An empty table of n cells under the key and method chosen. The
    // chained table has its observer, told by the key; an open one is
    // keyed by the key itself, since the laboratory tells its walk.
    void nuovaTabella(int n) {
        osservata.osservataDa(nullptr);
        osservatore.reset();
        aperta.reset();
        osservata.osserva(chiavi[scelta].chiave);
        tab = std::make_unique<TabellaHash<Dipendente>>(metodo == 0 ? celle(n) : 1, osservata);
        if (metodo != 0) {
            aperta = std::make_unique<TabellaAperta<Dipendente>>(celle(n), chiavi[scelta].chiave, scansioni[metodo - 1]);
        }
        osservatore = std::make_unique<Osservatore>(*tab, chiavi[scelta].addendi);
        osservata.osservataDa(osservatore.get());
    }

    Dipendente record(const std::string& nome) {
        Dipendente d;
        d.codice = ++inserimenti;
        d.nome = nome;
        return d;
    }

    val passi() { return js(osservatore->prendi().passi); }

    // --- open addressing ---

    // What t holds, as the chained table's steps show theirs: each pieno
    // slot a cell of one record; lapidi, the slots of the deleted ones;
    // piuLunga, the most probes that a record held takes to be found; and
    // collisioni, the records that stand beyond their first probe.
    static val foto(TabellaAperta<Dipendente>& t, Oggetti o) {
        Tabella f;
        f.nCelle = t.nCelle();
        f.nEl = t.n();
        val lapidi = val::array();
        for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
            if (t.stato(i) == StatoPosto::lapide) {
                lapidi.call<void>("push", i);
            } else if (t.stato(i) == StatoPosto::pieno) {
                f.piene.push_back(Cella{i, {mostrata(t.valore(i))}});
            }
        }
        // Each record's probes, by the key's hash: the key held by the
        // table is the plain one, which no observer hears.
        for (const Cella& c : f.piene) {
            std::size_t k = 0;
            while (t.posto(c.nodi[0].d, k) != c.n) {
                k++;
            }
            f.piuLunga = std::max(f.piuLunga, k + 1);
            f.collisioni += k > 0 ? 1 : 0;
        }
        val v = o.js(f);
        metti(v, "lapidi", lapidi);
        return v;
    }

    // A step of the open table, on the table t, at line l.
    template <class E>
    static val passoAperto(Oggetti& o, const E& e, const Luogo& l, const val& t) {
        val v = o.js(e);
        metti(v, "tipo", val(std::string(e.tipo)));
        metti(v, "tabella", t);
        metti(v, "luogo", o.js(l));
        return v;
    }

    // Probe k, from 0, of d's walk for p, at slot i, which holds what c
    // says; on a pieno slot, whether its record is d's.
    val sonda(Oggetti& o, Perche p, const Dipendente& d, card k, int i, righe::Incontro c, bool uguali, const val& t) {
        val v = val::object();
        metti(v, "tipo", val(std::string("sonda")));
        metti(v, "perche", val(std::string(nome(p))));
        metti(v, "sonda", val(static_cast<double>(k + 1)));
        metti(v, "posto", val(static_cast<double>(i)));
        metti(v, "incontro", val(std::string(c == righe::Incontro::vuoto ? "vuoto" : c == righe::Incontro::lapide ? "lapide" : "pieno")));
        metti(v, "cercata", o.js(mostrata(d)));
        metti(v, "memorizzata", c == righe::Incontro::pieno ? o.js(mostrata(aperta->valore(i))) : val::null());
        metti(v, "uguali", val(uguali));
        metti(v, "nCelle", val(static_cast<double>(aperta->nCelle())));
        metti(v, "tabella", t);
        metti(v, "luogo", o.js(righe::sonda(p, c)));
        return v;
    }

    // The hash of d, then its probes as the operation for p walks them, up
    // to the first vuoto slot, a record equivalent to d, or m probes; the
    // steps go into a. The slot of the equivalent record, or 0.
    int cammina(Oggetti& o, val& a, Perche p, const Dipendente& d, const val& t) {
        ChiaveHash<Dipendente>& ch = chiavi[scelta].chiave;
        const card h = ch.hash(d);
        const card m = aperta->nCelle();
        Hash e{p, mostrata(d), chiavi[scelta].addendi(d.nome), 0, h, m, static_cast<int>(h % m + 1)};
        e.altri = d.nome.size() > addendiMostrati ? d.nome.size() - addendiMostrati : 0;
        a.call<void>("push", passoAperto(o, e, righe::hashAperto(p), t));
        for (card k = 0; k < m; k++) {
            const int i = aperta->sonda(h, k);
            const StatoPosto s = aperta->stato(i);
            if (s == StatoPosto::vuoto) {
                a.call<void>("push", sonda(o, p, d, k, i, righe::Incontro::vuoto, false, t));
                return 0;
            }
            const bool uguali = s == StatoPosto::pieno && ch.equivalenti(aperta->valore(i), d);
            a.call<void>("push", sonda(o, p, d, k, i, s == StatoPosto::pieno ? righe::Incontro::pieno : righe::Incontro::lapide, uguali, t));
            if (uguali) {
                return i;
            }
        }
        return 0;
    }

    // The slot that holds the record equivalent to d, found by its probes.
    int dove(const Dipendente& d) {
        for (card k = 0; k < aperta->nCelle(); k++) {
            const int i = aperta->posto(d, k);
            if (aperta->stato(i) == StatoPosto::pieno && chiavi[scelta].chiave.equivalenti(aperta->valore(i), d)) {
                return i;
            }
        }
        return 0;
    }

    val insAperta(Dipendente& d) {
        Oggetti o;
        val a = val::array();
        const val prima = tabella();
        const int uguale = cammina(o, a, Perche::ins, d, prima);
        const Inserimento r = aperta->ins(d);
        const val dopo = tabella();
        if (r == Inserimento::fatto) {
            const int i = dove(d);
            const Inserita e{0, i, 1, i != aperta->posto(d, 0)};
            a.call<void>("push", passoAperto(o, e, righe::inAperta(e), dopo));
        } else if (r == Inserimento::rifiutato) {
            const Rifiutata e{0, uguale, 1, mostrata(d)};
            a.call<void>("push", passoAperto(o, e, righe::inAperta(e), dopo));
        } else {
            val v = val::object();
            metti(v, "tipo", val(std::string("senzaPosto")));
            metti(v, "nCelle", val(static_cast<double>(aperta->nCelle())));
            metti(v, "cercata", o.js(mostrata(d)));
            metti(v, "tabella", dopo);
            metti(v, "luogo", o.js(righe::senzaPosto()));
            a.call<void>("push", v);
        }
        return a;
    }

    // cerca, or canc, on the open table, with its walk told.
    val cercaAperta(Dipendente& d, Perche p) {
        Oggetti o;
        val a = val::array();
        const val prima = tabella();
        const int i = cammina(o, a, p, d, prima);
        if (p == Perche::canc) {
            const Cancellata e{aperta->canc(d), i};
            a.call<void>("push", passoAperto(o, e, righe::inAperta(e), tabella()));
        } else {
            const bool trovato = aperta->cerca(d);
            const Ricerca e{true, trovato, i, trovato ? 1 : 0, mostrata(d)};
            a.call<void>("push", passoAperto(o, e, righe::inAperta(e), prima));
        }
        return a;
    }

    HashDipN somma;
    HashDipPolinomio polinomio;
    HashDipFnv1a fnv;
    const Chiave chiavi[3] = {{"somma", somma, addendiDiString2hash},
                              {"polinomio", polinomio, addendiDelPolinomio},
                              {"fnv1a", fnv, addendiDiFnv1a}};
    static constexpr const char* metodi[] = {"catene", "lineare", "quadratica", "doppia"};
    static constexpr Scansione scansioni[] = {Scansione::lineare, Scansione::quadratica, Scansione::doppia};
    std::size_t scelta = 0;
    std::size_t metodo = 0;
    ChiaveOsservata osservata;
    // The chained table; while the method is open, an unused one of one
    // cell, so that the observer always has a table to watch.
    std::unique_ptr<TabellaHash<Dipendente>> tab;
    std::unique_ptr<Osservatore> osservatore;
    std::unique_ptr<TabellaAperta<Dipendente>> aperta;
    card inserimenti = 0;
};

}  // namespace

EMSCRIPTEN_BINDINGS(schedario) {
    emscripten::function("esegui", &esegui);
    emscripten::function("rigaDi", &riga);
    emscripten::constant("celleDellaTabella", static_cast<int>(celleDellaTabella));
    emscripten::class_<Laboratorio>("Laboratorio")
        .constructor<int>()
        .class_property("celleMassime", &Laboratorio::celleMassime)
        .function("ins", &Laboratorio::ins)
        .function("cerca", &Laboratorio::cerca)
        .function("canc", &Laboratorio::canc)
        .function("svuota", &Laboratorio::svuota)
        .function("riempi", &Laboratorio::riempi)
        .function("ridimensiona", &Laboratorio::ridimensiona)
        .function("scegliChiave", &Laboratorio::scegliChiave)
        .function("scegliMetodo", &Laboratorio::scegliMetodo)
        .function("metodo", &Laboratorio::nomeDelMetodo)
        .function("chiave", &Laboratorio::chiave)
        .function("sotto", &Laboratorio::sotto)
        .function("tabella", &Laboratorio::tabella);
}
