// The names that the benchmarks store and look up, and the text whose
// words they count.
#ifndef NOMI_H
#define NOMI_H

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

// Distinct, realistic names of 4 to 12 letters, from a fixed seed.
inline std::vector<std::string> nomi(std::size_t quanti, std::uint32_t seme) {
    static const std::string consonanti = "bcdfglmnprstvz";
    static const std::string vocali = "aeiou";
    std::mt19937 gen(seme);
    std::uniform_int_distribution<int> lunghezza(4, 12);
    std::set<std::string> visti;
    std::vector<std::string> v;
    while (v.size() < quanti) {
        const int n = lunghezza(gen);
        // A capital consonant, then vowels and consonants in turn.
        std::string s(1, static_cast<char>(consonanti[gen() % consonanti.size()] - 'a' + 'A'));
        for (int k = 1; k < n; k++) {
            const std::string& da = (k % 2 == 0) ? consonanti : vocali;
            s += da[gen() % da.size()];
        }
        if (visti.insert(s).second) {
            v.push_back(s);
        }
    }
    return v;
}

// 500,000 words drawn from a vocabulary of 20,000 names in lower case, the
// k-th most frequent with a weight of 1/k, as in a text; fixed seed. Drawn
// once, at the first call.
constexpr std::size_t vocabolario = 20000;

inline const std::vector<std::string>& parole() {
    static const std::vector<std::string> testo = [] {
        std::vector<std::string> dizionario = nomi(vocabolario, 20261225);
        for (std::string& s : dizionario) {
            s[0] = static_cast<char>(s[0] - 'A' + 'a');
        }
        std::vector<double> pesi(vocabolario);
        for (std::size_t k = 0; k < vocabolario; k++) {
            pesi[k] = 1.0 / static_cast<double>(k + 1);
        }
        std::mt19937 gen(20261226);
        std::discrete_distribution<std::size_t> scegli(pesi.begin(), pesi.end());
        std::vector<std::string> t;
        for (int k = 0; k < 500000; k++) {
            t.push_back(dizionario[scegli(gen)]);
        }
        return t;
    }();
    return testo;
}

#endif
