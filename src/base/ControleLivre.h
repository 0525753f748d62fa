#pragma once

#include "ParametresBase.h"

namespace base {

class Connexion;

// Every table of the program with every field it reads and writes, the hidden
// tie-break column included. Throws ErreurBase naming the first one missing (a French
// reason without final full stop).
void VerifierTablesEtChamps(Connexion &connexion);

// Proves that the file of `copie` is a recipe book holding nothing but the program's
// own schema, so that nothing of it can act once it is the book: it opens with the
// password, passes the engine's integrity check, and every object of its schema
// (table, index, trigger, view) is one the program's schema of its version defines,
// with the program's definition; none is missing. Nothing of the file runs before
// that is known. A book of an older version is then converted in place: `copie` is
// a copy of the caller's own. Throws ErreurBase with the reason otherwise.
void ControlerLivre(const ParametresBase &copie);

// The engine's integrity check of an open file; throws when it finds damage.
void VerifierIntegrite(Connexion &connexion);

} // namespace base
