#pragma once

struct sqlite3;

namespace base {

// Name of the collation every text column of the schema is declared with.
inline constexpr char NomCollation[] = "FRANCAIS";

// Registers French alphabetical order without regard to letter case on a connection:
// "Écrevisse" sorts among the E, "pâte" equals "Pâte", "crème" equals "CRÈME".
// Returns the SQLite result code.
int EnregistrerCollation(sqlite3 *db);

// The same comparison, for callers that sort texts in memory.
int ComparerFrancais(const char *a, int longueurA, const char *b, int longueurB);

} // namespace base
