// aperta: the model of a TabellaAperta, support/ModelloAperta.h, worked
// one request at a time for the page's tests, which hold to it what the
// page asks and answers of an open table. The model walks its own probes;
// the real table beside it must agree with it after every step, or the
// tool stops. Each line of standard input is a request, and its answer a
// line of standard output:
//
//   sonde METODO M H          the slots of probes k = 0 .. M-1 of hash H
//                             among M slots, 1-based, in the order of k
//   tabella METODO M H0 H1 …  a new, empty table of M slots, 1 to 8, for
//                             names numbered 0, 1, …, at most 16, whose
//                             hashes are H0, H1, …: "pronta"
//   ins N                     name N inserted: the slot that took it,
//                             "rifiutato" or "senzaPosto"
//   cerca N, canc N           name N sought, or removed: the slot where it
//                             was, or 0
//   n                         the slots with a name, and the lapidi
//
// METODO is lineare, quadratica or doppia.
//
// usage: aperta < REQUESTS
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ModelloDeiNomi.h"

namespace {

using namespace modelli;

bool scansione(const std::string& nome, Scansione& s) {
    for (const Scansione x : {Scansione::lineare, Scansione::quadratica, Scansione::doppia}) {
        if (nome == nomeDi(x)) {
            s = x;
            return true;
        }
    }
    return false;
}

// The answer to one request, or an empty string for one that is not.
std::string rispondi(const std::string& riga, std::unique_ptr<ModelloDeiNomi>& t) {
    std::istringstream in(riga);
    std::string op;
    in >> op;
    if (op == "sonde" || op == "tabella") {
        std::string metodo;
        int m = 0;
        Scansione s = Scansione::lineare;
        if (!(in >> metodo >> m) || !scansione(metodo, s) || m < 1) {
            return "";
        }
        std::vector<card> hash;
        for (card h = 0; in >> h;) {
            hash.push_back(h);
        }
        if (op == "sonde") {
            std::string posti;
            for (const int i : sondeDelModello(s, hash.empty() ? 0 : hash[0], static_cast<card>(m))) {
                posti += (posti.empty() ? "" : " ") + std::to_string(i);
            }
            return hash.size() == 1 ? posti : "";
        }
        if (m > ModelloDeiNomi::postiMassimi || hash.empty() || hash.size() > static_cast<std::size_t>(ModelloDeiNomi::nomiMassimi)) {
            return "";
        }
        t = std::make_unique<ModelloDeiNomi>(s, m, hash);
        return "pronta";
    }
    if (!t) {
        return "";
    }
    if (op == "n") {
        return std::to_string(t->pieni()) + " " + std::to_string(t->lapidi());
    }
    int n = -1;
    if (!(in >> n) || n < 0 || n >= ModelloDeiNomi::nomiMassimi) {
        return "";
    }
    if (op == "ins") {
        const Messa r = t->ins(n);
        return r.esito == Inserimento::rifiutato ? "rifiutato" : r.esito == Inserimento::senzaPosto ? "senzaPosto" : std::to_string(r.posto);
    }
    if (op == "cerca") {
        return std::to_string(t->cerca(n));
    }
    if (op == "canc") {
        return std::to_string(t->canc(n));
    }
    return "";
}

}  // namespace

int main() {
    std::unique_ptr<ModelloDeiNomi> t;
    for (std::string riga; std::getline(std::cin, riga);) {
        const std::string r = rispondi(riga, t);
        if (r.empty()) {
            std::cerr << "aperta: no answer to «" << riga << "»\n";
            return 2;
        }
        if (t && !t->ok()) {
            std::cerr << "aperta: the table disagrees with the model: " << t->errore() << "\n";
            return 1;
        }
        std::cout << r << std::endl;
    }
    return 0;
}
