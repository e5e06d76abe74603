// The names that the benchmarks store and look up.
#ifndef NOMI_H
#define NOMI_H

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

#endif
