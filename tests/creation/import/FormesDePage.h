#pragma once

// Partner pages of the shapes that once made the import slow or run out of memory, of
// about a given size in bytes, for the tests, the benchmark and the fuzz corpus.

#include <QByteArray>

namespace formes {

// Layout A: one line of step pictures with no "<BR>" after them; each step runs to the
// end of the line.
QByteArray EtapesSansBr(qsizetype taille);

// Layout A: a cost and a difficulty text without their end markers, taking half of the
// page between them, then short lines.
QByteArray ChampsSansFin(qsizetype taille);

// The page repeated, each copy with its markers.
QByteArray PageRepetee(const QByteArray &page, qsizetype taille);

// Layout B: an explanation block of short steps, one a line.
QByteArray ExplicationLongue(qsizetype taille);

// Layout A: an ingredient block of lines of dashes, each dash a row.
QByteArray Tirets(qsizetype taille);

} // namespace formes
