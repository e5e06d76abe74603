// Dipendente: the employee record, and its console form.
//
// This header declares card, the unsigned 64-bit type that the container
// headers use for hashes and counts without declaring it, so it is included
// first, and once: it has no include guard.

#include <cstdint>
#include <iostream>
#include <string>

typedef std::uint64_t card;

class Dipendente {
public:
    card codice = 0;
    std::string nome;
    std::int16_t eta = 0;
    std::int64_t salario = 0;
};

// Prompts on standard output, whichever stream is read, and reads a record
// from ci. A code of 0 is refused, and the other fields then keep what they
// held. The stream's state is not tested: after a failed read the remaining
// reads extract nothing.
//
// The story of a run (Cronaca.h) relies on this order: it takes each prompt
// for the mark between two reads, and the n-th read of a record for the
// n-th field of its Campo (Passi.h). A prompt or a read moved here must move
// there too; tests/cronaca/Passi_test.cpp fails when one changes.
inline std::istream& operator>>(std::istream& ci, Dipendente& d) {
    std::cout << "\ncodice? ";
    ci >> d.codice;
    if (d.codice != 0) {
        std::cout << "nome? ";
        ci >> d.nome;
        std::cout << "eta? ";
        ci >> d.eta;
        std::cout << "salario? ";
        ci >> d.salario;
    } else {
        std::cout << "codice non valido";
    }
    return ci;
}

// Writes the record as four lines, after a line break. The name is written
// as a C string, so it ends at its first NUL byte.
inline std::ostream& operator<<(std::ostream& co, const Dipendente& d) {
    co << "\ncodice: " << d.codice << "\n";
    // cppcheck-suppress stlcstrStream ; the name ends at its first NUL byte
    co << "nome: " << d.nome.c_str() << "\n";
    co << "eta: " << d.eta << "\n";
    co << "salario: " << d.salario << "\n";
    return co;
}
