// Osservatore: the key's calls as steps. A ChiaveOsservata is a key,
// HashDipN unless another is chosen, telling an Osservatore of every hash
// and comparison it makes; the Osservatore turns them into the steps of
// Passi.h, each with the table as it is then, and keeps them until whoever
// runs the table takes them: the Cronista of Cronaca.h, or the web page's
// laboratory.
#ifndef OSSERVATORE_H
#define OSSERVATORE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Celle.h"
#include "Dialogo.h"
#include "TabellaHash.h"
#include "Passi.h"
#include "Schema.h"

// --- the table as a step shows it ---

// d as a step shows it.
inline Scheda mostrata(const Dipendente& d) {
    Scheda s{d, d.nome.size(), {}};
    if (s.d.nome.size() > byteMostrati) {
        s.d.nome.resize(byteMostrati);
    }
    if (comeUtf8(s.d.nome) != s.d.nome || s.d.nome.find("\xEF\xBF\xBD") != std::string::npos) {
        s.esadecimale = esadecimale(s.d.nome);
    }
    return s;
}

// What t holds now, read through cellaDi.
inline Tabella fotografa(const TabellaHash<Dipendente>& t) {
    Tabella f;
    f.nCelle = t.nCelle();
    f.nEl = t.n();
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        Cella c{i, {}};
        for (const Nodo<Dipendente>* p = cellaDi(t, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
            c.nodi.push_back(mostrata(p->getValore()));
        }
        if (!c.nodi.empty()) {
            f.piuLunga = std::max(f.piuLunga, c.nodi.size());
            f.piene.push_back(std::move(c));
        }
    }
    f.collisioni = f.nEl - f.piene.size();
    return f;
}

// The number of records in cell i of t.
inline int lunghezzaDellaCatena(const TabellaHash<Dipendente>& t, int i) {
    int n = 0;
    for (const Nodo<Dipendente>* p = cellaDi(t, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
        n++;
    }
    return n;
}

// --- the key's calls ---

// The rows of string2hash for the first addendiMostrati bytes of nome.
inline std::vector<Addendo> addendiDiString2hash(const std::string& nome) {
    std::vector<Addendo> righe;
    card C = 0;
    for (std::size_t k = 0; k < nome.size() && k < addendiMostrati; k++) {
        const auto b = static_cast<unsigned char>(nome[k]);
        const int v = b < 0x80 ? b : b - 256;
        // The sum in unsigned 64-bit arithmetic, which goes round 2^64
        // below 0; the running value, below nMax, never reaches 2^64
        // by adding at most 127.
        const card piena = C + static_cast<card>(static_cast<std::int64_t>(v));
        const bool giro = v < 0 && C < static_cast<card>(-v);
        C = passoDelHash(C, b);
        righe.push_back({b, v, piena, giro, C, piena != C});
    }
    return righe;
}

// Turns the key's hashes and comparisons into steps, kept until whoever
// runs the table takes them. Each hash starts a walk of one cell's chain,
// so the comparisons after it count the positions from the head.
class Osservatore {
public:
    // The rows of a hash's arithmetic for the first addendiMostrati bytes
    // of a name, as its key works it.
    using Addendi = std::vector<Addendo> (*)(const std::string& nome);

    explicit Osservatore(TabellaHash<Dipendente>& t, Addendi a = addendiDiString2hash, Funzione f = Funzione::somma)
        : tab(t), addendi(a), funzione(f) {}

    // The steps told since the last were taken, each with its moment, for
    // whoever cuts the story (see Cronista).
    struct Presi {
        std::vector<Passo> passi;
        std::vector<unsigned> istanti;
    };

    // What the next hashes are for; a hash for ins is followed by cerca's.
    void per(Perche p) { perche = p; }
    // The moment of the steps told from now on.
    void adesso(unsigned i) { istante = i; }

    // The steps told, which are then no longer kept.
    Presi prendi() {
        Presi p{std::move(passi), std::move(istanti)};
        passi.clear();
        istanti.clear();
        return p;
    }

    void hash(const Dipendente& d, card h) {
        if (zitto) {
            return;
        }
        Hash e{perche, mostrata(d), addendi(d.nome), 0, h, tab.nCelle(), 0, funzione};
        const std::size_t n = d.nome.size();
        e.altri = n > addendiMostrati ? n - addendiMostrati : 0;
        // The cell by the table's own rule, which hashes once more: that
        // hash is the table's to give, and no step of the story.
        zitto = true;
        e.cella = tab.cella(d);
        zitto = false;
        cella = e.cella;
        posizione = 0;
        aggiungi(e);
        if (perche == Perche::ins) {
            perche = Perche::cercaInIns;
        }
    }

    // The walk's cursor stands on the node compared.
    void confronto(const Dipendente& memorizzata, const Dipendente& cercata, bool uguali) {
        posizione++;
        aggiungi(Confronto{perche, cella, posizione, mostrata(memorizzata), mostrata(cercata), uguali}, Cursore{cella, posizione});
    }

    // A step of whoever runs the table, among the steps of the key: with
    // no cursor, but while a comparison is made.
    void aggiungi(Evento e, Cursore c = {}) {
        passi.push_back(Passo{0, 0, std::move(e), foto(), Variabili{false, {}, false, {}, c}});
        istanti.push_back(istante);
    }

    // The table as the steps show it, one picture shared by every step
    // until whoever runs the table says that it changed: a hash or a
    // comparison changes nothing.
    const std::shared_ptr<const Tabella>& foto() {
        if (!attuale) {
            attuale = std::make_shared<const Tabella>(fotografa(tab));
        }
        return attuale;
    }

    // The table has changed since the last picture: a record stored, taken
    // out or emptied.
    void cambiata() { attuale.reset(); }

    // What ins answered for record i, now d: stored at the tail of the
    // cell that the last hash chose, or refused, since the last comparison
    // found the name, whose record d now holds.
    void rispostaDiIns(int i, bool inserita, const Dipendente& d) {
        if (inserita) {
            cambiata();
            const int nodi = lunghezzaDellaCatena(tab, cella);
            aggiungi(Inserita{i, cella, nodi, nodi > 1});
        } else {
            aggiungi(Rifiutata{i, cella, posizione, mostrata(d)});
        }
    }

    // What cerca answered for d: found, as the node of the last
    // comparison, or not; letta is false when no name was looked up.
    Ricerca rispostaDiCerca(bool letta, bool trovato, const Dipendente& d) const {
        return letta ? Ricerca{true, trovato, cella, trovato ? posizione : 0, mostrata(d)} : Ricerca{false, false, 0, 0, mostrata(d)};
    }

    int ultimaCella() const { return cella; }
    // The position of the last node compared in that cell's chain, from 1.
    int ultimaPosizione() const { return posizione; }

private:
    TabellaHash<Dipendente>& tab;
    Addendi addendi;
    Funzione funzione;
    Perche perche = Perche::ins;
    std::vector<Passo> passi;
    std::vector<unsigned> istanti;
    unsigned istante = 0;
    bool zitto = false;
    int cella = 0;
    int posizione = 0;
    std::shared_ptr<const Tabella> attuale;
};

// A key telling an Osservatore of every hash and comparison it makes: its
// own HashDipN, or the key chosen with osserva.
class ChiaveOsservata : public ChiaveHash<Dipendente> {
public:
    ChiaveOsservata() = default;
    // A copy would watch the original's own HashDipN.
    ChiaveOsservata(const ChiaveOsservata&) = delete;
    ChiaveOsservata& operator=(const ChiaveOsservata&) = delete;
    ~ChiaveOsservata() override = default;

    // The Osservatore told from now on; none, with nullptr.
    void osservataDa(Osservatore* o) { osservatore = o; }
    // The key watched from now on, which must outlive this one's use.
    void osserva(ChiaveHash<Dipendente>& k) { chiave = &k; }

    card hash(const Dipendente& d) override {
        const card h = chiave->hash(d);
        if (osservatore != nullptr) {
            osservatore->hash(d, h);
        }
        return h;
    }
    bool equivalenti(const Dipendente& memorizzata, const Dipendente& cercata) override {
        const bool uguali = chiave->equivalenti(memorizzata, cercata);
        if (osservatore != nullptr) {
            osservatore->confronto(memorizzata, cercata, uguali);
        }
        return uguali;
    }

private:
    HashDipN propria;
    ChiaveHash<Dipendente>* chiave = &propria;
    Osservatore* osservatore = nullptr;
};

#endif
