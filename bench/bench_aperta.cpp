// What TabellaAperta costs against what a user would pick instead, each
// keyed by std::hash<std::string>:
// - a million string keys in twice as many slots (a load of 0.5), each
//   inserted and then looked up, against std::unordered_map given
//   reserve(N): time, and the heap that each holds once filled;
// - a phone book of 100,000 names, looked up a million times, half of the
//   names absent, against std::unordered_map given reserve(N);
// - 200,000 keys each inserted and at once removed again, in 10,007
//   slots, against std::unordered_set: what the rebuild that clears the
//   lapidi keeps cheap;
// - the cost of a search against the load, for each probing and for
//   chaining: time, and the slots or nodes that a search looks at, found
//   and not found, for docs/contenitori.md's rule of the slot count;
// - the table with an Ascolto that counts its probes, against the same
//   table unheard, whose Silenzio compiles away.
// Every benchmark checks a checksum of its work, and fails if it is wrong.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "contenitori.h"
#include "Nomi.h"

namespace {

struct Voce {
    std::string chiave;
    int valore = 0;
};

class ChiaveStd : public ChiaveHash<Voce> {
public:
    card hash(const Voce& v) override { return std::hash<std::string>()(v.chiave); }
    bool equivalenti(const Voce& a, const Voce& b) override { return a.chiave == b.chiave; }
};

// The same key, counting its comparisons: the nodes that a chain's walk
// looks at.
class ChiaveContata : public ChiaveStd {
public:
    card confronti = 0;
    bool equivalenti(const Voce& a, const Voce& b) override {
        confronti++;
        return ChiaveStd::equivalenti(a, b);
    }
};

// Hears nothing but each probe, which it counts: the slots that a walk
// looks at.
struct ContaSonde {
    card sonde = 0;
    void hash(const Voce& /*v*/, card /*h*/) {}
    void visita(const Visita& /*v*/) { sonde++; }
    void messa(int /*i*/, card /*k*/) {}
    void ricostruita(card /*m*/) {}
    void spostata(int /*i*/, card /*k*/) {}
};

// 2n distinct names from a fixed seed: the first n stored, the others
// looked up and not found.
const std::vector<std::string>& chiavi(std::size_t n) {
    static std::unordered_map<std::size_t, std::vector<std::string>> fatte;
    auto it = fatte.find(n);
    if (it == fatte.end()) {
        it = fatte.emplace(n, nomi(2 * n, 20270101)).first;
    }
    return it->second;
}

// 0 .. n-1 shuffled, from a fixed seed: the order of the lookups. Lookups
// come in an order of their own, not in the order the keys went in, which
// would let a map read its nodes, allocated one after another, one after
// another.
const std::vector<std::size_t>& ordine(std::size_t n) {
    static std::unordered_map<std::size_t, std::vector<std::size_t>> fatti;
    auto it = fatti.find(n);
    if (it == fatti.end()) {
        std::vector<std::size_t> o(n);
        for (std::size_t i = 0; i < n; i++) {
            o[i] = i;
        }
        std::mt19937 gen(20270101);
        std::shuffle(o.begin(), o.end(), gen);
        it = fatti.emplace(n, std::move(o)).first;
    }
    return it->second;
}

// The sum of 1..n: the values of n keys, each its number from 1.
long long sommaFinoA(std::size_t n) { return static_cast<long long>(n) * static_cast<long long>(n + 1) / 2; }

// The heap in use, from the allocator's own count: the chunks handed out
// and the blocks mapped on their own, overheads included.
long long heapInUso() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

// --- a million keys at a load of 0.5 ---

constexpr std::size_t milione = 1000000;
constexpr card postiDelMilione = 2000003;

// Inserts the n keys, then finds each, in the order of the lookups; the
// values found add up to the checksum.
template <Scansione S>
void BM_Aperta_milione(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(milione);
    const std::vector<std::size_t>& o = ordine(milione);
    ChiaveStd ch;
    for (auto _ : state) {
        TabellaAperta<Voce> t(postiDelMilione, ch, S);
        for (std::size_t i = 0; i < milione; i++) {
            Voce v{k[i], static_cast<int>(i + 1)};
            if (t.ins(v) != Inserimento::fatto) {
                state.SkipWithError("a key was not stored");
            }
        }
        long long somma = 0;
        for (std::size_t i = 0; i < milione; i++) {
            Voce v{k[o[i]], 0};
            if (t.cerca(v)) {
                somma += v.valore;
            }
        }
        if (somma != sommaFinoA(milione)) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(milione));
}

void BM_Mappa_milione(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(milione);
    const std::vector<std::size_t>& o = ordine(milione);
    for (auto _ : state) {
        std::unordered_map<std::string, int> m;
        m.reserve(milione);
        for (std::size_t i = 0; i < milione; i++) {
            m.emplace(k[i], static_cast<int>(i + 1));
        }
        long long somma = 0;
        for (std::size_t i = 0; i < milione; i++) {
            const auto it = m.find(k[o[i]]);
            if (it != m.end()) {
                somma += it->second;
            }
        }
        if (somma != sommaFinoA(milione)) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(milione));
}

BENCHMARK_TEMPLATE(BM_Aperta_milione, Scansione::lineare)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Aperta_milione, Scansione::doppia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mappa_milione)->Unit(benchmark::kMillisecond);

// The heap that each holds once the million keys are in: the table's two
// arrays, the map's buckets and nodes. Neither grows after it is built,
// given its size, so this is the peak too. The counter byte is per key.
void BM_Memoria_aperta(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(milione);
    ChiaveStd ch;
    for (auto _ : state) {
        const long long prima = heapInUso();
        TabellaAperta<Voce> t(postiDelMilione, ch, Scansione::lineare);
        for (std::size_t i = 0; i < milione; i++) {
            Voce v{k[i], 1};
            if (t.ins(v) != Inserimento::fatto) {
                state.SkipWithError("a key was not stored");
            }
        }
        state.counters["byte"] = static_cast<double>(heapInUso() - prima) / milione;
    }
}

void BM_Memoria_mappa(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(milione);
    for (auto _ : state) {
        const long long prima = heapInUso();
        std::unordered_map<std::string, int> m;
        m.reserve(milione);
        for (std::size_t i = 0; i < milione; i++) {
            m.emplace(k[i], 1);
        }
        if (m.size() != milione) {
            state.SkipWithError("a key was not stored");
        }
        state.counters["byte"] = static_cast<double>(heapInUso() - prima) / milione;
    }
}

BENCHMARK(BM_Memoria_aperta)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Memoria_mappa)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- the phone book ---

constexpr std::size_t voci = 100000;
constexpr std::size_t ricerche = 1000000;

// A million lookups, in turn a name of the book and a name that is not,
// in the order of the lookups.
template <class Trova>
void cercaNellaRubrica(benchmark::State& state, Trova trova) {
    const std::vector<std::string>& k = chiavi(voci);
    const std::vector<std::size_t>& o = ordine(voci);
    for (auto _ : state) {
        long long trovate = 0;
        for (std::size_t r = 0; r < ricerche; r++) {
            const std::size_t i = o[(r / 2) % voci];
            trovate += trova(k[r % 2 == 0 ? i : voci + i]) ? 1 : 0;
        }
        if (trovate != static_cast<long long>(ricerche / 2)) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(ricerche));
}

// The phone book by S, its walks heard by Ascolto: nothing, by default.
template <Scansione S, class Ascolto = Silenzio<Voce>>
void BM_Rubrica_aperta(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(voci);
    ChiaveStd ch;
    TabellaAperta<Voce, Ascolto> t(2 * voci + 3, ch, S);
    for (std::size_t i = 0; i < voci; i++) {
        Voce v{k[i], static_cast<int>(i)};
        if (t.ins(v) != Inserimento::fatto) {
            state.SkipWithError("a name was not stored");
        }
    }
    cercaNellaRubrica(state, [&t](const std::string& nome) {
        Voce v{nome, 0};
        return t.cerca(v);
    });
    // What the Ascolto heard is kept, so that its work is not left out.
    benchmark::DoNotOptimize(t.ascolto());
}

void BM_Rubrica_mappa(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(voci);
    std::unordered_map<std::string, int> m;
    m.reserve(voci);
    for (std::size_t i = 0; i < voci; i++) {
        m.emplace(k[i], static_cast<int>(i));
    }
    cercaNellaRubrica(state, [&m](const std::string& nome) { return m.find(nome) != m.end(); });
}

BENCHMARK_TEMPLATE(BM_Rubrica_aperta, Scansione::lineare)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Rubrica_aperta, Scansione::doppia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rubrica_mappa)->Unit(benchmark::kMillisecond);

// --- keys that come and go ---

constexpr std::size_t vaEVieni = 200000;
constexpr card postiDelVaEVieni = 10007;

template <Scansione S>
void BM_VaEVieni_aperta(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(vaEVieni);
    ChiaveStd ch;
    for (auto _ : state) {
        TabellaAperta<Voce> t(postiDelVaEVieni, ch, S);
        std::size_t tolte = 0;
        for (std::size_t i = 0; i < vaEVieni; i++) {
            Voce v{k[i], 0};
            if (t.ins(v) == Inserimento::fatto && t.canc(v)) {
                tolte++;
            }
        }
        if (tolte != vaEVieni || t.n() != 0) {
            state.SkipWithError("a key did not come and go");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(vaEVieni));
}

void BM_VaEVieni_insieme(benchmark::State& state) {
    const std::vector<std::string>& k = chiavi(vaEVieni);
    for (auto _ : state) {
        std::unordered_set<std::string> s(postiDelVaEVieni);
        std::size_t tolte = 0;
        for (std::size_t i = 0; i < vaEVieni; i++) {
            if (s.insert(k[i]).second) {
                tolte += s.erase(k[i]);
            }
        }
        if (tolte != vaEVieni || !s.empty()) {
            state.SkipWithError("a key did not come and go");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(vaEVieni));
}

BENCHMARK_TEMPLATE(BM_VaEVieni_aperta, Scansione::lineare)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VaEVieni_aperta, Scansione::doppia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaEVieni_insieme)->Unit(benchmark::kMillisecond);

// --- a search against the load ---

constexpr card postiDelCarico = 100003;

// The keys of a load of percento/100 in postiDelCarico slots or cells.
std::size_t chiaviDelCarico(long long percento) {
    return static_cast<std::size_t>(postiDelCarico * static_cast<card>(percento) / 100);
}

// A search for every key stored (trovato) or for as many keys that are not
// (assente), each timed; the counters: the slots or nodes that a search
// looks at, counted on the same table with an ear for them, and the load.
// The keys that quadratica finds no room for are not stored, nor sought.
template <Scansione S>
void BM_Carico_aperta(benchmark::State& state) {
    const bool trovato = state.range(1) == 1;
    const std::size_t n = chiaviDelCarico(state.range(0));
    const std::vector<std::string>& k = chiavi(n);
    ChiaveStd ch;
    TabellaAperta<Voce> t(postiDelCarico, ch, S);
    TabellaAperta<Voce, ContaSonde> contata(postiDelCarico, ch, S);
    std::vector<Voce> cercate;
    for (std::size_t i = 0; i < n; i++) {
        Voce v{k[i], 1};
        Voce w = v;
        if (t.ins(v) == Inserimento::fatto && contata.ins(w) == Inserimento::fatto) {
            cercate.push_back(Voce{k[trovato ? i : n + i], 0});
        }
    }
    contata.ascolto().sonde = 0;
    for (Voce v : cercate) {
        benchmark::DoNotOptimize(contata.cerca(v));
    }
    for (auto _ : state) {
        long long somma = 0;
        for (const Voce& c : cercate) {
            Voce v = c;
            if (t.cerca(v)) {
                somma += v.valore;
            }
        }
        if (somma != (trovato ? static_cast<long long>(cercate.size()) : 0)) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.counters["sonde"] = static_cast<double>(contata.ascolto().sonde) / static_cast<double>(cercate.size());
    state.counters["alfa"] = static_cast<double>(t.n()) / static_cast<double>(postiDelCarico);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(cercate.size()));
}

void BM_Carico_catene(benchmark::State& state) {
    const bool trovato = state.range(1) == 1;
    const std::size_t n = chiaviDelCarico(state.range(0));
    const std::vector<std::string>& k = chiavi(n);
    ChiaveContata ch;
    TabellaHash<Voce> t(postiDelCarico, ch);
    for (std::size_t i = 0; i < n; i++) {
        Voce v{k[i], 1};
        t.ins(v);
    }
    std::vector<Voce> cercate;
    for (std::size_t i = 0; i < n; i++) {
        cercate.push_back(Voce{k[trovato ? i : n + i], 0});
    }
    ch.confronti = 0;
    for (Voce v : cercate) {
        benchmark::DoNotOptimize(t.cerca(v));
    }
    const card confronti = ch.confronti;
    for (auto _ : state) {
        long long somma = 0;
        for (const Voce& c : cercate) {
            Voce v = c;
            if (t.cerca(v)) {
                somma += v.valore;
            }
        }
        if (somma != (trovato ? static_cast<long long>(n) : 0)) {
            state.SkipWithError("wrong checksum");
        }
    }
    state.counters["sonde"] = static_cast<double>(confronti) / static_cast<double>(n);
    state.counters["alfa"] = static_cast<double>(t.n()) / static_cast<double>(postiDelCarico);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(n));
}

// Loads of 10 % to 95 %, a search that finds (1) and one that does not (0).
void carichi(benchmark::internal::Benchmark* b) {
    for (const long long percento : {10, 25, 50, 70, 80, 90, 95}) {
        for (const long long trovato : {1, 0}) {
            b->Args({percento, trovato});
        }
    }
}

BENCHMARK_TEMPLATE(BM_Carico_aperta, Scansione::lineare)->Apply(carichi);
BENCHMARK_TEMPLATE(BM_Carico_aperta, Scansione::quadratica)->Apply(carichi);
BENCHMARK_TEMPLATE(BM_Carico_aperta, Scansione::doppia)->Apply(carichi);
BENCHMARK(BM_Carico_catene)->Apply(carichi);

// --- heard, and unheard ---

// A million lookups, half of them absent, in the phone book by lineare,
// with ContaSonde listening: beside BM_Rubrica_aperta<lineare>, what an
// Ascolto costs, and that Silenzio costs nothing.
void BM_Rubrica_ascoltata(benchmark::State& state) { BM_Rubrica_aperta<Scansione::lineare, ContaSonde>(state); }

BENCHMARK(BM_Rubrica_ascoltata)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
