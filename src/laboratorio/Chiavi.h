// Three more keys of employees by name, beside HashDipN, to compare how
// hashes spread names over the cells. Each compares names as HashDipN
// does, byte for byte, so each agrees with it on which records are the
// same employee; only the hash differs, taken on the name's bytes as
// unsigned numbers, modulo 2^64:
// - HashDipPolinomio: h <- h * 31 + b for each byte b, from h = 0;
// - HashDipFnv1a: 64-bit FNV-1a, from h = 14695981039346656037,
//   h <- (h xor b) * 1099511628211 for each byte b.
// string2hash only adds, so names of the same bytes in another order, the
// anagrams, all have one hash under HashDipN; these two weigh each byte
// by its place. A third, HashDipIntero, takes a name that reads as a whole
// number for that number, as the keys of a textbook's exercises are.
// Beside each key, the rows of its arithmetic as a step of the laboratory
// shows them.
#ifndef CHIAVI_H
#define CHIAVI_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "TabellaHash.h"
#include "cronaca/Passi.h"

// One byte of the polynomial hash: h * 31 + b, modulo 2^64.
inline card passoDelPolinomio(card h, unsigned char b) { return h * 31 + b; }

// The polynomial hash of s: its bytes as the digits of a number in base
// 31, modulo 2^64.
inline card polinomio31(const std::string& s) {
    card h = 0;
    for (const char c : s) {
        h = passoDelPolinomio(h, static_cast<unsigned char>(c));
    }
    return h;
}

// FNV-1a's start and its multiplier, the 64-bit FNV prime.
const card fnvInizio = 14695981039346656037u;
const card fnvPrimo = 1099511628211u;

// One byte of FNV-1a: (h xor b) * fnvPrimo, modulo 2^64.
inline card passoDiFnv1a(card h, unsigned char b) { return (h ^ b) * fnvPrimo; }

// The 64-bit FNV-1a hash of s.
inline card fnv1a(const std::string& s) {
    card h = fnvInizio;
    for (const char c : s) {
        h = passoDiFnv1a(h, static_cast<unsigned char>(c));
    }
    return h;
}

class HashDipPolinomio : public ChiaveHash<Dipendente> {
public:
    card hash(const Dipendente& d) override { return polinomio31(d.nome); }
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override { return d1.nome == d2.nome; }
};

class HashDipFnv1a : public ChiaveHash<Dipendente> {
public:
    card hash(const Dipendente& d) override { return fnv1a(d.nome); }
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override { return d1.nome == d2.nome; }
};

// The largest whole number of a card, as its decimal digits.
const char* const interoMassimo = "18446744073709551615";

// Whether s reads as a whole number in decimal from 0 to 2^64 - 1: digits
// alone, with no sign, and no leading zero but in 0 itself. Each number
// has one such name, so names compared byte for byte are numbers compared.
inline bool eUnIntero(const std::string& s) {
    const std::string massimo = interoMassimo;
    if (s.empty() || s.size() > massimo.size() || (s.size() > 1 && s[0] == '0')) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return s.size() < massimo.size() || s <= massimo;
}

// One digit of a number read in decimal: h * 10 + the digit.
inline card passoDellIntero(card h, unsigned char cifra) { return h * 10 + static_cast<card>(cifra - '0'); }

// The number that s reads as, for a name that eUnIntero takes.
inline card intero(const std::string& s) {
    card h = 0;
    for (const char c : s) {
        h = passoDellIntero(h, static_cast<unsigned char>(c));
    }
    return h;
}

// Its hash is the number that the name reads as; the laboratory offers it
// no name that eUnIntero refuses.
class HashDipIntero : public ChiaveHash<Dipendente> {
public:
    card hash(const Dipendente& d) override { return intero(d.nome); }
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override { return d1.nome == d2.nome; }
};

// The rows of the two other keys, for the first addendiMostrati bytes of
// nome: each byte, as unsigned; the value that the step multiplies, its
// product's wrap at 2^64, and the hash after the byte.
// - polinomio31 multiplies h and adds the byte: piena is h * 31 + b,
//   which giro says wrapped, and somma the same;
// - fnv1a takes piena = h xor b, and multiplies it: somma is piena *
//   fnvPrimo, which giro says wrapped.
// ridotto is false: neither takes a remainder.
inline std::vector<Addendo> addendiDelPolinomio(const std::string& nome) {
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

// The rows of the integer key: each digit, its value, and the number read
// so far, which never wraps for a name that eUnIntero takes.
inline std::vector<Addendo> addendiDellIntero(const std::string& nome) {
    std::vector<Addendo> righe;
    card h = 0;
    for (std::size_t k = 0; k < nome.size() && k < addendiMostrati; k++) {
        const auto b = static_cast<unsigned char>(nome[k]);
        h = passoDellIntero(h, b);
        righe.push_back({b, b - '0', h, false, h, false});
    }
    return righe;
}

inline std::vector<Addendo> addendiDiFnv1a(const std::string& nome) {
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

#endif
