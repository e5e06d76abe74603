// The program as the web page runs it: the same record, key, table and
// stages as the console program, compiled to WebAssembly, with a watcher
// that tells the page every step in JSON, so that the page can draw the
// table from the real containers.
//
// The page reads the program's standard output itself; the steps go to the
// page's function Module.passo, one JSON object a call.
#include "Dipendente.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <emscripten.h>

#include "Celle.h"
#include "Dialogo.h"

// NOLINTNEXTLINE: the body is JavaScript
EM_JS(void, annuncia, (const char* json), { Module["passo"](JSON.parse(UTF8ToString(json))); });

namespace {

// A string as a JSON string. Bytes of 0x80 and above pass as they are and
// the page decodes them as UTF-8; control bytes, NUL included, are escaped.
std::string json(const std::string& s) {
    std::string j = "\"";
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            j += '\\';
            j += c;
        } else if (b < 0x20 || b == 0x7F) {
            const char* cifre = "0123456789abcdef";
            j += "\\u00";
            j += cifre[b >> 4];
            j += cifre[b & 0xF];
        } else {
            j += c;
        }
    }
    return j + "\"";
}

// Numbers go as strings: a card or a salary does not fit a JavaScript number.
template <class N>
std::string numero(N n) {
    return json(std::to_string(n));
}

std::string scheda(const Dipendente& d) {
    return "{\"codice\":" + numero(d.codice) + ",\"nome\":" + json(d.nome) + ",\"eta\":" + numero(d.eta) +
           ",\"salario\":" + numero(d.salario) + "}";
}

std::string elenco(const std::vector<std::string>& v) {
    std::string e = "[";
    for (std::size_t k = 0; k < v.size(); k++) {
        e += (k == 0 ? "" : ",") + v[k];
    }
    return e + "]";
}

// The name key, writing down the name of every stored record that the
// table compares with the one it is given.
class ChiaveOsservata : public HashDipN {
public:
    std::vector<std::string> confronti;

    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override {
        confronti.push_back(json(d1.nome));
        return HashDipN::equivalenti(d1, d2);
    }
};

// Passes standard output on unchanged, keeping the text written since the
// input stream last read while it had not failed. cin is tied to cout, so
// every read that can still succeed flushes cout first: the prompt kept at
// the flush is the one before that read. When a read fails, the prompt
// before it names the field that it was reading.
class Spia : public std::streambuf {
public:
    Spia(std::streambuf* v, const std::istream& i) : vero(v), ci(i) {}

    void dacapo() {
        corrente.clear();
        ultimo.clear();
    }

    // The prompt before the read that failed, without its line break and
    // question mark: the name of the field.
    std::string campo() const {
        std::string p = corrente.empty() ? ultimo : corrente;
        const std::size_t inizio = p.find_first_not_of('\n');
        const std::size_t fine = p.find("? ");
        return inizio == std::string::npos ? "" : p.substr(inizio, fine - inizio);
    }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char ch = traits_type::to_char_type(c);
            nota(&ch, 1);
            return vero->sputc(ch);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        nota(s, n);
        return vero->sputn(s, n);
    }

    int sync() override {
        if (!corrente.empty()) {
            ultimo = corrente;
            corrente.clear();
        }
        return vero->pubsync();
    }

private:
    void nota(const char* s, std::streamsize n) {
        if (!ci.fail()) {
            corrente.append(s, static_cast<std::size_t>(n));
        }
    }

    std::streambuf* vero;
    const std::istream& ci;
    std::string corrente;
    std::string ultimo;
};

// Why the read of the field failed: a number out of its type's range comes
// back clamped to the range's end; otherwise the input ended, or the text
// there was not a number.
template <class N>
const char* causa(N n, const std::istream& ci) {
    const bool estremo =
        n == std::numeric_limits<N>::max() || (std::numeric_limits<N>::is_signed && n == std::numeric_limits<N>::min());
    return estremo ? "intervallo" : ci.eof() ? "fine" : "numero";
}

// Tells the page each step of the two stages, with the whole table after
// every insertion.
class Cronista {
public:
    Cronista(TabellaHash<Dipendente>& t, ChiaveOsservata& k, Spia& s, const std::istream& i)
        : tab(t), chiave(k), spia(s), ci(i) {}

    void letta(int /*i*/, const Dipendente& d1) {
        offerto = d1;
        lettura = "null";
        if (!giaFallita && ci.fail()) {
            const std::string campo = spia.campo();
            const char* perche = "fine";
            if (campo == "codice") {
                perche = causa(d1.codice, ci);
            } else if (campo == "eta") {
                perche = causa(d1.eta, ci);
            } else if (campo == "salario") {
                perche = causa(d1.salario, ci);
            }
            lettura = "{\"campo\":" + json(campo) + ",\"causa\":\"" + perche + "\"}";
        }
    }

    void offerta(int i, const Dipendente& d1, bool inserita) {
        annuncia(("{\"tipo\":\"scheda\",\"i\":" + std::to_string(i) + ",\"offerto\":" + scheda(offerto) +
                  ",\"giaFallita\":" + (giaFallita ? "true" : "false") + ",\"lettura\":" + lettura +
                  ",\"hash\":" + numero(string2hash(offerto.nome)) + ",\"cella\":" +
                  std::to_string(tab.cella(offerto)) + ",\"confronti\":" + elenco(chiave.confronti) +
                  ",\"inserita\":" + (inserita ? "true" : "false") + ",\"ripreso\":" + scheda(d1) +
                  ",\"nEl\":" + std::to_string(tab.n()) + ",\"celle\":" + celle() + "}")
                     .c_str());
        giaFallita = ci.fail();
        spia.dacapo();
        // The next record's, or the search's, comparisons start here.
        chiave.confronti.clear();
    }

    void cercata(const Dipendente& d, bool letta, bool trovato) {
        std::string s = "{\"tipo\":\"ricerca\",\"letta\":" + std::string(letta ? "true" : "false") +
                        ",\"giaFallita\":" + (giaFallita ? "true" : "false");
        if (letta) {
            s += ",\"nome\":" + json(d.nome) + ",\"hash\":" + numero(string2hash(d.nome)) +
                 ",\"cella\":" + std::to_string(tab.cella(d)) + ",\"confronti\":" + elenco(chiave.confronti) +
                 ",\"trovato\":" + (trovato ? "true" : "false") + ",\"scheda\":" + scheda(d);
        }
        annuncia((s + "}").c_str());
    }

private:
    // The non-empty cells, each with its chain from head to tail.
    std::string celle() const {
        std::vector<std::string> piene;
        for (int c = 1; c <= static_cast<int>(tab.nCelle()); c++) {
            std::vector<std::string> nodi;
            for (const Nodo<Dipendente>* p = cellaDi(tab, c).getTesta(); p != nullptr; p = p->getNextNodo()) {
                nodi.push_back(scheda(p->getValore()));
            }
            if (!nodi.empty()) {
                piene.push_back("{\"n\":" + std::to_string(c) + ",\"nodi\":" + elenco(nodi) + "}");
            }
        }
        return elenco(piene);
    }

    TabellaHash<Dipendente>& tab;
    ChiaveOsservata& chiave;
    Spia& spia;
    const std::istream& ci;
    Dipendente offerto;
    std::string lettura = "null";
    bool giaFallita = false;
};

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    ChiaveOsservata hdNome;
    TabellaHash<Dipendente> tabDip1(celleDellaTabella, hdNome);
    Spia spia(std::cout.rdbuf(), std::cin);
    std::streambuf* vero = std::cout.rdbuf(&spia);
    Cronista cronista(tabDip1, hdNome, spia, std::cin);
    // The page draws the empty cells before any record comes.
    annuncia(("{\"tipo\":\"tabella\",\"nCelle\":" + std::to_string(tabDip1.nCelle()) + "}").c_str());

    Dipendente d1;
    leggiSchede(std::cin, tabDip1, d1, cronista);
    Dipendente daCercare;
    cercaScheda(std::cin, tabDip1, d1, daCercare, cronista);

    std::cout.flush();
    std::cout.rdbuf(vero);
    std::cout.flush();
    return 0;
}
