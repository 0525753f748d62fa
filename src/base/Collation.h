#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace base {

// French alphabetical order without regard to letter case: "Écrevisse" sorts among the
// E, "pâte" equals "Pâte", "crème" equals "CRÈME"; accents still tell words apart
// ("pâte" is not "pate"). It is the order of QCollator for fr_FR, case-insensitive.
//
// Nothing stored depends on it: the schema declares texts NOCASE, which the program
// replaces on its connections by this order, and lists are ordered through the
// binary sort keys of CleTri (see data/schema.sql).

// Name of the same collation for statements that write "COLLATE FRANCAIS". Books of
// schema version 0 declared it on their columns and indexes.
inline constexpr char NomCollation[] = "FRANCAIS";
// Name of the SQL function cle_tri(texte) that gives CleTri of its argument (no value
// for no value); the schema's triggers keep the table CleTri with it.
inline constexpr char NomFonctionCleTri[] = "cle_tri";

// Registers the order on a connection under NomCollation and in place of the engine's
// NOCASE, and the sort-key function. Returns the SQLite result code.
int EnregistrerCollation(sqlite3 *db);

// The same comparison, on UTF-8 texts: negative, 0 or positive.
int ComparerFrancais(const char *a, int longueurA, const char *b, int longueurB);

// Binary sort key of a text: two keys compare byte for byte (memcmp, shorter first
// on a common prefix) as their texts compare by ComparerFrancais, and are equal
// exactly when the texts are equal for it. Keys depend on the collation data of
// the library: VersionCollation() names that data, and keys made under another
// version must be made again.
QByteArray CleTri(const QString &texte);
QByteArray CleTri(const char16_t *utf16, int longueur);

// The collation data the keys are made with: the library's collator version and the
// rule of our own ("fr_FR", secondary strength). Stored in the book beside the keys.
QString VersionCollation();

} // namespace base
