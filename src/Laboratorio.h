// Laboratorio: the web page's laboratory, which works the program's
// TabellaHash and the library's TabellaAperta with any names, under any of
// three keys, in 1 to 1,000 cells or slots. Each operation is told as the
// steps of Passi.h, heard from the containers' own calls: the chained
// table's from its key (Osservatore.h), the open table's from its walks,
// through its Ascolto. The laboratory itself works out no cell and walks
// no probe.
//
// A record holds its name; its code is the order of its storing: the n-th
// name stored has code n, and refusals and searches count nothing.
//
// Included after Dipendente.h, TabellaAperta.h, Dialogo.h and Chiavi.h.
#ifndef LABORATORIO_H
#define LABORATORIO_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Celle.h"
#include "Osservatore.h"
#include "Passi.h"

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

// A key that the laboratory offers: its name, the key, and the rows of its
// arithmetic, as its hash works them.
struct ChiaveDelLaboratorio {
    const char* nome;
    ChiaveHash<Dipendente>& chiave;
    Osservatore::Addendi addendi;
    Funzione funzione;
};

// What an operation told, and whether it stored, found or removed.
struct Resoconto {
    std::vector<Passo> passi;
    bool fatto = false;
};

// One table of the laboratory, by one method: its four operations, each
// told, its records put in untold, another number of cells, and what it
// holds.
class Tavola {
public:
    Tavola() = default;
    // Each implementation binds its table to its own members.
    Tavola(const Tavola&) = delete;
    Tavola& operator=(const Tavola&) = delete;
    virtual ~Tavola() = default;

    virtual Resoconto ins(Dipendente& d) = 0;
    virtual Resoconto cerca(Dipendente& d) = 0;
    virtual Resoconto canc(const Dipendente& d) = 0;
    virtual Resoconto svuota() = 0;
    // d put in, untold: whether it went in, or was refused as a
    // duplicate, or found no room.
    virtual Inserimento metti(Dipendente& d) = 0;
    // The same records in n cells or slots, untold; false, with nothing
    // changed, when they do not fit.
    virtual bool ridimensiona(int n) = 0;
    virtual Tabella foto() = 0;
    // Every record held, in no order.
    virtual std::vector<Dipendente> schede() const = 0;
    virtual card nCelle() const = 0;
};

// The program's TabellaHash, told by the key's calls.
class Catene : public Tavola {
public:
    Catene(card n, const ChiaveDelLaboratorio& k) : addendi(k.addendi), funzione(k.funzione) {
        chiave.osserva(k.chiave);
        nuova(n);
    }

    Resoconto ins(Dipendente& d) override {
        osservatore->per(Perche::ins);
        const bool inserita = tab->ins(d);
        osservatore->rispostaDiIns(0, inserita, d);
        return {osservatore->prendi().passi, inserita};
    }

    Resoconto cerca(Dipendente& d) override {
        osservatore->per(Perche::ricerca);
        const bool trovato = tab->cerca(d);
        osservatore->aggiungi(osservatore->rispostaDiCerca(true, trovato, d));
        return {osservatore->prendi().passi, trovato};
    }

    Resoconto canc(const Dipendente& d) override {
        osservatore->per(Perche::canc);
        const bool tolta = tab->canc(d);
        osservatore->aggiungi(Cancellata{tolta, osservatore->ultimaCella(), tolta ? osservatore->ultimaPosizione() : 0});
        return {osservatore->prendi().passi, tolta};
    }

    Resoconto svuota() override {
        tab->svuota();
        osservatore->aggiungi(Svuotata{});
        return {osservatore->prendi().passi, true};
    }

    Inserimento metti(Dipendente& d) override {
        chiave.osservataDa(nullptr);
        const bool inserita = tab->ins(d);
        chiave.osservataDa(osservatore.get());
        return inserita ? Inserimento::fatto : Inserimento::rifiutato;
    }

    // A table of n cells in place of this one, the records inserted again
    // in the order of their codes: a chained table never lacks room.
    bool ridimensiona(int n) override {
        std::vector<Dipendente> tutte = schede();
        std::sort(tutte.begin(), tutte.end(), [](const Dipendente& a, const Dipendente& b) { return a.codice < b.codice; });
        nuova(static_cast<card>(n));
        for (Dipendente& d : tutte) {
            metti(d);
        }
        return true;
    }

    Tabella foto() override { return fotografa(*tab); }

    std::vector<Dipendente> schede() const override {
        std::vector<Dipendente> tutte;
        for (int i = 1; i <= static_cast<int>(tab->nCelle()); i++) {
            for (const Nodo<Dipendente>* p = cellaDi(*tab, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
                tutte.push_back(p->getValore());
            }
        }
        return tutte;
    }

    card nCelle() const override { return tab->nCelle(); }

private:
    void nuova(card n) {
        chiave.osservataDa(nullptr);
        osservatore.reset();
        tab = std::make_unique<TabellaHash<Dipendente>>(n, chiave);
        osservatore = std::make_unique<Osservatore>(*tab, addendi, funzione);
        chiave.osservataDa(osservatore.get());
    }

    Osservatore::Addendi addendi;
    Funzione funzione;
    ChiaveOsservata chiave;
    std::unique_ptr<TabellaHash<Dipendente>> tab;
    std::unique_ptr<Osservatore> osservatore;
};

class Aperta;

// What the open table tells of its walks, passed on to the Aperta that
// holds it.
struct Orecchio {
    Aperta* aperta = nullptr;
    void hash(const Dipendente& d, card h);
    void visita(const Visita& v);
    void messa(int i);
    void ricostruita(card m);
};

// The library's TabellaAperta, by one probing, told by its walks: the
// hash that a walk starts from, each probe, the slot that ins took, and a
// rebuild. The steps of a walk show the table as the operation found it,
// and its answer as it left it.
class Aperta : public Tavola {
public:
    Aperta(card n, const ChiaveDelLaboratorio& k, Scansione s, Metodo m) : chiave(k), metodo(m), tab(n, k.chiave, s) {
        tab.ascolto().aperta = this;
    }

    Resoconto ins(Dipendente& d) override {
        inizia(Perche::ins);
        const Inserimento r = tab.ins(d);
        const Tabella dopo = foto();
        if (ricostruitaIn != 0) {
            aggiungi(Ricostruita{ricostruitaIn, dopo.nEl - 1, lapidiPrima}, dopo);
        }
        if (r == Inserimento::fatto) {
            aggiungi(Inserita{0, messaIn, 1, messaIn != casa}, dopo);
        } else if (r == Inserimento::rifiutato) {
            aggiungi(Rifiutata{0, uguale, 1, mostrata(d)}, dopo);
        } else {
            aggiungi(SenzaPosto{tab.nCelle(), mostrata(d)}, dopo);
        }
        return finisci(r == Inserimento::fatto);
    }

    Resoconto cerca(Dipendente& d) override {
        inizia(Perche::ricerca);
        const bool trovato = tab.cerca(d);
        aggiungi(Ricerca{true, trovato, uguale, trovato ? 1 : 0, mostrata(d)}, prima);
        return finisci(trovato);
    }

    Resoconto canc(const Dipendente& d) override {
        inizia(Perche::canc);
        const bool tolta = tab.canc(d);
        aggiungi(Cancellata{tolta, uguale}, foto());
        return finisci(tolta);
    }

    Resoconto svuota() override {
        inizia(Perche::ins);
        tab.svuota();
        aggiungi(Svuotata{}, foto());
        return finisci(true);
    }

    Inserimento metti(Dipendente& d) override {
        zitta = true;
        const Inserimento r = tab.ins(d);
        zitta = false;
        return r;
    }

    bool ridimensiona(int n) override {
        zitta = true;
        const bool fatto = tab.ridimensiona(static_cast<card>(n));
        zitta = false;
        return fatto;
    }

    // Each pieno slot as a cell of one record, and each lapide by number;
    // each record's probes counted on a search of it, walked by the table,
    // which this one hears without telling it.
    Tabella foto() override {
        Tabella f;
        f.nCelle = tab.nCelle();
        f.nEl = tab.n();
        f.metodo = metodo;
        for (int i = 1; i <= static_cast<int>(tab.nCelle()); i++) {
            if (tab.stato(i) == StatoPosto::lapide) {
                f.lapidi.push_back(i);
            } else if (tab.stato(i) == StatoPosto::pieno) {
                f.piene.push_back(Cella{i, {mostrata(tab.valore(i))}});
                Dipendente d = tab.valore(i);
                contate = 0;
                contando = true;
                static_cast<void>(tab.cerca(d));
                contando = false;
                f.sondeMassime = std::max<std::size_t>(f.sondeMassime, contate);
                f.oltreLaPrima += contate > 1 ? 1 : 0;
            }
        }
        return f;
    }

    std::vector<Dipendente> schede() const override {
        std::vector<Dipendente> tutte;
        for (int i = 1; i <= static_cast<int>(tab.nCelle()); i++) {
            if (tab.stato(i) == StatoPosto::pieno) {
                tutte.push_back(tab.valore(i));
            }
        }
        return tutte;
    }

    card nCelle() const override { return tab.nCelle(); }

    // --- what the table tells, through its Orecchio ---

    void hash(const Dipendente& d, card h) {
        if (zitta || contando) {
            return;
        }
        attesa = Hash{perche, mostrata(d), chiave.addendi(d.nome), 0, h, tab.nCelle(), 0, chiave.funzione};
        attesa.altri = d.nome.size() > addendiMostrati ? d.nome.size() - addendiMostrati : 0;
        cercata = mostrata(d);
        inAttesa = true;
    }

    // The first probe's slot is the one that the hash selects.
    void visita(const Visita& v) {
        if (contando) {
            contate++;
            return;
        }
        if (zitta) {
            return;
        }
        if (inAttesa) {
            attesa.cella = v.posto;
            casa = v.posto;
            aggiungi(attesa, prima);
            inAttesa = false;
        }
        Sonda s;
        s.perche = perche;
        s.sonda = static_cast<int>(v.k) + 1;
        s.posto = v.posto;
        s.incontro = v.stato == StatoPosto::vuoto ? Incontro::vuoto : v.stato == StatoPosto::lapide ? Incontro::lapide : Incontro::pieno;
        s.cercata = cercata;
        if (v.stato == StatoPosto::pieno) {
            s.memorizzata = mostrata(tab.valore(v.posto));
            s.improntaMemorizzata = v.impronta;
        }
        s.improntaCercata = v.cercata;
        s.confrontata = v.confrontato;
        s.uguali = v.uguale;
        s.nCelle = tab.nCelle();
        aggiungi(s, prima);
        if (v.uguale) {
            uguale = v.posto;
        }
    }

    void messa(int i) {
        if (!zitta && !contando) {
            messaIn = i;
        }
    }

    void ricostruita(card m) {
        if (!zitta && !contando) {
            ricostruitaIn = m;
        }
    }

private:
    // A told operation begins, for p, on the table as it is.
    void inizia(Perche p) {
        perche = p;
        passi.clear();
        prima = foto();
        lapidiPrima = tab.lapidi();
        uguale = messaIn = casa = 0;
        ricostruitaIn = 0;
    }

    void aggiungi(Evento e, const Tabella& t) { passi.push_back(Passo{0, 0, std::move(e), t, Variabili{}}); }

    Resoconto finisci(bool fatto) { return {std::exchange(passi, {}), fatto}; }

    const ChiaveDelLaboratorio& chiave;
    Metodo metodo;
    TabellaAperta<Dipendente, Orecchio> tab;
    std::vector<Passo> passi;
    Tabella prima;
    Perche perche = Perche::ins;
    Hash attesa;
    Scheda cercata;
    bool inAttesa = false;
    bool zitta = false;
    bool contando = false;
    std::size_t contate = 0;
    int uguale = 0;
    int messaIn = 0;
    int casa = 0;
    card ricostruitaIn = 0;
    card lapidiPrima = 0;
};

inline void Orecchio::hash(const Dipendente& d, card h) { aperta->hash(d, h); }
inline void Orecchio::visita(const Visita& v) { aperta->visita(v); }
inline void Orecchio::messa(int i) { aperta->messa(i); }
inline void Orecchio::ricostruita(card m) { aperta->ricostruita(m); }

// What a fill of the laboratory's table did, name by name.
struct Riempimento {
    int inseriti = 0;
    int presenti = 0;
    int senzaPosto = 0;
};

// What a change of the laboratory's table did: its cells or slots now,
// whether the change was made, and the names that found no room in the new
// table, left out, in the order of their codes.
struct Cambio {
    int nCelle = 0;
    bool fatto = false;
    std::vector<std::string> fuori;
};

class Laboratorio {
public:
    static constexpr int celleMassime = 1000;

    explicit Laboratorio(int n) { tavola = nuova(celle(n), scelta, metodo); }

    // The keys point into this object.
    Laboratorio(const Laboratorio&) = delete;
    Laboratorio& operator=(const Laboratorio&) = delete;
    ~Laboratorio() = default;

    Resoconto ins(const std::string& nome) {
        Dipendente d = record(nome, memorizzati + 1);
        Resoconto e = tavola->ins(d);
        memorizzati += e.fatto ? 1 : 0;
        return e;
    }

    Resoconto cerca(const std::string& nome) {
        Dipendente d = record(nome, 0);
        return tavola->cerca(d);
    }

    Resoconto canc(const std::string& nome) { return tavola->canc(record(nome, 0)); }

    // The table emptied: the next name stored has code 1 again.
    Resoconto svuota() {
        memorizzati = 0;
        return tavola->svuota();
    }

    // Each name of nomi inserted, untold: how many went in, how many were
    // there already, and how many found no room.
    Riempimento riempi(const std::vector<std::string>& nomi) {
        Riempimento r;
        for (const std::string& nome : nomi) {
            Dipendente d = record(nome, memorizzati + 1);
            const Inserimento e = tavola->metti(d);
            memorizzati += e == Inserimento::fatto ? 1 : 0;
            (e == Inserimento::fatto ? r.inseriti : e == Inserimento::rifiutato ? r.presenti : r.senzaPosto)++;
        }
        return r;
    }

    // The same records in n cells or slots, by the table's own means.
    Cambio ridimensiona(int n) {
        const bool fatto = tavola->ridimensiona(static_cast<int>(celle(n)));
        return {static_cast<int>(tavola->nCelle()), fatto, {}};
    }

    // The key named nome, "somma", "polinomio" or "fnv1a", in place of this
    // one: a new table of as many cells, the records inserted again in the
    // order of their codes; not made, for another name.
    Cambio scegliChiave(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                return riporta(k, metodo);
            }
        }
        return {static_cast<int>(tavola->nCelle()), false, {}};
    }

    // The method named nome, "catene", "lineare", "quadratica" or
    // "doppia", in the same way.
    Cambio scegliMetodo(const std::string& nome) {
        Metodo m = metodo;
        if (perNome(nome, m)) {
            return riporta(scelta, m);
        }
        return {static_cast<int>(tavola->nCelle()), false, {}};
    }

    std::string chiave() const { return chiavi[scelta].nome; }
    std::string nomeDelMetodo() const { return nome(metodo); }

    Tabella tabella() { return tavola->foto(); }

    // The table that the same records would make under the key named
    // nome, with as many cells and the same method; this one's, for a name
    // that is no key.
    Tabella sotto(const std::string& nome) {
        for (std::size_t k = 0; k < std::size(chiavi); k++) {
            if (nome == chiavi[k].nome) {
                std::unique_ptr<Tavola> t = nuova(tavola->nCelle(), k, metodo);
                for (Dipendente& d : inOrdine()) {
                    t->metti(d);
                }
                return t->foto();
            }
        }
        return tavola->foto();
    }

private:
    static card celle(int n) { return static_cast<card>(std::min(std::max(n, 1), celleMassime)); }

    static Dipendente record(const std::string& nome, card codice) {
        Dipendente d;
        d.codice = codice;
        d.nome = nome;
        d.eta = 0;
        d.salario = 0;
        return d;
    }

    // An empty table of n cells or slots, under key k, by method m: the
    // one place where the method decides.
    std::unique_ptr<Tavola> nuova(card n, std::size_t k, Metodo m) const {
        if (m == Metodo::catene) {
            return std::make_unique<Catene>(n, chiavi[k]);
        }
        const Scansione s = m == Metodo::lineare ? Scansione::lineare : m == Metodo::quadratica ? Scansione::quadratica : Scansione::doppia;
        return std::make_unique<Aperta>(n, chiavi[k], s, m);
    }

    // The records held, in the order of their codes: the order they went in.
    std::vector<Dipendente> inOrdine() const {
        std::vector<Dipendente> tutte = tavola->schede();
        std::sort(tutte.begin(), tutte.end(), [](const Dipendente& a, const Dipendente& b) { return a.codice < b.codice; });
        return tutte;
    }

    // The records in a new table under key k, by method m, of as many
    // cells; those that find no room there are named.
    Cambio riporta(std::size_t k, Metodo m) {
        std::vector<Dipendente> tutte = inOrdine();
        std::unique_ptr<Tavola> t = nuova(tavola->nCelle(), k, m);
        Cambio c{static_cast<int>(t->nCelle()), true, {}};
        for (Dipendente& d : tutte) {
            if (t->metti(d) != Inserimento::fatto) {
                c.fuori.push_back(d.nome);
            }
        }
        tavola = std::move(t);
        scelta = k;
        metodo = m;
        return c;
    }

    HashDipN somma;
    HashDipPolinomio polinomio;
    HashDipFnv1a fnv;
    const ChiaveDelLaboratorio chiavi[3] = {{"somma", somma, addendiDiString2hash, Funzione::somma},
                                            {"polinomio", polinomio, addendiDelPolinomio, Funzione::polinomio},
                                            {"fnv1a", fnv, addendiDiFnv1a, Funzione::fnv1a}};
    std::size_t scelta = 0;
    Metodo metodo = Metodo::catene;
    std::unique_ptr<Tavola> tavola;
    card memorizzati = 0;
};

#endif
