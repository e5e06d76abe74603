// The program's dialogue, shared by the console program, the web page and
// the drawing tool: the name hash, the name key, and the two stages that
// main runs on objects it creates itself.
#ifndef DIALOGO_H
#define DIALOGO_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <utility>

#include "TabellaHash.h"

// The modulus of string2hash: the largest 64-bit signed value.
constexpr card nMax = static_cast<card>(std::numeric_limits<std::int64_t>::max());

// One step of string2hash: C, below nMax, plus the byte b taken as a signed
// 8-bit number, reduced modulo nMax, without a division.
// - A byte from 0 to 0x7F adds to C; the sum is below 2 nMax, so its
//   remainder takes one subtraction at most.
// - A byte from 0x80 counts as -d, for d from 1 to 128. When C >= d, the
//   unsigned sum wraps round to C - d. Otherwise it stands at 2^64 - d + C,
//   which is 2 nMax + 2 + C - d, and its remainder is 2 + C - d, or that
//   plus nMax when it is negative.
inline card passoDelHash(card C, unsigned char b) {
    if (b < 0x80) {
        C += b;
        return C >= nMax ? C - nMax : C;
    }
    const card d = 256u - b;
    if (C >= d) {
        return C - d;
    }
    return C + 2 >= d ? C + 2 - d : C + 2 + nMax - d;
}

// The sum of the eight bytes of w, all below 0x80: first four sums of two
// bytes, each below 0x100, in the four 16-bit lanes, then the four lanes
// added into the top lane by one multiplication, with no carry between
// lanes since the total is below 0x400.
inline card sommaDellaParola(std::uint64_t w) {
    const std::uint64_t pari = 0x00FF00FF00FF00FFu;
    w = (w & pari) + ((w >> 8) & pari);
    return (w * 0x0001000100010001u) >> 48;
}

// string2hash of s, read where it stands.
//
// Bytes below 0x80 only add, so for a run of them the remainder at every
// step comes to the remainder of the run's sum, taken once. The string
// goes by words of eight bytes: a word with no high byte is summed at
// once, any other one byte by byte, and so are the last bytes.
inline card sommaDeiByte(const std::string& s) {
    const std::size_t n = s.size();
    card C = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, s.data() + i, 8);
        if ((w & 0x8080808080808080u) == 0) {
            // At most 8 * 127 added to a value below nMax: below 2 nMax.
            C += sommaDellaParola(w);
            if (C >= nMax) {
                C -= nMax;
            }
        } else {
            for (std::size_t k = i; k < i + 8; k++) {
                C = passoDelHash(C, static_cast<unsigned char>(s[k]));
            }
        }
    }
    for (; i < n; i++) {
        C = passoDelHash(C, static_cast<unsigned char>(s[i]));
    }
    return C;
}

// Hash of a string: the sum of its bytes, each taken as a signed 8-bit
// number, reduced modulo nMax at every step. The string is taken by value.
// cppcheck-suppress passedByValue
inline card string2hash(const std::string s) {  // NOLINT(performance-unnecessary-value-param)
    return sommaDeiByte(s);
}

// Employees are keyed by name alone, compared byte for byte. The hash reads
// the name in place: hashing a copy would change nothing but the cost.
class HashDipN : public ChiaveHash<Dipendente> {
public:
    card hash(const Dipendente& d) override { return sommaDeiByte(d.nome); }
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override { return d1.nome == d2.nome; }
};

// The program's fixed sizes: the cells of the table, and the records read.
const card celleDellaTabella = 100;
const int schedeDaLeggere = 4;

// What a stage tells whoever watches it: main watches nothing, the page
// and the drawing tool show each step. A watcher has these members.
struct NessunoGuarda {
    // Record i has been read into d1, before it is offered to the table.
    void letta(int /*i*/, const Dipendente& /*d1*/) {}
    // ins has answered for record i; d1 is as ins left it.
    void offerta(int /*i*/, const Dipendente& /*d1*/, bool /*inserita*/) {}
    // The search has answered: letta is false when no name could be read.
    // d1 has lent its name's room to the word read.
    void cercata(const Dipendente& /*d1*/, const Dipendente& /*daCercare*/, bool /*letta*/, bool /*trovato*/) {}
};

// Reads the records from ci into d1, one after another, and offers each to
// the table. After a code of 0, d1 still holds the previous record, and
// after a refused duplicate the stored one; a name stored already is
// refused silently.
template <class Guarda>
void leggiSchede(std::istream& ci, TabellaHash<Dipendente>& tabDip1, Dipendente& d1, Guarda& guarda) {
    for (int i = 1; i <= schedeDaLeggere; i++) {
        ci >> d1;
        guarda.letta(i, d1);
        const bool inserita = tabDip1.ins(d1);
        guarda.offerta(i, d1, inserita);
    }
}

// Asks for a name, reads one word from ci and prints the record stored
// under it, or "Non trovato!!!". The word is searched for exactly as
// typed; when none can be read, nothing is searched for. It is read into
// d1's name, done with by now, whose room the longest name has grown.
template <class Guarda>
void cercaScheda(std::istream& ci, TabellaHash<Dipendente>& tabDip1, Dipendente& d1, Dipendente& daCercare,
                 Guarda& guarda) {
    std::cout << std::endl << "Nome del dipendente da cercare:" << std::endl;
    std::string buff = std::move(d1.nome);
    // d1 keeps an empty name, not whatever the move left in it.
    d1.nome.clear();
    const bool letta = static_cast<bool>(ci >> buff);
    if (letta) {
        daCercare.nome = std::move(buff);
    }
    const bool trovato = letta && tabDip1.cerca(daCercare);
    guarda.cercata(d1, daCercare, letta, trovato);
    if (trovato) {
        std::cout << "Scheda del dipendente cercato:" << std::endl;
        std::cout << daCercare;
    } else {
        std::cout << "Non trovato!!!" << std::endl;
    }
}

#endif
