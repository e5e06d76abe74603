// Metodi: the steps' names for the library's terms, each adapted once.
// A Metodo of open addressing is a Scansione of TabellaAperta; what a
// probe met is a StatoPosto of the table and an Incontro of a step; and
// either table's answer to an insertion is an Inserimento, which the
// chained table, which never lacks room, gives as a bool.
#ifndef METODI_H
#define METODI_H

#include "TabellaAperta.h"
#include "cronaca/Passi.h"

// The probing of an open-addressing method; m is not catene.
inline Scansione scansioneDi(Metodo m) {
    return m == Metodo::lineare ? Scansione::lineare : m == Metodo::quadratica ? Scansione::quadratica : Scansione::doppia;
}

// What a probe met, as a step names it.
inline Incontro incontroDi(StatoPosto s) {
    return s == StatoPosto::vuoto ? Incontro::vuoto : s == StatoPosto::lapide ? Incontro::lapide : Incontro::pieno;
}

// An insertion's answer, from either table: TabellaHash's bool, stored or
// refused, or TabellaAperta's own.
inline Inserimento comeInserimento(bool inserita) { return inserita ? Inserimento::fatto : Inserimento::rifiutato; }
inline Inserimento comeInserimento(Inserimento r) { return r; }

#endif
