// laboratorio: the web page's laboratory, natively, for the tests that hold
// the page's module to it. Each line of standard input is a request, and
// each line of standard output its answer, in JSON, as tests/web/modulo.js
// gives the module's, through the same fields of Schema.h:
//
//   laboratorio CELLS       a new laboratory: its table
//   chiave NAME             the key chosen: {scelta, fuori, rientrati, senzaPosto, chiave, tabella}
//   metodo NAME             the method chosen: {scelta, fuori, rientrati, senzaPosto, metodo, tabella}
//   ridimensiona CELLS      {nCelle, fatto, fuori, rientrati, senzaPosto, tabella}
//   ins|cerca|canc =HEX     an operation on the name whose bytes HEX gives:
//                           {passi, fuori, tabella}
//   svuota                  {passi, fuori, tabella}
//   riempi =HEX...          {inseriti, presenti, senzaPosto, nonPresi, fuori, tabella}
//   accetta =HEX            whether the key takes the name: true or false
//
// A request before the first laboratorio, or one of no such name, is an
// error: its name on standard error, and the exit status 2.
#include "Dipendente.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "laboratorio/Laboratorio.h"
#include "cronaca/Righe.h"
#include "cronaca/Schema.h"
#include "Racconto.h"

namespace {

// The bytes that hexadecimal digits give, two a byte, after the = that
// marks a name, so that an empty name is a word too.
std::string daEsadecimale(const std::string& x) {
    std::string s;
    for (std::size_t k = 1; k + 1 < x.size(); k += 2) {
        s += static_cast<char>(std::stoi(x.substr(k, 2), nullptr, 16));
    }
    return s;
}

// A list of names as JSON: each name's bytes as UTF-8 text.
std::string nomi(const std::vector<std::string>& v) {
    Json j;
    j.testo = "[";
    for (std::size_t k = 0; k < v.size(); k++) {
        j.testo += k == 0 ? "" : ",";
        j.testoJson(v[k]);
    }
    return j.testo + "]";
}

std::string tabella(Laboratorio& lab) {
    Json j;
    j.oggetto(lab.tabella());
    return j.testo;
}

std::string passi(const Resoconto& r) {
    Json j;
    j.testo = "[";
    for (std::size_t k = 0; k < r.passi.size(); k++) {
        j.testo += k == 0 ? "" : ",";
        j.oggetto(PassoNelCodice{r.passi[k]});
    }
    return j.testo + "]";
}

std::string sino(bool b) { return b ? "true" : "false"; }

std::string cambio(const Cambio& c) {
    Json j;
    j.testo = "[";
    for (std::size_t k = 0; k < c.senzaPosto.size(); k++) {
        j.testo += k == 0 ? "" : ",";
        j.oggetto(c.senzaPosto[k]);
    }
    return "\"fuori\":" + nomi(c.fuori) + ",\"rientrati\":" + nomi(c.rientrati) + ",\"senzaPosto\":" + j.testo + "]";
}

}  // namespace

int main() {
    std::unique_ptr<Laboratorio> lab;
    std::string riga;
    while (std::getline(std::cin, riga)) {
        std::istringstream parole(riga);
        std::string richiesta;
        std::string argomento;
        parole >> richiesta;
        parole >> argomento;
        std::string risposta;
        if (richiesta != "laboratorio" && !lab) {
            std::cerr << "laboratorio: " << richiesta << " before any laboratorio\n";
            return 2;
        }
        if (richiesta == "laboratorio") {
            lab = std::make_unique<Laboratorio>(std::stoi(argomento));
            risposta = tabella(*lab);
        } else if (richiesta == "chiave" || richiesta == "metodo") {
            const Cambio c = richiesta == "chiave" ? lab->scegliChiave(argomento) : lab->scegliMetodo(argomento);
            risposta = "{\"scelta\":" + sino(c.fatto) + "," + cambio(c) + ",\"" + richiesta + "\":\"" +
                       (richiesta == "chiave" ? lab->chiave() : lab->nomeDelMetodo()) + "\",\"tabella\":" + tabella(*lab) + "}";
        } else if (richiesta == "ridimensiona") {
            const Cambio c = lab->ridimensiona(std::stoi(argomento));
            risposta = "{\"nCelle\":" + std::to_string(c.nCelle) + ",\"fatto\":" + sino(c.fatto) + "," + cambio(c) +
                       ",\"tabella\":" + tabella(*lab) + "}";
        } else if (richiesta == "riempi") {
            std::vector<std::string> daMettere;
            for (std::string x = argomento; !x.empty(); x.clear(), parole >> x) {
                daMettere.push_back(daEsadecimale(x));
            }
            const Riempimento r = lab->riempi(daMettere);
            risposta = "{\"inseriti\":" + std::to_string(r.inseriti) + ",\"presenti\":" + std::to_string(r.presenti) +
                       ",\"senzaPosto\":" + std::to_string(r.senzaPosto) + ",\"nonPresi\":" + std::to_string(r.nonPresi) +
                       ",\"fuori\":" + nomi(lab->fuori()) + ",\"tabella\":" + tabella(*lab) + "}";
        } else if (richiesta == "accetta") {
            risposta = sino(lab->accetta(daEsadecimale(argomento)));
        } else if (richiesta == "ins" || richiesta == "cerca" || richiesta == "canc" || richiesta == "svuota") {
            const std::string nome = daEsadecimale(argomento);
            const Resoconto r = richiesta == "ins"     ? lab->ins(nome)
                                : richiesta == "cerca" ? lab->cerca(nome)
                                : richiesta == "canc"  ? lab->canc(nome)
                                                       : lab->svuota();
            risposta = "{\"passi\":" + passi(r) + ",\"fuori\":" + nomi(lab->fuori()) + ",\"tabella\":" + tabella(*lab) + "}";
        } else {
            std::cerr << "laboratorio: no request " << richiesta << "\n";
            return 2;
        }
        std::cout << risposta << "\n" << std::flush;
    }
    return 0;
}
