// The program as the web page runs it, compiled to WebAssembly: the same
// record, key, table and stages as the console program, told step by step
// by Cronaca.h, and a laboratory that works the same table and key with
// any names and any number of cells. Embind hands the steps to JavaScript
// as plain objects, each field of a step named as in Cronaca.h, beside a
// step's tipo, the name of its kind.
//
// Names and output are bytes: a name reaches JavaScript decoded as UTF-8,
// a byte that is not UTF-8 shown as U+FFFD, and the output as a
// Uint8Array. Numbers that a JavaScript number cannot hold (codes, salaries
// and hashes) go as decimal strings.
#include "Dipendente.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "Celle.h"
#include "Dialogo.h"
#include "Cronaca.h"

using emscripten::val;

namespace {

val byte(const std::string& s) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

// Whether s is well-formed UTF-8: no stray or missing continuation byte,
// no overlong form, no surrogate, nothing past U+10FFFF.
bool utf8(const std::string& s) {
    std::size_t k = 0;
    while (k < s.size()) {
        const auto b = static_cast<unsigned char>(s[k]);
        std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (n == 0 || k + n > s.size()) {
            return false;
        }
        for (std::size_t j = 1; j < n; j++) {
            if ((static_cast<unsigned char>(s[k + j]) & 0xC0) != 0x80) {
                return false;
            }
        }
        const auto c = static_cast<unsigned char>(s[k + 1 < s.size() ? k + 1 : k]);
        if ((b == 0xE0 && c < 0xA0) || (b == 0xED && c >= 0xA0) || (b == 0xF0 && c < 0x90) || (b == 0xF4 && c >= 0x90)) {
            return false;
        }
        k += n;
    }
    return true;
}

// Well-formed UTF-8 goes as it is; anything else through TextDecoder, which
// shows each byte that is not UTF-8 as U+FFFD.
val testo(const std::string& s) {
    if (utf8(s)) {
        return val(s);
    }
    static val decodificatore = val::global("TextDecoder").new_(std::string("utf-8"));
    return decodificatore.call<val>("decode", byte(s));
}

template <class N>
val decimale(N n) {
    return val(std::to_string(n));
}

const char* nome(Campo c) {
    switch (c) {
        case Campo::codice:
            return "codice";
        case Campo::nome:
            return "nome";
        case Campo::eta:
            return "eta";
        case Campo::salario:
            return "salario";
        default:
            return "cercato";
    }
}

const char* nome(Esito e) {
    return e == Esito::letto ? "letto" : e == Esito::fallito ? "fallito" : "saltato";
}

const char* nome(Causa c) {
    return c == Causa::testo ? "testo" : c == Causa::intervallo ? "intervallo" : c == Causa::fine ? "fine" : "";
}

const char* nome(Perche p) {
    switch (p) {
        case Perche::ins:
            return "ins";
        case Perche::cercaInIns:
            return "cercaInIns";
        case Perche::ricerca:
            return "ricerca";
        default:
            return "canc";
    }
}

template <class T, class F>
val elenco(const std::vector<T>& v, F f) {
    val a = val::array();
    for (const T& x : v) {
        a.call<void>("push", f(x));
    }
    return a;
}

val js(const Scheda& s) {
    val o = val::object();
    o.set("codice", decimale(s.d.codice));
    o.set("nome", testo(s.d.nome));
    o.set("byteDelNome", val(static_cast<double>(s.byteDelNome)));
    o.set("eta", val(static_cast<int>(s.d.eta)));
    o.set("salario", decimale(s.d.salario));
    return o;
}

val js(const Tabella& t) {
    val o = val::object();
    o.set("nCelle", val(static_cast<double>(t.nCelle)));
    o.set("nEl", val(static_cast<double>(t.nEl)));
    o.set("piene", elenco(t.piene, [](const Cella& c) {
              val x = val::object();
              x.set("n", val(c.n));
              x.set("nodi", elenco(c.nodi, [](const Scheda& s) { return js(s); }));
              return x;
          }));
    o.set("piuLunga", val(static_cast<double>(t.piuLunga)));
    o.set("collisioni", val(static_cast<double>(t.collisioni)));
    return o;
}

// Each kind of step sets its tipo and its own fields on o.
void campi(val& o, const Lettura& e) {
    o.set("tipo", std::string("lettura"));
    o.set("scheda", e.scheda);
    o.set("campo", std::string(nome(e.campo)));
    o.set("esito", std::string(nome(e.esito)));
    o.set("causa", std::string(nome(e.causa)));
    o.set("da", val(static_cast<double>(e.da)));
    o.set("a", val(static_cast<double>(e.a)));
    o.set("preso", testo(e.preso));
    o.set("valore", testo(e.valore));
    o.set("byteDelValore", val(static_cast<double>(e.byteDelValore)));
    o.set("resto", testo(e.resto));
    o.set("minimo", e.minimo);
    o.set("massimo", e.massimo);
    o.set("giro", e.giro);
}

void campi(val& o, const Offerta& e) {
    o.set("tipo", std::string("offerta"));
    o.set("scheda", e.scheda);
    o.set("d1", js(e.d1));
    o.set("codiceZero", e.codiceZero);
    o.set("giaFallita", e.giaFallita);
    o.set("ripresi", elenco(e.ripresi, [](Campo c) { return val(std::string(nome(c))); }));
}

void campi(val& o, const Hash& e) {
    o.set("tipo", std::string("hash"));
    o.set("perche", std::string(nome(e.perche)));
    o.set("nome", js(e.nome));
    o.set("addendi", elenco(e.addendi, [](const Addendo& a) {
              val x = val::object();
              x.set("byte", static_cast<int>(a.byte));
              x.set("valore", a.valore);
              x.set("piena", decimale(a.piena));
              x.set("giro", a.giro);
              x.set("somma", decimale(a.somma));
              x.set("ridotto", a.ridotto);
              return x;
          }));
    o.set("altri", val(static_cast<double>(e.altri)));
    o.set("hash", decimale(e.hash));
    o.set("nCelle", val(static_cast<double>(e.nCelle)));
    o.set("cella", e.cella);
}

void campi(val& o, const Confronto& e) {
    o.set("tipo", std::string("confronto"));
    o.set("perche", std::string(nome(e.perche)));
    o.set("cella", e.cella);
    o.set("posizione", e.posizione);
    o.set("memorizzata", js(e.memorizzata));
    o.set("cercata", js(e.cercata));
    o.set("uguali", e.uguali);
}

void campi(val& o, const Inserita& e) {
    o.set("tipo", std::string("inserita"));
    o.set("scheda", e.scheda);
    o.set("cella", e.cella);
    o.set("posizione", e.posizione);
    o.set("collisione", e.collisione);
}

void campi(val& o, const Rifiutata& e) {
    o.set("tipo", std::string("rifiutata"));
    o.set("scheda", e.scheda);
    o.set("cella", e.cella);
    o.set("posizione", e.posizione);
    o.set("ripresa", js(e.ripresa));
}

void campi(val& o, const Ricerca& e) {
    o.set("tipo", std::string("ricerca"));
    o.set("letta", e.letta);
    o.set("trovato", e.trovato);
    o.set("cella", e.cella);
    o.set("posizione", e.posizione);
    o.set("trovata", js(e.trovata));
}

void campi(val& o, const Cancellata& e) {
    o.set("tipo", std::string("cancellata"));
    o.set("tolta", e.tolta);
    o.set("cella", e.cella);
}

void campi(val& o, const Svuotata& /*e*/) { o.set("tipo", std::string("svuotata")); }

void campi(val& o, const Fine& /*e*/) { o.set("tipo", std::string("fine")); }

val js(const Passo& p, const val& tabella) {
    val o = val::object();
    std::visit([&o](const auto& e) { campi(o, e); }, p.evento);
    o.set("uscita", val(static_cast<double>(p.uscita)));
    o.set("letto", val(static_cast<double>(p.letto)));
    o.set("tabella", tabella);
    return o;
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

// The steps; a step whose table is the step before's shares its object,
// since most steps change nothing in the table.
val js(const std::vector<Passo>& passi) {
    val a = val::array();
    val tabella = val::undefined();
    for (std::size_t k = 0; k < passi.size(); k++) {
        if (k == 0 || !uguali(passi[k].tabella, passi[k - 1].tabella)) {
            tabella = js(passi[k].tabella);
        }
        val o = js(passi[k], tabella);
        a.call<void>("push", o);
    }
    return a;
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

// The laboratory: a TabellaHash<Dipendente> keyed by HashDipN, with from 1
// to 1,000 cells, and its four operations, each told as the dialogue's
// steps. A record holds its name, and its code counts the insertions.
class Laboratorio {
public:
    static constexpr int celleMassime = 1000;

    explicit Laboratorio(int n) : tab(celle(n), chiave), osservatore(tab) { chiave.osservatore = &osservatore; }

    val ins(const std::string& nome) {
        Dipendente d = record(nome);
        osservatore.perche = Perche::ins;
        const bool inserita = tab.ins(d);
        osservatore.rispostaDiIns(0, inserita, d);
        return passi();
    }

    val cerca(const std::string& nome) {
        Dipendente d = record(nome);
        osservatore.perche = Perche::ricerca;
        const bool trovato = tab.cerca(d);
        osservatore.aggiungi(osservatore.rispostaDiCerca(true, trovato, d));
        return passi();
    }

    val canc(const std::string& nome) {
        const Dipendente d = record(nome);
        osservatore.perche = Perche::canc;
        const bool tolta = tab.canc(d);
        osservatore.aggiungi(Cancellata{tolta, osservatore.ultimaCella()});
        return passi();
    }

    val svuota() {
        tab.svuota();
        osservatore.aggiungi(Svuotata{});
        return passi();
    }

    // Each name of nomi inserted, untold but for the table after them all:
    // how many went in.
    int riempi(const val& nomi) {
        Osservatore* prima = chiave.osservatore;
        chiave.osservatore = nullptr;
        int inseriti = 0;
        const int n = nomi["length"].as<int>();
        for (int k = 0; k < n; k++) {
            Dipendente d = record(nomi[k].as<std::string>());
            inseriti += tab.ins(d) ? 1 : 0;
        }
        chiave.osservatore = prima;
        return inseriti;
    }

    val tabella() const { return js(fotografa(tab)); }

private:
    static card celle(int n) { return static_cast<card>(n < 1 ? 1 : n > celleMassime ? celleMassime : n); }

    Dipendente record(const std::string& nome) {
        Dipendente d;
        d.codice = ++inserimenti;
        d.nome = nome;
        return d;
    }

    val passi() {
        val v = js(osservatore.passi);
        osservatore.passi.clear();
        osservatore.istanti.clear();
        return v;
    }

    ChiaveOsservata chiave;
    TabellaHash<Dipendente> tab;
    Osservatore osservatore;
    card inserimenti = 0;
};

}  // namespace

EMSCRIPTEN_BINDINGS(schedario) {
    emscripten::function("esegui", &esegui);
    emscripten::constant("celleDellaTabella", static_cast<int>(celleDellaTabella));
    emscripten::class_<Laboratorio>("Laboratorio")
        .constructor<int>()
        .class_property("celleMassime", &Laboratorio::celleMassime)
        .function("ins", &Laboratorio::ins)
        .function("cerca", &Laboratorio::cerca)
        .function("canc", &Laboratorio::canc)
        .function("svuota", &Laboratorio::svuota)
        .function("riempi", &Laboratorio::riempi)
        .function("tabella", &Laboratorio::tabella);
}
