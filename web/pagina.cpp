// The program as the web page runs it, compiled to WebAssembly: the same
// record, key, table and stages as the console program, told step by step
// by Cronaca.h, the laboratory of Laboratorio.h, and the quiz of Quiz.h.
// Embind hands the steps to JavaScript as plain objects, made through the
// fields that Schema.h lists.
//
// Names and output are bytes: a name reaches JavaScript decoded as UTF-8,
// a byte that is not UTF-8 shown as U+FFFD, and the output as a
// Uint8Array. Numbers that a JavaScript number cannot hold (codes, salaries
// and hashes) go as decimal strings.
#include "Dipendente.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "TabellaAperta.h"
#include "Dialogo.h"
#include "cronaca/Cronaca.h"
#include "laboratorio/Chiavi.h"
#include "laboratorio/Laboratorio.h"
#include "laboratorio/Costo.h"
#include "laboratorio/Quiz.h"
#include "cronaca/Passi.h"
#include "cronaca/Schema.h"
#include "cronaca/Righe.h"

using emscripten::val;

namespace {

val byte(const std::string& s) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

// The writer of Schema.h that makes JavaScript objects. Steps that share
// their picture of the table (Passi.h) share its object, since most steps
// change nothing in the table.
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
        if (ultima != &t) {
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

// The laboratory of Laboratorio.h, its steps and tables as JavaScript
// objects: each operation's steps, and each change's cells, whether it was
// made, the names the table leaves out and those that came back in, and,
// for a change of slots refused, the walk that found no room.
class LaboratorioNellaPagina {
public:
    static constexpr int celleMassime = Laboratorio::celleMassime;

    explicit LaboratorioNellaPagina(int n) : lab(n) {}

    val ins(const std::string& nome) { return js(lab.ins(nome).passi); }
    val cerca(const std::string& nome) { return js(lab.cerca(nome).passi); }
    val canc(const std::string& nome) { return js(lab.canc(nome).passi); }
    val svuota() { return js(lab.svuota().passi); }

    val riempi(const val& nomi) {
        std::vector<std::string> v;
        const int n = nomi["length"].as<int>();
        for (int k = 0; k < n; k++) {
            v.push_back(nomi[k].as<std::string>());
        }
        const Riempimento r = lab.riempi(v);
        val o = val::object();
        o.set("inseriti", r.inseriti);
        o.set("presenti", r.presenti);
        o.set("senzaPosto", r.senzaPosto);
        o.set("nonPresi", r.nonPresi);
        return o;
    }

    val ridimensiona(int n) { return cambio(lab.ridimensiona(n)); }
    val scegliChiave(const std::string& nome) { return cambio(lab.scegliChiave(nome)); }
    val scegliMetodo(const std::string& nome) { return cambio(lab.scegliMetodo(nome)); }
    std::string chiave() const { return lab.chiave(); }
    std::string metodo() const { return lab.nomeDelMetodo(); }
    bool accetta(const std::string& nome) const { return lab.accetta(nome); }
    val fuori() const { return nomi(lab.fuori()); }
    val tabella() { return Oggetti().js(lab.tabella()); }
    val sotto(const std::string& nome) { return Oggetti().js(lab.sotto(nome)); }

private:
    static val nomi(const std::vector<std::string>& v) {
        val a = val::array();
        for (const std::string& nome : v) {
            a.call<void>("push", val(comeUtf8(nome)));
        }
        return a;
    }

    static val cambio(const Cambio& c) {
        val o = val::object();
        o.set("nCelle", c.nCelle);
        o.set("fatto", c.fatto);
        o.set("fuori", nomi(c.fuori));
        o.set("rientrati", nomi(c.rientrati));
        val perche = val::array();
        for (const SenzaPosto& e : c.senzaPosto) {
            perche.call<void>("push", Oggetti().js(e));
        }
        o.set("senzaPosto", perche);
        return o;
    }

    Laboratorio lab;
};

// The cost of a search on the real tables, as costoDellaRicerca measures
// it: one object a point, {metodo, esito: "trovato" or "assente", alfa,
// misurate, attese}, attese null where there is no formula.
val costo() {
    val a = val::array();
    for (const PuntoDelCosto& p : costoDellaRicerca()) {
        val o = val::object();
        o.set("metodo", std::string(nome(p.metodo)));
        o.set("esito", p.trovato ? "trovato" : "assente");
        o.set("alfa", p.alfa);
        o.set("misurate", p.misurate);
        o.set("attese", p.conFormula ? val(p.attese) : val::null());
        a.call<void>("push", o);
    }
    return a;
}

// The formula's cost of a search by metodo at load factor alfa, for the
// figure's curves; null where there is none.
val costoAttesoDi(const std::string& metodo, bool trovato, double alfa) {
    Metodo m = Metodo::catene;
    double attese = 0;
    if (perNome(metodo, m) && alfa > 0 && alfa < 1 && costoAtteso(m, trovato, alfa, attese)) {
        return val(attese);
    }
    return val::null();
}

val interi(const std::vector<int>& v) {
    val a = val::array();
    for (const int x : v) {
        a.call<void>("push", x);
    }
    return a;
}

val js(const OperazioneDelQuiz& o) {
    val x = val::object();
    x.set("op", o.op);
    x.set("nome", comeUtf8(o.nome));
    x.set("hash", std::to_string(o.hash));
    x.set("cella", o.cella);
    x.set("esito", o.esito);
    x.set("fatta", o.fatta);
    return x;
}

// The round of the quiz drawn from seme, as Quiz.h works it out: one
// object a question, {tipo, metodo, chiave, m, prima, chiesta, k, posto,
// trovato, n, raggiunti, sonde, passi}, each operation {op, nome, hash,
// cella, esito, fatta}, the hashes as decimal strings, the steps as passi()'s.
val quiz(const std::string& seme) {
    val a = val::array();
    for (const DomandaDelQuiz& d : Quiz(seme).giro()) {
        val o = val::object();
        o.set("tipo", std::string(nome(d.tipo)));
        o.set("metodo", std::string(nome(d.metodo)));
        o.set("chiave", std::string(nome(d.chiave)));
        o.set("m", d.m);
        val prima = val::array();
        for (const OperazioneDelQuiz& op : d.prima) {
            prima.call<void>("push", js(op));
        }
        o.set("prima", prima);
        o.set("chiesta", js(d.chiesta));
        o.set("k", d.k);
        o.set("posto", d.posto);
        o.set("trovato", d.trovato);
        o.set("n", d.n);
        o.set("raggiunti", interi(d.raggiunti));
        o.set("sonde", interi(d.sonde));
        o.set("passi", js(d.passi));
        a.call<void>("push", o);
    }
    return a;
}

}  // namespace

EMSCRIPTEN_BINDINGS(schedario) {
    emscripten::function("esegui", &esegui);
    emscripten::function("rigaDi", &riga);
    emscripten::function("costo", &costo);
    emscripten::function("costoAtteso", &costoAttesoDi);
    emscripten::function("quiz", &quiz);
    emscripten::constant("domandePerGiro", Quiz::domandePerGiro);
    emscripten::constant("celleDellaTabella", static_cast<int>(celleDellaTabella));
    emscripten::constant("postiDelCosto", static_cast<int>(postiDelCosto));
    emscripten::constant("tavoleDelCosto", tavoleDelCosto);
    // TabellaAperta's rule: it rebuilds once the lapidi would be lapidiSu /
    // lapidiDi of the slots that the records leave.
    emscripten::constant("lapidiSu", static_cast<int>(TabellaAperta<Dipendente>::lapidiSu));
    emscripten::constant("lapidiDi", static_cast<int>(TabellaAperta<Dipendente>::lapidiDi));
    emscripten::class_<LaboratorioNellaPagina>("Laboratorio")
        .constructor<int>()
        .class_property("celleMassime", &LaboratorioNellaPagina::celleMassime)
        .function("ins", &LaboratorioNellaPagina::ins)
        .function("cerca", &LaboratorioNellaPagina::cerca)
        .function("canc", &LaboratorioNellaPagina::canc)
        .function("svuota", &LaboratorioNellaPagina::svuota)
        .function("riempi", &LaboratorioNellaPagina::riempi)
        .function("ridimensiona", &LaboratorioNellaPagina::ridimensiona)
        .function("scegliChiave", &LaboratorioNellaPagina::scegliChiave)
        .function("scegliMetodo", &LaboratorioNellaPagina::scegliMetodo)
        .function("metodo", &LaboratorioNellaPagina::metodo)
        .function("chiave", &LaboratorioNellaPagina::chiave)
        .function("accetta", &LaboratorioNellaPagina::accetta)
        .function("fuori", &LaboratorioNellaPagina::fuori)
        .function("sotto", &LaboratorioNellaPagina::sotto)
        .function("tabella", &LaboratorioNellaPagina::tabella);
}
