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

// The laboratory: a TabellaHash<Dipendente> keyed by HashDipN, with from 1
// to 1,000 cells, and its four operations, each told as the dialogue's
// steps. A record holds its name, and its code counts the insertions. The
// number of cells can change, and the key, HashDipN, HashDipPolinomio or
// HashDipFnv1a: a new table then takes the place of the old one, and the
// records go into it again.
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
        osservatore->per(Perche::ins);
        const bool inserita = tab->ins(d);
        osservatore->rispostaDiIns(0, inserita, d);
        return passi();
    }

    val cerca(const std::string& nome) {
        Dipendente d = record(nome);
        osservatore->per(Perche::ricerca);
        const bool trovato = tab->cerca(d);
        osservatore->aggiungi(osservatore->rispostaDiCerca(true, trovato, d));
        return passi();
    }

    val canc(const std::string& nome) {
        const Dipendente d = record(nome);
        osservatore->per(Perche::canc);
        const bool tolta = tab->canc(d);
        osservatore->aggiungi(Cancellata{tolta, osservatore->ultimaCella()});
        return passi();
    }

    val svuota() {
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
            inseriti += tab->ins(d) ? 1 : 0;
        }
        osservata.osservataDa(osservatore.get());
        return inseriti;
    }

    // A table of n cells in place of this one, holding the same records,
    // codes and all, each inserted again, untold, in the order in which
    // they went in; how many cells the new table has.
    int ridimensiona(int n) { return riporta(n, scelta); }

    // The key named nome, "somma", "polinomio" or "fnv1a", in place of this
    // one, with the same cells and records, as ridimensiona does; false,
    // with nothing changed, for another name.
    bool scegliChiave(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                riporta(static_cast<int>(tab->nCelle()), k);
                return true;
            }
        }
        return false;
    }

    std::string chiave() const { return chiavi[scelta].nome; }

    // The table that the same records would make under the key named nome,
    // with as many cells, as ridimensiona fills it; this one's, for a name
    // that is no key.
    val sotto(const std::string& nome) const {
        for (const Chiave& c : chiavi) {
            if (nome == c.nome) {
                TabellaHash<Dipendente> t(tab->nCelle(), c.chiave);
                copia(*tab, t);
                return Oggetti().js(fotografa(t));
            }
        }
        return tabella();
    }

    val tabella() const {
        Oggetti o;
        return o.js(fotografa(*tab));
    }

private:
    // A key that the laboratory offers: its name, and its arithmetic's rows.
    struct Chiave {
        const char* nome;
        ChiaveHash<Dipendente>& chiave;
        Osservatore::Addendi addendi;
    };

    static card celle(int n) { return static_cast<card>(n < 1 ? 1 : n > celleMassime ? celleMassime : n); }

    // The records in a table of n cells keyed by key k.
    int riporta(int n, std::size_t k) {
        scelta = k;
        const std::unique_ptr<TabellaHash<Dipendente>> vecchia = nuovaTabella(n);
        osservata.osservataDa(nullptr);
        copia(*vecchia, *tab);
        osservata.osservataDa(osservatore.get());
        return static_cast<int>(tab->nCelle());
    }

    // Each record of da inserted into a, in the order in which they went
    // in. A chain holds its records in that order already, their codes
    // rising, so the chains are merged: each time, the head with the
    // lowest code goes next.
    static void copia(const TabellaHash<Dipendente>& da, TabellaHash<Dipendente>& a) {
        std::vector<const Nodo<Dipendente>*> teste;
        std::vector<card> codici;
        for (int i = 1; i <= static_cast<int>(da.nCelle()); i++) {
            teste.push_back(cellaDi(da, i).getTesta());
            codici.push_back(teste.back() != nullptr ? teste.back()->getValore().codice : nessuno);
        }
        for (;;) {
            const std::size_t k = static_cast<std::size_t>(std::min_element(codici.begin(), codici.end()) - codici.begin());
            if (codici[k] == nessuno) {
                break;
            }
            Dipendente d = teste[k]->getValore();
            a.ins(d);
            teste[k] = teste[k]->getNextNodo();
            codici[k] = teste[k] != nullptr ? teste[k]->getValore().codice : nessuno;
        }
    }

    // A code above every record's: a chain walked to its end.
    static constexpr card nessuno = ~card{0};

    // An empty table of n cells under the key chosen, and its observer,
    // told by the key; the old observer goes, and the old table comes
    // back, to go when its caller is done with it.
    std::unique_ptr<TabellaHash<Dipendente>> nuovaTabella(int n) {
        osservata.osservataDa(nullptr);
        osservatore.reset();
        osservata.osserva(chiavi[scelta].chiave);
        std::unique_ptr<TabellaHash<Dipendente>> vecchia = std::exchange(tab, std::make_unique<TabellaHash<Dipendente>>(celle(n), osservata));
        osservatore = std::make_unique<Osservatore>(*tab, chiavi[scelta].addendi);
        osservata.osservataDa(osservatore.get());
        return vecchia;
    }

    Dipendente record(const std::string& nome) {
        Dipendente d;
        d.codice = ++inserimenti;
        d.nome = nome;
        return d;
    }

    val passi() { return js(osservatore->prendi().passi); }

    HashDipN somma;
    HashDipPolinomio polinomio;
    HashDipFnv1a fnv;
    const Chiave chiavi[3] = {{"somma", somma, addendiDiString2hash},
                              {"polinomio", polinomio, addendiDelPolinomio},
                              {"fnv1a", fnv, addendiDiFnv1a}};
    std::size_t scelta = 0;
    ChiaveOsservata osservata;
    std::unique_ptr<TabellaHash<Dipendente>> tab;
    std::unique_ptr<Osservatore> osservatore;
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
        .function("chiave", &Laboratorio::chiave)
        .function("sotto", &Laboratorio::sotto)
        .function("tabella", &Laboratorio::tabella);
}
