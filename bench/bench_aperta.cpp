// What TabellaAperta costs against what a user would pick instead,
// absl::flat_hash_map and std::unordered_map, each given reserve, built as a
// program of one's own builds it (bench/aperta/: the headers as installed,
// -O2 -DNDEBUG):
// - a million random 64-bit keys at a load of 0.5, each inserted, each
//   looked up in an order of its own, then a million keys absent;
// - a phone book of a million names, a number each, in the rule's slots by
//   lineare (riserva): inserted, each looked up, a million names absent;
// - 100,000 records in 111,109 slots, a load of 0.9, by doppia and by
//   lineare, then 300,000 steps that each insert a new key and remove the
//   oldest: time, and the probes of an operation over the last 30,000
//   steps, heard by an Ascolto, beside a miss among the same records with
//   no lapide;
// - 500,000 words counted by an update in place (trova);
// - the phone book and the words keyed by std::hash, which the reference's
//   examples take, and by absl::Hash, absl's own, which sets the table's
//   work apart from its hash's;
// - the most heap that each holds on the way, counted by this program's
//   operator new;
// - a search against the load, for each probing and for chaining, for
//   docs/contenitori.md's rule of the slot count;
// - the phone book with an Ascolto that counts its probes, beside the same
//   table unheard.
// Every benchmark checks a checksum of its work, and fails if it is wrong.
#include <benchmark/benchmark.h>

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <schedario/contenitori.h>

#include "Nomi.h"

// --- the heap, counted ---

// The bytes that operator new has handed out and not taken back, as the
// allocator counts them, and the most of them since picco was last set.
namespace {
std::size_t inUso = 0;
std::size_t picco = 0;

void* prendi(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    inUso += malloc_usable_size(p);
    picco = std::max(picco, inUso);
    return p;
}

void lascia(void* p) noexcept {
    if (p != nullptr) {
        inUso -= malloc_usable_size(p);
        std::free(p);
    }
}
}  // namespace

void* operator new(std::size_t n) { return prendi(n); }
void* operator new[](std::size_t n) { return prendi(n); }
void operator delete(void* p) noexcept { lascia(p); }
void operator delete[](void* p) noexcept { lascia(p); }
void operator delete(void* p, std::size_t /*n*/) noexcept { lascia(p); }
void operator delete[](void* p, std::size_t /*n*/) noexcept { lascia(p); }

namespace {

// The most heap held while it runs, above what was held when it began,
// per record.
class Picco {
public:
    Picco() : base(inUso) { picco = inUso; }
    double perRecord(std::size_t n) const { return static_cast<double>(picco - base) / static_cast<double>(n); }

private:
    std::size_t base;
};

// Hears nothing but each probe, which it counts.
template <class T>
struct ContaSonde {
    card sonde = 0;
    void hash(const T& /*v*/, card /*h*/) {}
    void visita(const Visita& /*v*/) { sonde++; }
    void messa(int /*i*/, card /*k*/) {}
    void ricostruita(card /*m*/) {}
    void spostata(int /*i*/, card /*k*/) {}
};

// 0 .. n-1 shuffled, from a fixed seed: the order of the lookups, not that
// of the insertions, which would let a map read its nodes in the order
// they were allocated.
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

// The sum of 0 .. n-1: the values of n keys, each its number from 0.
std::uint64_t sommaFinoA(std::size_t n) { return static_cast<std::uint64_t>(n) * (n - 1) / 2; }

// --- a million random keys at a load of 0.5 ---

constexpr std::size_t milione = 1000000;
constexpr card postiDelMilione = 2000003;

struct Coppia {
    std::uint64_t chiave;
    std::uint64_t valore;
};

class ChiaveCoppia final : public ChiaveHash<Coppia> {
public:
    card hash(const Coppia& c) override { return std::hash<std::uint64_t>()(c.chiave); }
    bool equivalenti(const Coppia& a, const Coppia& b) override { return a.chiave == b.chiave; }
};

// 2n distinct keys from a fixed seed: the first n stored, the others
// looked up and not found.
const std::vector<std::uint64_t>& numeri(std::size_t n) {
    static std::unordered_map<std::size_t, std::vector<std::uint64_t>> fatti;
    auto it = fatti.find(n);
    if (it == fatti.end()) {
        std::mt19937_64 gen(20270102);
        std::vector<std::uint64_t> v;
        absl::flat_hash_map<std::uint64_t, bool> visti;
        while (v.size() < 2 * n) {
            const std::uint64_t x = gen();
            if (visti.emplace(x, true).second) {
                v.push_back(x);
            }
        }
        it = fatti.emplace(n, std::move(v)).first;
    }
    return it->second;
}

// The work of each table, through the three calls that it is given: item
// i of n stored, with the value i, and item i sought, the n stored in a
// shuffled order, then n never stored, n to 2n - 1, the values found
// added up.
template <class Nuova, class Metti, class Trova>
void treFasi(benchmark::State& state, std::size_t n, Nuova nuova, Metti metti, Trova trova) {
    const std::vector<std::size_t>& o = ordine(n);
    for (auto _ : state) {
        const Picco p;
        auto t = nuova();
        for (std::size_t i = 0; i < n; i++) {
            metti(*t, i);
        }
        std::uint64_t somma = 0;
        std::uint64_t trovati = 0;
        for (std::size_t i = 0; i < n; i++) {
            trova(*t, o[i], somma, trovati);
        }
        for (std::size_t i = 0; i < n; i++) {
            trova(*t, n + i, somma, trovati);
        }
        if (somma != sommaFinoA(n) || trovati != n) {
            state.SkipWithError("wrong checksum");
        }
        state.counters["picco"] = p.perRecord(n);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(3 * n));
}

template <Scansione S>
void BM_Milione_aperta(benchmark::State& state) {
    ChiaveCoppia ch;
    typedef TabellaAperta<Coppia, Silenzio<Coppia>, ChiaveCoppia> Tabella;
    const std::vector<std::uint64_t>& k = numeri(milione);
    treFasi(
        state, milione, [&ch] { return std::unique_ptr<Tabella>(new Tabella(postiDelMilione, ch, S)); },
        [&state, &k](Tabella& t, std::size_t i) {
            if (!t.aggiungi(Coppia{k[i], i})) {
                state.SkipWithError("a key was not stored");
            }
        },
        [&k](Tabella& t, std::size_t i, std::uint64_t& somma, std::uint64_t& trovati) {
            if (const Coppia* c = t.trova(Coppia{k[i], 0})) {
                somma += c->valore;
                trovati++;
            }
        });
}

// A peer's map, given room for the million, through the same three phases
// as the tables: item i is key k[i].
template <class Mappa, class Chiavi>
void treFasiDellaMappa(benchmark::State& state, const Chiavi& k) {
    treFasi(
        state, milione,
        [] {
            std::unique_ptr<Mappa> m(new Mappa);
            m->reserve(milione);
            return m;
        },
        [&k](Mappa& m, std::size_t i) { m.emplace(k[i], i); },
        [&k](Mappa& m, std::size_t i, std::uint64_t& somma, std::uint64_t& trovati) {
            const auto it = m.find(k[i]);
            if (it != m.end()) {
                somma += it->second;
                trovati++;
            }
        });
}

void BM_Milione_absl(benchmark::State& state) { treFasiDellaMappa<absl::flat_hash_map<std::uint64_t, std::uint64_t>>(state, numeri(milione)); }
void BM_Milione_std(benchmark::State& state) { treFasiDellaMappa<std::unordered_map<std::uint64_t, std::uint64_t>>(state, numeri(milione)); }

BENCHMARK_TEMPLATE(BM_Milione_aperta, Scansione::lineare)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Milione_aperta, Scansione::doppia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Milione_absl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Milione_std)->Unit(benchmark::kMillisecond);

// --- the phone book ---

struct Voce {
    std::string nome;
    std::uint64_t numero;
};

// The hashes of a string: the standard library's, and absl's.
struct HashStd {
    card operator()(const std::string& s) const { return std::hash<std::string>()(s); }
};
struct HashAbsl {
    card operator()(const std::string& s) const { return absl::Hash<std::string>()(s); }
};

template <class H>
class ChiaveVoce final : public ChiaveHash<Voce> {
public:
    card hash(const Voce& v) override { return H()(v.nome); }
    bool equivalenti(const Voce& a, const Voce& b) override { return a.nome == b.nome; }
};

// 2n distinct names: the first n in the book, the others not.
const std::vector<std::string>& chiavi(std::size_t n) {
    static std::unordered_map<std::size_t, std::vector<std::string>> fatte;
    auto it = fatte.find(n);
    if (it == fatte.end()) {
        it = fatte.emplace(n, nomi(2 * n, 20270101)).first;
    }
    return it->second;
}

// The names as the table looks them up, by a Voce of the name alone, made
// once beforehand as the maps' strings are.
const std::vector<Voce>& cercate(std::size_t n) {
    static std::unordered_map<std::size_t, std::vector<Voce>> fatte;
    auto it = fatte.find(n);
    if (it == fatte.end()) {
        std::vector<Voce> v;
        for (const std::string& nome : chiavi(n)) {
            v.push_back(Voce{nome, 0});
        }
        it = fatte.emplace(n, std::move(v)).first;
    }
    return it->second;
}

// The book by S, keyed by H, its walks heard by Ascolto: nothing, by
// default.
template <Scansione S, class H, class Ascolto = Silenzio<Voce>>
void BM_Rubrica_aperta(benchmark::State& state) {
    ChiaveVoce<H> ch;
    typedef TabellaAperta<Voce, Ascolto, ChiaveVoce<H>> Tabella;
    const std::vector<Voce>& c = cercate(milione);
    const std::vector<std::string>& k = chiavi(milione);
    treFasi(
        state, milione,
        [&ch, &state] {
            std::unique_ptr<Tabella> t(new Tabella(1, ch, S));
            if (!t->riserva(milione)) {
                state.SkipWithError("no room for the book");
            }
            return t;
        },
        [&state, &k](Tabella& t, std::size_t i) {
            if (!t.aggiungi(Voce{k[i], i})) {
                state.SkipWithError("a name was not stored");
            }
        },
        [&c](Tabella& t, std::size_t i, std::uint64_t& somma, std::uint64_t& trovati) {
            if (const Voce* v = t.trova(c[i])) {
                somma += v->numero;
                trovati++;
            }
        });
}

void BM_Rubrica_absl(benchmark::State& state) { treFasiDellaMappa<absl::flat_hash_map<std::string, std::uint64_t>>(state, chiavi(milione)); }
void BM_Rubrica_std(benchmark::State& state) { treFasiDellaMappa<std::unordered_map<std::string, std::uint64_t>>(state, chiavi(milione)); }

BENCHMARK_TEMPLATE(BM_Rubrica_aperta, Scansione::lineare, HashStd)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Rubrica_aperta, Scansione::lineare, HashAbsl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rubrica_absl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rubrica_std)->Unit(benchmark::kMillisecond);

// The book by lineare with ContaSonde listening: what an Ascolto costs,
// where the table that nobody hears walks eight slots at a time.
void BM_Rubrica_ascoltata(benchmark::State& state) { BM_Rubrica_aperta<Scansione::lineare, HashStd, ContaSonde<Voce>>(state); }

BENCHMARK(BM_Rubrica_ascoltata)->Unit(benchmark::kMillisecond);

// --- keys that come and go ---

constexpr std::size_t dentro = 100000;
constexpr card postiDelRicambio = 111109;
constexpr std::size_t passiDelRicambio = 300000;
constexpr std::size_t ultimiPassi = 30000;

// dentro records, then passiDelRicambio steps that each insert the next
// key and remove the oldest, timed; the keys are numeri's, and those past
// the steps' are never stored.
template <class Nuova, class Metti, class Togli>
void ricambioDi(benchmark::State& state, Nuova nuova, Metti metti, Togli togli) {
    const std::vector<std::uint64_t>& k = numeri(dentro + passiDelRicambio);
    for (auto _ : state) {
        state.PauseTiming();
        const Picco p;
        auto t = nuova();
        for (std::size_t i = 0; i < dentro; i++) {
            metti(*t, k[i]);
        }
        state.ResumeTiming();
        std::size_t tolti = 0;
        for (std::size_t s = 0; s < passiDelRicambio; s++) {
            metti(*t, k[dentro + s]);
            tolti += togli(*t, k[s]) ? 1 : 0;
        }
        if (tolti != passiDelRicambio) {
            state.SkipWithError("a key did not come and go");
        }
        state.counters["picco"] = p.perRecord(dentro);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(passiDelRicambio));
}

// The probes of the open table's walks in the same steps, heard: of an
// operation (an insertion, a miss, or a removal) over the last ultimiPassi
// steps, of an insertion alone, and of a miss among the same records once
// ridimensiona has cleared their lapidi.
template <Scansione S>
void sondeDelRicambio(benchmark::State& state) {
    const std::vector<std::uint64_t>& k = numeri(dentro + passiDelRicambio);
    ChiaveCoppia ch;
    TabellaAperta<Coppia, ContaSonde<Coppia>, ChiaveCoppia> t(postiDelRicambio, ch, S);
    for (std::size_t i = 0; i < dentro; i++) {
        static_cast<void>(t.aggiungi(Coppia{k[i], 0}));
    }
    card operazioni = 0;
    card inserimenti = 0;
    for (std::size_t s = 0; s < passiDelRicambio; s++) {
        if (s == passiDelRicambio - ultimiPassi) {
            t.ascolto().sonde = 0;
        }
        const card prima = t.ascolto().sonde;
        static_cast<void>(t.aggiungi(Coppia{k[dentro + s], 0}));
        inserimenti += s >= passiDelRicambio - ultimiPassi ? t.ascolto().sonde - prima : 0;
        static_cast<void>(t.canc(Coppia{k[s], 0}));
    }
    operazioni = t.ascolto().sonde;
    if (!t.ridimensiona(postiDelRicambio)) {
        state.SkipWithError("the records did not fit again");
    }
    t.ascolto().sonde = 0;
    for (std::size_t i = 0; i < ultimiPassi; i++) {
        static_cast<void>(t.trova(Coppia{k[dentro + passiDelRicambio + i], 0}));
    }
    state.counters["sonde"] = static_cast<double>(operazioni) / (2 * ultimiPassi);
    state.counters["inserimento"] = static_cast<double>(inserimenti) / ultimiPassi;
    state.counters["senzaLapidi"] = static_cast<double>(t.ascolto().sonde) / ultimiPassi;
}

template <Scansione S>
void BM_Ricambio_aperta(benchmark::State& state) {
    sondeDelRicambio<S>(state);
    ChiaveCoppia ch;
    typedef TabellaAperta<Coppia, Silenzio<Coppia>, ChiaveCoppia> Tabella;
    ricambioDi(
        state, [&ch] { return std::unique_ptr<Tabella>(new Tabella(postiDelRicambio, ch, S)); },
        [&state](Tabella& t, std::uint64_t x) {
            if (!t.aggiungi(Coppia{x, 0})) {
                state.SkipWithError("a key was not stored");
            }
        },
        [](Tabella& t, std::uint64_t x) { return t.canc(Coppia{x, 0}); });
}

template <class Mappa>
void ricambioDellaMappa(benchmark::State& state) {
    ricambioDi(
        state,
        [] {
            std::unique_ptr<Mappa> m(new Mappa);
            m->reserve(dentro);
            return m;
        },
        [](Mappa& m, std::uint64_t x) { m.emplace(x, 0); }, [](Mappa& m, std::uint64_t x) { return m.erase(x) == 1; });
}

void BM_Ricambio_absl(benchmark::State& state) { ricambioDellaMappa<absl::flat_hash_map<std::uint64_t, std::uint64_t>>(state); }
void BM_Ricambio_std(benchmark::State& state) { ricambioDellaMappa<std::unordered_map<std::uint64_t, std::uint64_t>>(state); }

BENCHMARK_TEMPLATE(BM_Ricambio_aperta, Scansione::doppia)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ricambio_aperta, Scansione::lineare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ricambio_absl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ricambio_std)->Unit(benchmark::kMillisecond);

// --- the word count ---

struct Parola {
    std::string testo;
    std::uint64_t volte;
};

template <class H>
class ChiaveParola final : public ChiaveHash<Parola> {
public:
    card hash(const Parola& p) override { return H()(p.testo); }
    bool equivalenti(const Parola& a, const Parola& b) override { return a.testo == b.testo; }
};

// Each word of the text counted, with room for the vocabulary; the counts
// add up to the words, one for each distinct word.
template <class Nuova, class Conta, class Somma>
void paroleDi(benchmark::State& state, Nuova nuova, Conta conta, Somma somma) {
    const std::vector<std::string>& testo = parole();
    for (auto _ : state) {
        const Picco p;
        auto t = nuova();
        for (std::size_t i = 0; i < testo.size(); i++) {
            conta(*t, i);
        }
        std::uint64_t totale = 0;
        std::size_t distinte = 0;
        somma(*t, totale, distinte);
        if (totale != testo.size() || distinte == 0 || distinte > vocabolario) {
            state.SkipWithError("wrong counts");
        }
        state.counters["distinte"] = static_cast<double>(distinte);
        state.counters["picco"] = p.perRecord(distinte);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(testo.size()));
}

// Each word as the table looks it up, made once beforehand as the maps'
// strings are.
const std::vector<Parola>& paroleCercate() {
    static const std::vector<Parola> v = [] {
        std::vector<Parola> w;
        for (const std::string& s : parole()) {
            w.push_back(Parola{s, 0});
        }
        return w;
    }();
    return v;
}

// A word seen counts one more in place, found by one walk; a new one goes
// in with a count of 1. The words keyed by H.
template <class H>
void BM_Parole_aperta(benchmark::State& state) {
    ChiaveParola<H> ch;
    typedef TabellaAperta<Parola, Silenzio<Parola>, ChiaveParola<H>> Tabella;
    const std::vector<Parola>& c = paroleCercate();
    paroleDi(
        state,
        [&ch, &state] {
            std::unique_ptr<Tabella> t(new Tabella(1, ch, Scansione::lineare));
            if (!t->riserva(vocabolario)) {
                state.SkipWithError("no room for the words");
            }
            return t;
        },
        [&c, &state](Tabella& t, std::size_t i) {
            if (Parola* p = t.trova(c[i])) {
                p->volte++;
            } else if (!t.aggiungi(Parola{c[i].testo, 1})) {
                state.SkipWithError("a word was not stored");
            }
        },
        [](Tabella& t, std::uint64_t& totale, std::size_t& distinte) {
            for (const Parola& p : t) {
                totale += p.volte;
                distinte++;
            }
        });
}

template <class Mappa>
void paroleDellaMappa(benchmark::State& state) {
    const std::vector<std::string>& testo = parole();
    paroleDi(
        state,
        [] {
            std::unique_ptr<Mappa> m(new Mappa);
            m->reserve(vocabolario);
            return m;
        },
        [&testo](Mappa& m, std::size_t i) { m[testo[i]]++; },
        [](Mappa& m, std::uint64_t& totale, std::size_t& distinte) {
            for (const auto& p : m) {
                totale += p.second;
                distinte++;
            }
        });
}

void BM_Parole_absl(benchmark::State& state) { paroleDellaMappa<absl::flat_hash_map<std::string, std::uint64_t>>(state); }
void BM_Parole_std(benchmark::State& state) { paroleDellaMappa<std::unordered_map<std::string, std::uint64_t>>(state); }

BENCHMARK_TEMPLATE(BM_Parole_aperta, HashStd)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Parole_aperta, HashAbsl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parole_absl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parole_std)->Unit(benchmark::kMillisecond);

// --- a search against the load ---

constexpr card postiDelCarico = 100003;

// The names of a load of percento/100 in postiDelCarico slots or cells.
std::size_t chiaviDelCarico(long long percento) {
    return static_cast<std::size_t>(postiDelCarico * static_cast<card>(percento) / 100);
}

class ChiaveNome : public ChiaveHash<Voce> {
public:
    card hash(const Voce& v) override { return std::hash<std::string>()(v.nome); }
    bool equivalenti(const Voce& a, const Voce& b) override { return a.nome == b.nome; }
};

// The same key, counting its comparisons: the nodes that a chain's walk
// looks at.
class ChiaveContata : public ChiaveNome {
public:
    card confronti = 0;
    bool equivalenti(const Voce& a, const Voce& b) override {
        confronti++;
        return ChiaveNome::equivalenti(a, b);
    }
};

// Each of cercati sought in t, for as long as the benchmark runs, every
// value of numero 1: those found add up to atteso.
template <class Tabella>
void cercaOgniVolta(benchmark::State& state, Tabella& t, const std::vector<Voce>& cercati, std::uint64_t atteso) {
    for (auto _ : state) {
        std::uint64_t somma = 0;
        for (const Voce& c : cercati) {
            Voce v = c;
            if (t.cerca(v)) {
                somma += v.numero;
            }
        }
        if (somma != atteso) {
            state.SkipWithError("wrong checksum");
        }
    }
}

// A search for every name stored (trovato) or for as many names that are
// not (assente), each timed by cerca, which copies a hit back as the
// chained table's does; the counters: the slots or nodes that a search
// looks at, counted on the same table with an ear for them, and the load.
// The names that quadratica finds no room for are not stored, nor sought.
template <Scansione S>
void BM_Carico_aperta(benchmark::State& state) {
    const bool trovato = state.range(1) == 1;
    const std::size_t n = chiaviDelCarico(state.range(0));
    const std::vector<std::string>& k = chiavi(n);
    ChiaveNome ch;
    TabellaAperta<Voce> t(postiDelCarico, ch, S);
    TabellaAperta<Voce, ContaSonde<Voce>> contata(postiDelCarico, ch, S);
    std::vector<Voce> cercati;
    for (std::size_t i = 0; i < n; i++) {
        Voce v{k[i], 1};
        Voce w = v;
        if (t.ins(v) == Inserimento::fatto && contata.ins(w) == Inserimento::fatto) {
            cercati.push_back(Voce{k[trovato ? i : n + i], 0});
        }
    }
    contata.ascolto().sonde = 0;
    for (Voce v : cercati) {
        benchmark::DoNotOptimize(contata.cerca(v));
    }
    cercaOgniVolta(state, t, cercati, trovato ? cercati.size() : 0);
    state.counters["sonde"] = static_cast<double>(contata.ascolto().sonde) / static_cast<double>(cercati.size());
    state.counters["alfa"] = static_cast<double>(t.n()) / static_cast<double>(postiDelCarico);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(cercati.size()));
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
    std::vector<Voce> cercati;
    for (std::size_t i = 0; i < n; i++) {
        cercati.push_back(Voce{k[trovato ? i : n + i], 0});
    }
    ch.confronti = 0;
    for (Voce v : cercati) {
        benchmark::DoNotOptimize(t.cerca(v));
    }
    const card confronti = ch.confronti;
    cercaOgniVolta(state, t, cercati, trovato ? n : 0);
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

}  // namespace

BENCHMARK_MAIN();
