// A libFuzzer fuzzer of the story of a run. Any bytes are told by
// racconta twice, with the input ended and with it still open, and the
// dialogue is run on them as the program runs it, with no watcher. On
// every input:
// - the story's output is the program's: all of it when the run ended,
//   and what the program had written when it first read past the input
//   when the run waited there;
// - along the steps, the output written and the input read never go back,
//   nor past the story's output and the input;
// - a run ends with the step Fine when it ended, and not when it waited;
//   the table at the step before it holds what the program's table holds,
//   cell by cell, with the counts that its records add up to, and Fine,
//   where tabDip1 is destroyed, shows that table as it goes, counts each
//   of its records freed, and shows d1 and daCercare as the program
//   leaves them;
// - the walk's cursor stands at each comparison alone, on the node
//   compared.
// A disagreement aborts, after saying what it was.
#include "Dipendente.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <variant>

#include "TabellaHash.h"
#include "Dialogo.h"
#include "cronaca/Cronaca.h"

namespace {

void fallisce(const char* perche) {
    static_cast<void>(std::fprintf(stderr, "%s\n", perche));
    std::abort();
}

// An input of the bytes given, all of them in its get area, that notes
// how much had been written to co when a read first went past them.
class Ingresso : public std::streambuf {
public:
    Ingresso(std::string byte, const std::ostringstream& scritto) : dentro(std::move(byte)), co(scritto) {
        setg(&dentro[0], &dentro[0], &dentro[0] + dentro.size());
    }
    bool oltre = false;
    std::size_t scrittiPrima = 0;

protected:
    int_type underflow() override {
        if (!oltre) {
            oltre = true;
            scrittiPrima = co.str().size();
        }
        return traits_type::eof();
    }

private:
    std::string dentro;
    const std::ostringstream& co;
};

// The program's run on ingresso, ended: the two stages as main runs them,
// with the table they leave in t.
struct Programma {
    std::string uscita;
    bool oltre;                // it read past the input
    std::size_t scrittiPrima;  // what it had written then
    Dipendente d1;
    Dipendente daCercare;
};

Programma comeIlProgramma(const std::string& ingresso, TabellaHash<Dipendente>& t) {
    std::ostringstream co;
    Ingresso in(ingresso, co);
    std::istream ci(&in);
    std::streambuf* vero = std::cout.rdbuf(co.rdbuf());
    ci.tie(&std::cout);
    Dipendente d1;
    NessunoGuarda nessuno;
    leggiSchede(ci, t, d1, nessuno);
    Dipendente daCercare;
    cercaScheda(ci, t, d1, daCercare, nessuno);
    std::cout.flush();
    std::cout.rdbuf(vero);
    return {co.str(), in.oltre, in.scrittiPrima, d1, daCercare};
}

bool stesseSchede(const Scheda& s, const Dipendente& d) {
    return s.byteDelNome == d.nome.size() && s.d.nome == d.nome.substr(0, byteMostrati) && s.d.codice == d.codice &&
           s.d.eta == d.eta && s.d.salario == d.salario;
}

// Whether f shows what t holds: its non-empty cells in order, each chain
// from head to tail, and the counts of the records, of the longest chain
// and of the records stored beside others.
bool mostraLaTabella(const Tabella& f, const TabellaHash<Dipendente>& t) {
    std::size_t piene = 0;
    std::size_t piuLunga = 0;
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        const Nodo<Dipendente>* p = cellaDi(t, i).getTesta();
        if (p == nullptr) {
            continue;
        }
        if (piene == f.piene.size() || f.piene[piene].n != i) {
            return false;
        }
        const Cella& c = f.piene[piene++];
        std::size_t k = 0;
        for (; p != nullptr; p = p->getNextNodo(), k++) {
            if (k == c.nodi.size() || !stesseSchede(c.nodi[k], p->getValore())) {
                return false;
            }
        }
        if (k != c.nodi.size()) {
            return false;
        }
        piuLunga = std::max(piuLunga, k);
    }
    return piene == f.piene.size() && f.nCelle == t.nCelle() && f.nEl == t.n() && f.piuLunga == piuLunga &&
           f.collisioni == t.n() - piene;
}

// The steps go forward, within the story's output and the input; the
// cursor stands on the node of each comparison, and at no other step.
void avanza(const Corsa& c, std::size_t byteDiIngresso) {
    std::size_t uscita = 0;
    std::size_t letto = 0;
    for (const Passo& p : c.passi) {
        if (p.uscita < uscita || p.letto < letto) {
            fallisce("a step goes back along the output or the input");
        }
        const auto* confronto = std::get_if<Confronto>(&p.evento);
        const Cursore& k = p.variabili.cursore;
        if (confronto != nullptr ? k.cella != confronto->cella || k.posizione != confronto->posizione : k.cella != 0) {
            fallisce("the cursor does not stand on the node of a comparison alone");
        }
        uscita = p.uscita;
        letto = p.letto;
    }
    if (uscita > c.uscita.size() || letto > byteDiIngresso) {
        fallisce("a step stands past the story's output or the input");
    }
}

// A run that ended ends with Fine, where tabDip1 is destroyed: the step
// before it and Fine show the table that the program leaves, Fine counts
// each of its records freed, and shows main's records as the program
// leaves them. A run that waited has not ended.
void finisce(const Corsa& c, const TabellaHash<Dipendente>& t, const Programma& programma) {
    const bool fine = !c.passi.empty() && std::holds_alternative<Fine>(c.passi.back().evento);
    if (fine != c.terminata) {
        fallisce("the story ends with Fine when, and only when, the run ended: not so");
    }
    if (!c.terminata) {
        return;
    }
    if (c.passi.size() < 2 || !mostraLaTabella(*c.passi[c.passi.size() - 2].tabella, t)) {
        fallisce("the table at the step before Fine is not the one that the program leaves");
    }
    if (!mostraLaTabella(*c.passi.back().tabella, t) || std::get<Fine>(c.passi.back().evento).liberati != t.n()) {
        fallisce("Fine does not show the table that its destruction frees, or miscounts its records");
    }
    const Variabili& v = c.passi.back().variabili;
    if (!v.conD1 || !v.conDaCercare || !stesseSchede(v.d1, programma.d1) || !stesseSchede(v.daCercare, programma.daCercare)) {
        fallisce("Fine does not show d1 and daCercare as the program leaves them");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string ingresso(reinterpret_cast<const char*>(dati), n);
    HashDipN hdNome;
    TabellaHash<Dipendente> tabDip1(celleDellaTabella, hdNome);
    const Programma programma = comeIlProgramma(ingresso, tabDip1);

    const Corsa chiusa = racconta(ingresso, false);
    if (!chiusa.terminata || chiusa.uscita != programma.uscita) {
        fallisce("with the input ended, the story's output is not the program's");
    }
    avanza(chiusa, n);
    finisce(chiusa, tabDip1, programma);

    const Corsa aperta = racconta(ingresso, true);
    const std::size_t scritti = programma.oltre ? programma.scrittiPrima : programma.uscita.size();
    if (aperta.terminata == programma.oltre || aperta.uscita.size() != scritti ||
        programma.uscita.compare(0, scritti, aperta.uscita) != 0) {
        fallisce("with the input open, the story's output is not what the program wrote before it read past the input");
    }
    avanza(aperta, n);
    finisce(aperta, tabDip1, programma);
    return 0;
}
