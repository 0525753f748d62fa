#pragma once

#include "Enregistrements.h"

namespace base {

class Connexion;

// Where an ingredient line stands among its recipe's lines. The lines are read with an
// order clause that ties them all, so they come by the hidden column `ordre` of Ingre,
// highest first: a line keeps its place as long as it keeps its `ordre`, whatever its
// parts become.

// Adds `ligne` after every line of its recipe, on the caller's connection (inside its
// transaction when it has one): its `ordre` is below the lowest of the book, so no other
// line of any recipe moves. A recipe without lines gets the next `ordre` as usual.
// Throws ErreurBase.
void AjouterLigneEnFin(Connexion &connexion, const LigneIngre &ligne);

} // namespace base
