// Draws the hash table as the program leaves it after a session, in
// Graphviz's dot language: the cells, each non-empty cell's list with its
// head and tail and its nodes in order, the key object the table refers
// to, and the records that were refused, with the reason.
//
// The session is read from a dialogue input, such as the worked example,
// and goes through the program's own record, key and table, with the
// program's cell count: the picture cannot drift from the code. Why each
// refused record was refused comes from the story that Cronaca.h tells of
// the run, as on the web page.
//
// usage: disegna_tabella INPUT OUTPUT.dot
#include "Dipendente.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Celle.h"
#include "Dialogo.h"
#include "cronaca/Cronaca.h"

namespace {

// Why ins refused a record. A code of 0 is answered "codice non valido",
// and the record, with the name it kept, is offered all the same.
const char* const codiceZero = "code 0: codice non valido; offered anyway, with the name it kept, stored already";
const char* const nomePresente = "a record with this name is stored already";

struct Rifiuto {
    Dipendente offerto;  // the record as ins was given it
    std::string perche;
};

// The records that ins refused, each as it was offered, from the story.
std::vector<Rifiuto> rifiuti(const std::vector<Passo>& passi) {
    std::vector<Rifiuto> r;
    const Offerta* offerta = nullptr;
    for (const Passo& p : passi) {
        if (const auto* o = std::get_if<Offerta>(&p.evento)) {
            offerta = o;
        } else if (std::holds_alternative<Rifiutata>(p.evento) && offerta != nullptr) {
            r.push_back({offerta->d1.d, offerta->codiceZero ? codiceZero : nomePresente});
        }
    }
    return r;
}

// A string as a dot label: quotes, backslashes and braces escaped, since
// record labels give braces and bars a meaning.
std::string etichetta(const std::string& s) {
    std::string e;
    for (const char c : s) {
        if (c == '"' || c == '\\' || c == '{' || c == '}' || c == '|' || c == '<' || c == '>') {
            e += '\\';
        }
        e += c;
    }
    return e;
}

std::string scheda(const Dipendente& d) {
    std::ostringstream os;
    os << "codice " << d.codice << "\\l" << "nome " << etichetta(d.nome) << "\\l" << "eta " << d.eta << "\\l"
       << "salario " << d.salario << "\\l";
    return os.str();
}

void disegna(std::ostream& os, const TabellaHash<Dipendente>& t, const std::vector<Rifiuto>& rifiutati) {
    const int n = static_cast<int>(t.nCelle());
    os << "// The table after the worked example, drawn by docs/disegna_tabella.cpp.\n"
       << "digraph tabella {\n"
       << "  graph [rankdir=LR, fontname=\"Helvetica\", nodesep=0.3, ranksep=0.6];\n"
       << "  node [fontname=\"Helvetica\", fontsize=11, shape=record];\n"
       << "  edge [fontname=\"Helvetica\", fontsize=10];\n\n"
       << "  hdNome [label=\"hdNome : HashDipN|hash: string2hash of the name\\lequivalenti: names equal\\l\"];\n"
       << "  tabDip1 [label=\"tabDip1 : TabellaHash\\<Dipendente\\>|<tab> tab : Vettore\\<Lista\\<Dipendente\\>\\>"
       << "|nEl = " << t.n() << "|<ch> ch\"];\n"
       << "  tabDip1:ch -> hdNome [style=dashed, label=\"refers to, not owned\"];\n\n";

    // The cells, the empty ones folded into ranges.
    os << "  celle [label=\"cells 1 to " << n << " of tab";
    for (int i = 1; i <= n;) {
        if (cellaDi(t, i).getTesta() == nullptr) {
            int fine = i;
            while (fine < n && cellaDi(t, fine + 1).getTesta() == nullptr) {
                fine++;
            }
            os << "|" << (fine == i ? "cell " + std::to_string(i) : "cells " + std::to_string(i) + "\u2013" +
                                                                        std::to_string(fine))
               << ": empty";
            i = fine + 1;
        } else {
            os << "|<c" << i << "> cell " << i;
            i++;
        }
    }
    os << "\"];\n"
       << "  tabDip1:tab -> celle [label=\"owns\"];\n\n";

    // Each non-empty cell's list, and its nodes from head to tail.
    for (int i = 1; i <= n; i++) {
        const Lista<Dipendente>& l = cellaDi(t, i);
        if (l.getTesta() == nullptr) {
            continue;
        }
        const std::string lista = "lista" + std::to_string(i);
        os << "  " << lista << " [label=\"Lista\\<Dipendente\\>\\nof cell " << i << "|<testa> testa|<coda> coda\"];\n"
           << "  celle:c" << i << " -> " << lista << ";\n";
        int k = 0;
        for (const Nodo<Dipendente>* p = l.getTesta(); p != nullptr; p = p->getNextNodo(), k++) {
            const std::string nodo = lista + "_nodo" + std::to_string(k);
            os << "  " << nodo << " [label=\"Nodo|" << scheda(p->getValore()) << "|<next> next\"];\n";
            if (k == 0) {
                os << "  " << lista << ":testa -> " << nodo << " [label=\"owns\"];\n";
            } else {
                os << "  " << lista << "_nodo" << k - 1 << ":next -> " << nodo << ";\n";
            }
            if (p == l.getCoda()) {
                os << "  " << lista << ":coda -> " << nodo << " [style=dashed];\n";
            }
            if (p->getNextNodo() == nullptr) {
                os << "  " << nodo << "_fine [shape=plaintext, label=\"null\"];\n"
                   << "  " << nodo << ":next -> " << nodo << "_fine [style=dotted];\n";
            }
        }
        os << "\n";
    }

    // The records that ins refused.
    os << "  subgraph cluster_rifiutati {\n"
       << "    label=\"refused by ins\"; style=dashed; fontname=\"Helvetica\";\n";
    for (std::size_t r = 0; r < rifiutati.size(); r++) {
        os << "    rifiutato" << r << " [label=\"" << scheda(rifiutati[r].offerto) << "|"
           << etichetta(rifiutati[r].perche) << "\"];\n";
    }
    os << "  }\n"
       << "}\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: disegna_tabella INPUT OUTPUT.dot\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::ostringstream letto;
    letto << file.rdbuf();
    if (!file) {
        std::cerr << "disegna_tabella: cannot read " << argv[1] << "\n";
        return 1;
    }

    // The session as main runs it, told by Cronaca.h: the table is drawn
    // as the run leaves it, before it goes.
    bool scritto = false;
    racconta(letto.str(), false, [&](const TabellaHash<Dipendente>& tabDip1, const Corsa& corsa) {
        std::ofstream uscita(argv[2]);
        disegna(uscita, tabDip1, rifiuti(corsa.passi));
        uscita.close();
        scritto = static_cast<bool>(uscita);
    });
    if (!scritto) {
        std::cerr << "disegna_tabella: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
