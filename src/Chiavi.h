// Two more keys of employees by name, beside HashDipN, to compare how
// hashes spread names over the cells. Each compares names as HashDipN
// does, byte for byte, so each agrees with it on which records are the
// same employee; only the hash differs, taken on the name's bytes as
// unsigned numbers, modulo 2^64:
// - HashDipPolinomio: h <- h * 31 + b for each byte b, from h = 0;
// - HashDipFnv1a: 64-bit FNV-1a, from h = 14695981039346656037,
//   h <- (h xor b) * 1099511628211 for each byte b.
// string2hash only adds, so names of the same bytes in another order, the
// anagrams, all have one hash under HashDipN; these two weigh each byte
// by its place.
//
// Included after Dialogo.h.
#ifndef CHIAVI_H
#define CHIAVI_H

#include <cstdint>
#include <string>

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

#endif
