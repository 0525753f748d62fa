#pragma once

namespace base {

class Connexion;

// Schema version of the books this build writes (PRAGMA user_version).
inline constexpr int VersionSchema = 2;

// Brings a book just opened to the current schema and collation data, inside the
// caller's exclusive transaction, so that it all lands or nothing does:
// - version 0 (every text column and label index declared with the program's own
//   collation) and version 1 (sort keys kept under the table's name): each table is
//   rebuilt under the current schema, every row kept with its key, Ingre's insertion
//   order and its sequence kept, the sort keys made anew;
// - sort keys made under other collation data (or none recorded): made again.
// Throws ErreurBase with a French reason when the book cannot be converted, or comes
// from a newer version; the caller rolls back and the file stays as it was.
void MettreAJourLivre(Connexion &connexion);

} // namespace base
