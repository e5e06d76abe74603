// What a program of one's own meets when it uses the table:
// - how the cell count sets the cost of ins and cerca, for several key
//   counts, with a hash that spreads the keys well (std::hash);
// - how weak hashes (string2hash, and the examples' h*31+c) spread keys
//   over a power of two and over a prime number of cells;
// - a word counter (the table maps each word to an index into a vector of
//   counts) against std::unordered_map on the same words, and against the
//   same table updated by canc and ins.
// Every benchmark checks a checksum of its work, and fails if it is wrong.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Dipendente.h"
#include "contenitori.h"
#include "Dialogo.h"
#include "Nomi.h"

namespace {

// A name and what goes with it: a number, or an index into a vector.
struct Voce {
    std::string nome;
    int numero = 0;
};

// Keyed by name; the hash comes from H.
template <class H>
class ChiaveNome : public ChiaveHash<Voce> {
public:
    card hash(const Voce& v) override { return H()(v.nome); }
    bool equivalenti(const Voce& a, const Voce& b) override { return a.nome == b.nome; }
};

struct HashStd {
    card operator()(const std::string& s) const { return std::hash<std::string>()(s); }
};
struct HashString2hash {
    card operator()(const std::string& s) const { return string2hash(s); }
};
// The examples' hash (examples/rubrica.cpp).
struct Hash31 {
    card operator()(const std::string& s) const {
        card h = 0;
        for (const char c : s) {
            h = h * 31 + static_cast<unsigned char>(c);
        }
        return h;
    }
};

// The names numbered from 1, so that finding all of them sums to a known
// figure.
const std::vector<Voce>& voci(std::size_t n) {
    static std::unordered_map<std::size_t, std::vector<Voce>> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        std::vector<Voce> v;
        int k = 0;
        for (const std::string& s : nomi(n, 20261224)) {
            v.push_back(Voce{s, ++k});
        }
        it = cache.emplace(n, std::move(v)).first;
    }
    return it->second;
}

long long sommaNumeri(std::size_t n) { return static_cast<long long>(n) * static_cast<long long>(n + 1) / 2; }

// Stores every value of v in t, then times one search for each: a probe
// holding the name alone, filled in on a hit.
void cercaTutte(benchmark::State& state, TabellaHash<Voce>& t, const std::vector<Voce>& v) {
    for (Voce x : v) {
        t.ins(x);
    }
    for (auto _ : state) {
        long long somma = 0;
        for (const Voce& x : v) {
            Voce sonda{x.nome, 0};
            if (t.cerca(sonda)) {
                somma += sonda.numero;
            }
        }
        benchmark::DoNotOptimize(somma);
        if (somma != sommaNumeri(v.size())) {
            state.SkipWithError("wrong checksum");
        }
    }
}

// --- the cell count: N keys in N / load factor cells ---

// range(0) is N; range(1) is the load factor times 4, so that 1/4 fits.
card celle(const benchmark::State& state) {
    return std::max<card>(1, static_cast<card>(state.range(0) * 4 / state.range(1)));
}

void BM_Celle_ins(benchmark::State& state) {
    const std::vector<Voce>& v = voci(static_cast<std::size_t>(state.range(0)));
    std::vector<Voce> daInserire = v;
    ChiaveNome<HashStd> ch;
    for (auto _ : state) {
        TabellaHash<Voce> t(celle(state), ch);
        for (Voce& x : daInserire) {
            t.ins(x);
        }
        if (t.n() != v.size()) {
            state.SkipWithError("not every name was inserted");
        }
        benchmark::DoNotOptimize(t);
    }
    state.counters["celle"] = static_cast<double>(celle(state));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Celle_cerca(benchmark::State& state) {
    const std::vector<Voce>& v = voci(static_cast<std::size_t>(state.range(0)));
    ChiaveNome<HashStd> ch;
    TabellaHash<Voce> t(celle(state), ch);
    cercaTutte(state, t, v);
    state.counters["celle"] = static_cast<double>(celle(state));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void griglia(benchmark::internal::Benchmark* b) {
    b->ArgNames({"N", "carico4"});
    for (int n : {1000, 10000, 100000}) {
        for (int carico4 : {64, 16, 4, 1}) {  // load factors 16, 4, 1 and 1/4
            b->Args({n, carico4});
        }
    }
}

BENCHMARK(BM_Celle_ins)->Apply(griglia);
BENCHMARK(BM_Celle_cerca)->Apply(griglia);

// --- weak hashes over powers of two and primes ---

// range(0) picks the keys: 0, 10,000 realistic names; 1, the eight keys of
// one letter repeated 64 times, "aaa...a" to "hhh...h". range(1) is the
// cell count. The counters say how the keys spread: the cells used, and the
// longest chain. The time is one search for each key.
std::vector<Voce> chiavi(std::int64_t famiglia) {
    if (famiglia == 0) {
        return voci(10000);
    }
    std::vector<Voce> v;
    for (char c = 'a'; c <= 'h'; c++) {
        v.push_back(Voce{std::string(64, c), c - 'a' + 1});
    }
    return v;
}

template <class H>
void BM_Spargimento(benchmark::State& state) {
    const std::vector<Voce> v = chiavi(state.range(0));
    ChiaveNome<H> ch;
    TabellaHash<Voce> t(static_cast<card>(state.range(1)), ch);
    cercaTutte(state, t, v);
    int usate = 0;
    int piuLunga = 0;
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        int lunghezza = 0;
        for (const Nodo<Voce>* p = cellaDi(t, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
            lunghezza++;
        }
        usate += lunghezza > 0;
        piuLunga = std::max(piuLunga, lunghezza);
    }
    state.counters["chiavi"] = static_cast<double>(v.size());
    state.counters["usate"] = usate;
    state.counters["catena"] = piuLunga;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(v.size()));
}

void celleDeboli(benchmark::internal::Benchmark* b) {
    b->ArgNames({"chiavi", "celle"});
    for (int famiglia : {0, 1}) {
        for (int p : {1024, 1021, 4096, 4093, 65536, 65521}) {
            b->Args({famiglia, p});
        }
    }
}

BENCHMARK_TEMPLATE(BM_Spargimento, HashString2hash)->Apply(celleDeboli);
BENCHMARK_TEMPLATE(BM_Spargimento, Hash31)->Apply(celleDeboli);
BENCHMARK_TEMPLATE(BM_Spargimento, HashStd)->Apply(celleDeboli);

// --- a word counter ---

// The text of Nomi.h, and the cells of the table that counts its words.
constexpr card celleDelContatore = 32768;

const std::vector<std::string>& testo() { return parole(); }

// The number of distinct words of the text, counted once by std::set.
std::size_t distinte() {
    static const std::size_t n = std::set<std::string>(testo().begin(), testo().end()).size();
    return n;
}

// Every count adds up to the words of the text, one for each distinct word.
// prepara draws the text, and counts its distinct words, before any timing.
void prepara() { static_cast<void>(distinte()); }

void verifica(benchmark::State& state, std::size_t quante, long long totale) {
    if (quante != distinte() || totale != static_cast<long long>(testo().size())) {
        state.SkipWithError("wrong counts");
    }
}

// The table maps a word to an index into conteggi. ins either stores the
// probe, a new word with the next index, or refuses it and hands back the
// stored word with its index: one search a word.
void BM_Conta_tabella_indice(benchmark::State& state) {
    prepara();
    ChiaveNome<HashStd> ch;
    for (auto _ : state) {
        TabellaHash<Voce> t(celleDelContatore, ch);
        std::vector<long long> conteggi;
        for (const std::string& parola : testo()) {
            Voce sonda{parola, static_cast<int>(conteggi.size())};
            if (t.ins(sonda)) {
                conteggi.push_back(1);
            } else {
                conteggi[static_cast<std::size_t>(sonda.numero)]++;
            }
        }
        long long totale = 0;
        for (long long c : conteggi) {
            totale += c;
        }
        verifica(state, conteggi.size(), totale);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(testo().size()));
}

// The count stored in the table itself: a word seen before is found, taken
// out and put back with its count plus one.
void BM_Conta_tabella_canc_ins(benchmark::State& state) {
    prepara();
    ChiaveNome<HashStd> ch;
    for (auto _ : state) {
        TabellaHash<Voce> t(celleDelContatore, ch);
        for (const std::string& parola : testo()) {
            Voce sonda{parola, 0};
            if (t.cerca(sonda)) {
                t.canc(sonda);
            }
            sonda.numero++;
            t.ins(sonda);
        }
        long long totale = 0;
        for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
            for (const Nodo<Voce>* p = cellaDi(t, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
                totale += p->getValore().numero;
            }
        }
        verifica(state, static_cast<std::size_t>(t.n()), totale);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(testo().size()));
}

void BM_Conta_mappa(benchmark::State& state) {
    prepara();
    for (auto _ : state) {
        std::unordered_map<std::string, long long> m;
        for (const std::string& parola : testo()) {
            m[parola]++;
        }
        long long totale = 0;
        for (const auto& c : m) {
            totale += c.second;
        }
        verifica(state, m.size(), totale);
    }
    state.counters["distinte"] = static_cast<double>(distinte());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(testo().size()));
}

BENCHMARK(BM_Conta_tabella_indice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conta_tabella_canc_ins)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conta_mappa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
