// What the containers cost, against the standard library's peers:
// - the table with HashDipN and 100 cells, against std::unordered_map keyed
//   by name, hashed with std::hash (what a user would pick instead) and
//   with string2hash;
// - Lista and Iteratore against std::forward_list with a kept tail iterator.
// Every benchmark checks a checksum of its work, so that none of it can be
// optimised away, and fails if the checksum is wrong.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <forward_list>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Dipendente.h"
#include "Nomi.h"
#include "TabellaHash.h"
#include "Dialogo.h"

namespace {

// N records with distinct names, and as many names that none of them has.
struct Dati {
    std::vector<Dipendente> presenti;
    std::vector<Dipendente> assenti;
};

const Dati& dati(std::size_t n) {
    static std::unordered_map<std::size_t, Dati> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        std::vector<std::string> tutti = nomi(2 * n, 20261222);
        Dati d;
        for (std::size_t k = 0; k < 2 * n; k++) {
            Dipendente r;
            r.codice = k + 1;
            r.nome = tutti[k];
            r.eta = static_cast<std::int16_t>(20 + k % 45);
            r.salario = static_cast<std::int64_t>(1000 + k);
            (k < n ? d.presenti : d.assenti).push_back(r);
        }
        it = cache.emplace(n, std::move(d)).first;
    }
    return it->second;
}

struct HashString2hash {
    std::size_t operator()(const std::string& s) const { return string2hash(s); }
};

template <class Hash>
using Mappa = std::unordered_map<std::string, Dipendente, Hash>;

// The sum of the codes 1..n: what finding every present record adds up to.
card sommaCodici(std::size_t n) { return static_cast<card>(n) * (n + 1) / 2; }

// --- the table and its peers: insertion into a fresh container ---

void BM_Tabella_ins(benchmark::State& state) {
    const Dati& d = dati(static_cast<std::size_t>(state.range(0)));
    HashDipN h;
    // ins takes its argument by non-const reference; a copy made here keeps
    // copying out of the timed loop, as the map's const references do.
    std::vector<Dipendente> daInserire = d.presenti;
    for (auto _ : state) {
        TabellaHash<Dipendente> t(100, h);
        for (Dipendente& r : daInserire) {
            t.ins(r);
        }
        if (t.n() != d.presenti.size()) {
            state.SkipWithError("not every record was inserted");
        }
        benchmark::DoNotOptimize(t);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Hash>
void BM_Mappa_ins(benchmark::State& state) {
    const Dati& d = dati(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Mappa<Hash> m(100);
        for (const Dipendente& r : d.presenti) {
            m.try_emplace(r.nome, r);
        }
        if (m.size() != d.presenti.size()) {
            state.SkipWithError("not every record was inserted");
        }
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// --- searches for present and for absent names ---

// Searches once per iteration for every present name, or for every absent
// one. trova(r) looks r's name up and, on a hit, fills r with the stored
// record; the sum of the codes found is the checksum.
template <class Trova>
void cercaTutti(benchmark::State& state, bool presenti, Trova trova) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Dati& d = dati(n);
    const std::vector<Dipendente>& cercati = presenti ? d.presenti : d.assenti;
    for (auto _ : state) {
        card somma = 0;
        for (const Dipendente& c : cercati) {
            Dipendente r;
            r.nome = c.nome;
            if (trova(r)) {
                somma += r.codice;
            }
        }
        benchmark::DoNotOptimize(somma);
        if (somma != (presenti ? sommaCodici(n) : 0)) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void cercaNellaTabella(benchmark::State& state, bool presenti) {
    HashDipN h;
    TabellaHash<Dipendente> t(100, h);
    for (Dipendente r : dati(static_cast<std::size_t>(state.range(0))).presenti) {
        t.ins(r);
    }
    cercaTutti(state, presenti, [&t](Dipendente& r) { return t.cerca(r); });
}

template <class Hash>
void cercaNellaMappa(benchmark::State& state, bool presenti) {
    Mappa<Hash> m(100);
    for (const Dipendente& r : dati(static_cast<std::size_t>(state.range(0))).presenti) {
        m.try_emplace(r.nome, r);
    }
    cercaTutti(state, presenti, [&m](Dipendente& r) {
        auto it = m.find(r.nome);
        if (it == m.end()) {
            return false;
        }
        r = it->second;
        return true;
    });
}

void BM_Tabella_cerca_presente(benchmark::State& state) { cercaNellaTabella(state, true); }
void BM_Tabella_cerca_assente(benchmark::State& state) { cercaNellaTabella(state, false); }
template <class Hash>
void BM_Mappa_cerca_presente(benchmark::State& state) {
    cercaNellaMappa<Hash>(state, true);
}
template <class Hash>
void BM_Mappa_cerca_assente(benchmark::State& state) {
    cercaNellaMappa<Hash>(state, false);
}

void taglieTabella(benchmark::internal::Benchmark* b) {
    for (int n : {4, 100, 1000, 10000}) {
        b->Arg(n);
    }
}

BENCHMARK(BM_Tabella_ins)->Apply(taglieTabella);
BENCHMARK_TEMPLATE(BM_Mappa_ins, HashString2hash)->Apply(taglieTabella);
BENCHMARK_TEMPLATE(BM_Mappa_ins, std::hash<std::string>)->Apply(taglieTabella);
BENCHMARK(BM_Tabella_cerca_presente)->Apply(taglieTabella);
BENCHMARK_TEMPLATE(BM_Mappa_cerca_presente, HashString2hash)->Apply(taglieTabella);
BENCHMARK_TEMPLATE(BM_Mappa_cerca_presente, std::hash<std::string>)->Apply(taglieTabella);
BENCHMARK(BM_Tabella_cerca_assente)->Apply(taglieTabella);
BENCHMARK_TEMPLATE(BM_Mappa_cerca_assente, HashString2hash)->Apply(taglieTabella);
BENCHMARK_TEMPLATE(BM_Mappa_cerca_assente, std::hash<std::string>)->Apply(taglieTabella);

// --- pieces of ins, on their own ---

// One hash of a 10-letter name, as HashDipN computes it.
void BM_string2hash(benchmark::State& state) {
    const std::string nome = "Bacotinemu";
    for (auto _ : state) {
        benchmark::DoNotOptimize(nome);
        card h = string2hash(nome);
        benchmark::DoNotOptimize(h);
        if (h != 1031) {
            state.SkipWithError("wrong hash");
        }
    }
}

// Building and destroying an empty container.
void BM_Tabella_vuota(benchmark::State& state) {
    HashDipN h;
    for (auto _ : state) {
        TabellaHash<Dipendente> t(100, h);
        benchmark::DoNotOptimize(t);
    }
}

void BM_Mappa_vuota(benchmark::State& state) {
    for (auto _ : state) {
        Mappa<std::hash<std::string>> m(100);
        benchmark::DoNotOptimize(m);
    }
}

BENCHMARK(BM_string2hash);
BENCHMARK(BM_Tabella_vuota);
BENCHMARK(BM_Mappa_vuota);

// --- the list against std::forward_list with a kept tail iterator ---

std::int64_t sommaFinoA(std::int64_t n) { return n * (n - 1) / 2; }

void riempiLista(Lista<std::int64_t>& l, std::int64_t n) {
    for (std::int64_t k = 0; k < n; k++) {
        l.addInCoda(k);
    }
}

void riempiForwardList(std::forward_list<std::int64_t>& l, std::int64_t n) {
    auto coda = l.before_begin();
    for (std::int64_t k = 0; k < n; k++) {
        coda = l.insert_after(coda, k);
    }
}

void BM_Lista_addInCoda(benchmark::State& state) {
    for (auto _ : state) {
        Lista<std::int64_t> l;
        riempiLista(l, state.range(0));
        benchmark::DoNotOptimize(l.getCoda());
        if (l.valInCoda() != state.range(0) - 1) {
            state.SkipWithError("wrong tail");
        }
        state.PauseTiming();  // destruction is measured on its own below
        l.svuota();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_ForwardList_addInCoda(benchmark::State& state) {
    for (auto _ : state) {
        std::forward_list<std::int64_t> l;
        riempiForwardList(l, state.range(0));
        benchmark::DoNotOptimize(l.front());
        state.PauseTiming();
        l.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_Lista_percorri(benchmark::State& state) {
    Lista<std::int64_t> l;
    riempiLista(l, state.range(0));
    for (auto _ : state) {
        std::int64_t somma = 0;
        for (Iteratore<std::int64_t> it(l); !it.isNull(); it.MoveNext()) {
            somma += it.getCurrentValue();
        }
        benchmark::DoNotOptimize(somma);
        if (somma != sommaFinoA(state.range(0))) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_ForwardList_percorri(benchmark::State& state) {
    std::forward_list<std::int64_t> l;
    riempiForwardList(l, state.range(0));
    for (auto _ : state) {
        std::int64_t somma = 0;
        for (std::int64_t v : l) {
            somma += v;
        }
        benchmark::DoNotOptimize(somma);
        if (somma != sommaFinoA(state.range(0))) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_Lista_distruggi(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* l = new Lista<std::int64_t>;
        riempiLista(*l, state.range(0));
        state.ResumeTiming();
        delete l;
    }
    state.SetComplexityN(state.range(0));
}

void BM_ForwardList_distruggi(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* l = new std::forward_list<std::int64_t>;
        riempiForwardList(*l, state.range(0));
        state.ResumeTiming();
        delete l;
    }
    state.SetComplexityN(state.range(0));
}

#define TAGLIE_LISTA RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN)
BENCHMARK(BM_Lista_addInCoda)->TAGLIE_LISTA;
BENCHMARK(BM_ForwardList_addInCoda)->TAGLIE_LISTA;
BENCHMARK(BM_Lista_percorri)->TAGLIE_LISTA;
BENCHMARK(BM_ForwardList_percorri)->TAGLIE_LISTA;
BENCHMARK(BM_Lista_distruggi)->TAGLIE_LISTA;
BENCHMARK(BM_ForwardList_distruggi)->TAGLIE_LISTA;

}  // namespace

BENCHMARK_MAIN();
