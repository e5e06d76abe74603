// Quiz: the web page's rounds of questions on hash tables. A round is ten
// questions drawn from a seed, a text, the same on every machine and in
// every browser: the seed's FNV-1a hash seeds std::mt19937_64, whose
// numbers the standard fixes, and each choice takes them as they come,
// through no distribution of the library's. Each kind of question comes
// once in a round, then four more of any kind, in an order of the seed's.
//
// Every answer, and the working that a wrong answer is shown, comes from
// the project's tables: the laboratory (Laboratorio.h) tells each
// operation, so that the cell of a name, what a search finds, how many
// records a table holds and where an insertion past a tombstone goes are
// its steps and its counts; TabellaAperta::sonda gives the slot of each
// probe. Quiz works out no cell and walks no probe.
#ifndef QUIZ_H
#define QUIZ_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Chiavi.h"
#include "Dialogo.h"
#include "Laboratorio.h"
#include "Metodi.h"
#include "TabellaAperta.h"
#include "cronaca/Passi.h"

// The kinds of question: a name's cell under a key and m; the slot of
// probe k by a method; whether a search finds a name after insertions and
// removals; the load factor after them; the slot that an insertion takes
// past a tombstone; the slots that a name's probes reach.
enum class TipoDiDomanda { cella, sonda, ricerca, carico, lapide, raggiunti };
template <>
struct Voci<TipoDiDomanda> {
    static constexpr const char* forma = "TipoDiDomanda";
    static constexpr const char* nomi[] = {"cella", "sonda", "ricerca", "carico", "lapide", "raggiunti"};
};
static_assert(std::size(Voci<TipoDiDomanda>::nomi) == static_cast<std::size_t>(TipoDiDomanda::raggiunti) + 1,
              "a name for each TipoDiDomanda");

// An operation of the laboratory in a question: op, "ins", "cerca" or
// "canc", on nome, whose hash under the question's key, and the cell or
// home slot that it selects, the operation's first step told; how it
// ended, the tipo of its last step (inserita, rifiutata, senzaPosto,
// ricerca or cancellata), and whether it stored, found or removed the
// name.
struct OperazioneDelQuiz {
    std::string op;
    std::string nome;
    card hash = 0;
    int cella = 0;
    std::string esito;
    bool fatta = false;
};

// One question: its kind; its table's method, key and cells or slots; the
// operations that the table went through first, in their order; the
// operation asked of, or the name whose hash or probes are asked; k, the
// probe asked of, from 0, as TabellaAperta::sonda counts it.
//
// The answer: posto, the cell or slot (cella, sonda, lapide); trovato
// (ricerca); n, the records that the table holds over its m (carico);
// raggiunti, the slots that the probes reach, in increasing order. The
// working: the slots of the probes k = 0, 1, ... (up to k for sonda, all m
// for raggiunti), and the steps that the operation asked of told.
struct DomandaDelQuiz {
    TipoDiDomanda tipo = TipoDiDomanda::cella;
    Metodo metodo = Metodo::catene;
    Funzione chiave = Funzione::somma;
    int m = 0;
    std::vector<OperazioneDelQuiz> prima;
    OperazioneDelQuiz chiesta;
    int k = 0;
    int posto = 0;
    bool trovato = false;
    int n = 0;
    std::vector<int> raggiunti;
    std::vector<int> sonde;
    std::vector<Passo> passi;
};

class Quiz {
public:
    static constexpr int domandePerGiro = 10;

    explicit Quiz(const std::string& seme) : g(fnv1a(seme)) {}

    // The round: each kind once, then any, in the seed's order.
    std::vector<DomandaDelQuiz> giro() {
        const std::size_t tipi = std::size(Voci<TipoDiDomanda>::nomi);
        std::vector<TipoDiDomanda> scelti;
        for (std::size_t k = 0; k < static_cast<std::size_t>(domandePerGiro); k++) {
            scelti.push_back(static_cast<TipoDiDomanda>(k < tipi ? k : tra(tipi)));
        }
        for (std::size_t k = scelti.size() - 1; k > 0; k--) {
            std::swap(scelti[k], scelti[tra(k + 1)]);
        }
        std::vector<DomandaDelQuiz> domande;
        domande.reserve(scelti.size());
        for (const TipoDiDomanda t : scelti) {
            domande.push_back(domanda(t));
        }
        return domande;
    }

private:
    // A number from 0 to n - 1.
    std::size_t tra(std::size_t n) { return static_cast<std::size_t>(g() % n); }

    template <class T, std::size_t N>
    const T& uno(const T (&v)[N]) {
        return v[tra(N)];
    }

    // Names to draw from. The anagrams, of the same bytes, share a hash
    // under string2hash, and so a home slot; the others have hashes of
    // their own, some of them with bytes past 0x7F, which string2hash adds
    // as negative numbers: never so many that its sum goes below 0, which
    // no one works by hand.
    static constexpr const char* anagrammi[4][5] = {{"Rossi", "Sorsi", "Rosis", "Risso", "Sirso"},
                                                    {"Neri", "Reni", "Rine", "Nier", "Erin"},
                                                    {"Mora", "Roma", "Amor", "Ramo", "Orma"},
                                                    {"Lupi", "Pilu", "Ulpi", "Puli", "Ilpu"}};
    static constexpr const char* altri[] = {"Bianchi", "Verdi", "Ferrari", "Russo", "Colombo", "Ricci", "Marino", "Greco",
                                            "Bruno", "Gallo", "Conti", "Costa", "Fontana", "Moretti", "Caruso", "Galli",
                                            "Mosè", "Zoë", "Niccolò", "Peña"};
    // Names short enough to hash by hand under polinomio31.
    static constexpr const char* brevi[] = {"Al", "Bo", "Eva", "Ugo", "Ida", "Leo", "Lia", "Ada"};

    static constexpr Metodo aperti[] = {Metodo::lineare, Metodo::quadratica, Metodo::doppia};
    static constexpr Metodo tutti[] = {Metodo::catene, Metodo::lineare, Metodo::quadratica, Metodo::doppia};

    static Dipendente conNome(const std::string& nome) {
        Dipendente d;
        d.codice = 0;
        d.nome = nome;
        d.eta = 0;
        d.salario = 0;
        return d;
    }

    // The first anagrams of a group, in the group's order from a place of
    // the seed's, and other names: so that names share a home, and not all.
    std::vector<std::string> gruppo(std::size_t quanti) {
        const std::size_t a = tra(std::size(anagrammi));
        const std::size_t da = tra(std::size(anagrammi[0]));
        std::vector<std::string> nomi;
        for (std::size_t k = 0; k < quanti; k++) {
            nomi.push_back(anagrammi[a][(da + k) % std::size(anagrammi[0])]);
        }
        return nomi;
    }

    std::string unAltro(const std::vector<std::string>& gia) {
        for (;;) {
            std::string s = uno(altri);
            if (std::find(gia.begin(), gia.end(), s) == gia.end()) {
                return s;
            }
        }
    }

    // An empty laboratory of m cells or slots under key f, by method metodo.
    static void prepara(Laboratorio& lab, Funzione f, Metodo metodo) {
        lab.scegliChiave(nome(f));
        lab.scegliMetodo(nome(metodo));
    }

    // op on nome in the laboratory, as it told it: its steps into passi.
    static OperazioneDelQuiz fai(Laboratorio& lab, const std::string& op, const std::string& nome,
                                 std::vector<Passo>& passi) {
        Resoconto r = op == "ins" ? lab.ins(nome) : op == "cerca" ? lab.cerca(nome) : lab.canc(nome);
        OperazioneDelQuiz o{op, nome, 0, 0, "", r.fatto};
        for (const Passo& p : r.passi) {
            if (const Hash* h = std::get_if<Hash>(&p.evento)) {
                o.hash = h->hash;
                o.cella = h->cella;
                break;
            }
        }
        if (!r.passi.empty()) {
            o.esito = std::visit([](const auto& e) { return std::string(std::decay_t<decltype(e)>::tipo); }, r.passi.back().evento);
        }
        passi = std::move(r.passi);
        return o;
    }

    static OperazioneDelQuiz fai(Laboratorio& lab, const std::string& op, const std::string& nome) {
        std::vector<Passo> passi;
        return fai(lab, op, nome, passi);
    }

    // The operations ops, then the one asked of, if any, in a new table.
    static void esegui(DomandaDelQuiz& d, const std::vector<std::pair<std::string, std::string>>& ops,
                       const std::string& op, const std::string& nome) {
        Laboratorio lab(d.m);
        prepara(lab, d.chiave, d.metodo);
        for (const auto& [o, n] : ops) {
            d.prima.push_back(fai(lab, o, n));
        }
        if (!op.empty()) {
            d.chiesta = fai(lab, op, nome, d.passi);
        }
        d.n = static_cast<int>(lab.tabella().nEl);
    }

    DomandaDelQuiz domanda(TipoDiDomanda t) {
        switch (t) {
            case TipoDiDomanda::cella:
                return cella();
            case TipoDiDomanda::sonda:
                return sonde(t);
            case TipoDiDomanda::ricerca:
                return ricerca();
            case TipoDiDomanda::carico:
                return carico();
            case TipoDiDomanda::lapide:
                return lapide();
            case TipoDiDomanda::raggiunti:
                break;
        }
        return sonde(t);
    }

    // A name's cell: under the byte sum, any name in a table of a size of
    // the seed's; under the polynomial, a short name, in a small table;
    // under FNV-1a, whose hash is given, 10, 100 or 1,000 cells, whose
    // remainders are the hash's last digits. The answer is the cell of the
    // insertion's hash step.
    DomandaDelQuiz cella() {
        static constexpr int mSomma[] = {7, 10, 11, 13, 16, 17, 20, 23, 100};
        static constexpr int mPolinomio[] = {7, 10, 11, 13};
        static constexpr int mFnv[] = {10, 100, 1000};
        DomandaDelQuiz d;
        d.tipo = TipoDiDomanda::cella;
        const std::size_t quale = tra(10);
        d.chiave = quale < 6 ? Funzione::somma : quale < 8 ? Funzione::polinomio : Funzione::fnv1a;
        const std::string nome = d.chiave == Funzione::polinomio ? uno(brevi) : tra(3) == 0 ? gruppo(1)[0] : unAltro({});
        d.m = d.chiave == Funzione::somma ? uno(mSomma) : d.chiave == Funzione::polinomio ? uno(mPolinomio) : uno(mFnv);
        esegui(d, {}, "ins", nome);
        d.posto = d.chiesta.cella;
        return d;
    }

    // The slot of probe k, or every slot that the m probes reach, of a name
    // under the byte sum, whose hash is small enough to work by hand: by
    // TabellaAperta::sonda, through the table's posto. For the slots
    // reached, table sizes where quadratic probing and double hashing
    // leave some out.
    DomandaDelQuiz sonde(TipoDiDomanda t) {
        static constexpr int mSonda[] = {7, 8, 10, 11, 13, 16};
        static constexpr int mRaggiunti[] = {6, 8, 9, 10, 12};
        DomandaDelQuiz d;
        d.tipo = t;
        d.chiave = Funzione::somma;
        d.metodo = uno(aperti);
        d.m = t == TipoDiDomanda::sonda ? uno(mSonda) : uno(mRaggiunti);
        const std::string nome = tra(2) == 0 ? gruppo(1)[0] : unAltro({});
        Dipendente a = conNome(nome);
        TabellaAperta<Dipendente> tab(static_cast<card>(d.m), somma, scansioneDi(d.metodo));
        d.chiesta.nome = nome;
        d.chiesta.hash = somma.hash(a);
        d.k = t == TipoDiDomanda::sonda ? 1 + static_cast<int>(tra(std::min<std::size_t>(4, static_cast<std::size_t>(d.m) - 1))) : d.m - 1;
        for (int j = 0; j <= d.k; j++) {
            d.sonde.push_back(tab.posto(a, static_cast<card>(j)));
        }
        d.posto = d.sonde.back();
        d.raggiunti = d.sonde;
        std::sort(d.raggiunti.begin(), d.raggiunti.end());
        d.raggiunti.erase(std::unique(d.raggiunti.begin(), d.raggiunti.end()), d.raggiunti.end());
        if (t == TipoDiDomanda::sonda) {
            d.raggiunti.clear();
        }
        return d;
    }

    // Insertions of anagrams and of another name, one of them perhaps
    // twice, then a removal, in a small table by any method; then a search
    // of a name stored, removed, or never stored. The answer is the
    // laboratory's. By open addressing the key is the byte sum, whose
    // hashes tell by hand which names find no room.
    DomandaDelQuiz ricerca() {
        static constexpr int mRicerca[] = {5, 7, 8};
        DomandaDelQuiz d;
        d.tipo = TipoDiDomanda::ricerca;
        d.metodo = uno(tutti);
        d.chiave = d.metodo == Metodo::catene && tra(2) == 0 ? Funzione::fnv1a : Funzione::somma;
        d.m = uno(mRicerca);
        std::vector<std::string> nomi = gruppo(4);
        nomi.push_back(unAltro(nomi));
        std::vector<std::pair<std::string, std::string>> ops;
        for (std::size_t k = 0; k < 3; k++) {
            ops.emplace_back("ins", nomi[k]);
        }
        ops.insert(ops.begin() + static_cast<std::ptrdiff_t>(tra(4)), std::make_pair(std::string("ins"), nomi[4]));
        if (tra(3) == 0) {
            ops.emplace_back("ins", nomi[tra(3)]);
        }
        const std::string tolto = tra(4) == 0 ? nomi[3] : nomi[tra(3)];
        ops.emplace_back("canc", tolto);
        static constexpr std::size_t cercati[] = {0, 1, 2, 3, 4};
        esegui(d, ops, "cerca", tra(3) == 0 ? tolto : nomi[uno(cercati)]);
        d.trovato = d.chiesta.fatta;
        return d;
    }

    // Insertions, one name perhaps offered twice, and removals, one of a
    // name perhaps never stored, in a table whose m makes n/m a short
    // decimal; by open addressing at most 8 slots, under the byte sum, as
    // for a search. The answer is n, the records that the table holds.
    DomandaDelQuiz carico() {
        static constexpr int mCatene[] = {4, 5, 8, 10, 20};
        static constexpr int mAperti[] = {4, 5, 8};
        DomandaDelQuiz d;
        d.tipo = TipoDiDomanda::carico;
        d.metodo = uno(tutti);
        d.chiave = d.metodo == Metodo::catene && tra(2) == 0 ? Funzione::fnv1a : Funzione::somma;
        d.m = d.metodo == Metodo::catene ? uno(mCatene) : uno(mAperti);
        const std::size_t quanti = 2 + tra(d.metodo == Metodo::catene ? 6 : static_cast<std::size_t>(std::min(d.m, 6)) - 1);
        std::vector<std::string> nomi = gruppo(quanti / 2);
        while (nomi.size() < quanti) {
            nomi.push_back(unAltro(nomi));
        }
        std::vector<std::pair<std::string, std::string>> ops;
        ops.reserve(nomi.size() + 3);
        for (const std::string& n : nomi) {
            ops.emplace_back("ins", n);
        }
        if (tra(2) == 0) {
            ops.insert(ops.begin() + static_cast<std::ptrdiff_t>(1 + tra(ops.size())), std::make_pair(std::string("ins"), nomi[tra(nomi.size())]));
        }
        for (std::size_t c = tra(3); c > 0; c--) {
            ops.emplace_back("canc", tra(3) == 0 ? unAltro(nomi) : nomi[tra(nomi.size())]);
        }
        esegui(d, ops, "", "");
        return d;
    }

    // Insertions by open addressing of four names, three of them
    // anagrams, then a removal, and a fourth anagram whose walk meets the
    // tombstone left before it ends: the slot it takes, as the
    // laboratory's insertion told it. Under FNV-1a, whose hashes no one
    // reduces by hand, the question gives each name's home slot, and the
    // probing is not double hashing, whose stride would need the hash. A
    // draw that meets no tombstone, or rebuilds the table, is drawn again;
    // from the ninth, under the byte sum, the first anagram is the one
    // removed, whose slot lies on the walk of every anagram before the
    // first vuoto slot, since they share a hash.
    DomandaDelQuiz lapide() {
        static constexpr int mLapide[] = {5, 7, 8};
        for (int volta = 0;; volta++) {
            DomandaDelQuiz d;
            d.tipo = TipoDiDomanda::lapide;
            d.metodo = uno(aperti);
            d.chiave = volta < 8 && d.metodo != Metodo::doppia && tra(3) == 0 ? Funzione::fnv1a : Funzione::somma;
            d.m = uno(mLapide);
            const std::vector<std::string> g4 = gruppo(4);
            std::vector<std::string> messi(g4.begin(), g4.begin() + 3);
            messi.insert(messi.begin() + static_cast<std::ptrdiff_t>(tra(4)), unAltro(g4));
            std::vector<std::pair<std::string, std::string>> ops;
            ops.reserve(messi.size() + 1);
            for (const std::string& n : messi) {
                ops.emplace_back("ins", n);
            }
            ops.emplace_back("canc", volta < 8 ? messi[tra(messi.size())] : g4[0]);
            esegui(d, ops, "ins", g4[3]);
            bool lapidePrima = false;
            bool ricostruita = false;
            for (const Passo& p : d.passi) {
                const Sonda* s = std::get_if<Sonda>(&p.evento);
                lapidePrima = lapidePrima || (s != nullptr && s->incontro == Incontro::lapide);
                ricostruita = ricostruita || std::holds_alternative<Ricostruita>(p.evento);
                if (const Inserita* i = std::get_if<Inserita>(&p.evento)) {
                    d.posto = i->cella;
                }
            }
            if (d.chiesta.fatta && lapidePrima && !ricostruita) {
                return d;
            }
        }
    }

    std::mt19937_64 g;
    HashDipN somma;
};

#endif
