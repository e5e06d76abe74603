// The container templates at once, for a program of one's own:
//
//     #include <schedario/contenitori.h>
//
// declares card, the unsigned 64-bit type of the table's hashes and counts,
// then includes every container header (TabellaAperta.h, open addressing,
// is the library's own addition beside the program's), and Celle.h, the
// read-only view of a table's cells. Its includes are the library's list of headers: the
// build installs these, and the reference's check reads their members.
#ifndef CONTENITORI_H
#define CONTENITORI_H

#include <cstdint>

typedef std::uint64_t card;

#include "Vettore.h"
#include "Nodo.h"
#include "Lista.h"
#include "Iteratore.h"
#include "TabellaHash.h"
#include "Giro.h"
#include "Ricostruzione.h"
#include "TabellaAperta.h"
#include "Celle.h"

#endif
