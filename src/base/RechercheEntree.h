#pragma once

#include "Resultat.h"

#include <QString>
#include <optional>

namespace base {

class Connexion;

// The find-or-create of a lookup value, as the editors and the recipe writers use it.

// The text a lookup is made for: blanks (32) trimmed at both ends, and the
// placeholder Pointilles taken as one blank, the label of the blank entry.
QString TexteRecherche(const QString &saisi);

// The number of the entry of lookup table `table` whose label equals `libelle`,
// both with blanks trimmed, in the French comparison without regard to letter case
// ("PLAT D'ÉTÉ" finds "Plat d'été"; a blank text finds a blank label); the oldest
// such entry when several match. When none does, adds one with the largest number
// plus 1 (1 in an empty table) and `libelle` trimmed as its label (one blank for a
// blank text), and returns its number. Runs on the caller's connection, inside its
// transaction when it has one. Throws ErreurBase, also for a table outside the
// schema's lookup tables.
qint64 TrouverOuCreerEntree(Connexion &connexion, const QString &table, const QString &libelle);

// RechercherNumero: TrouverOuCreerEntree on a connection of its own, for
// TexteRecherche(data) in `table`, whose number column must be `champNumero`.
// Nothing, and nothing opened, when that text is empty.
Resultat<std::optional<qint64>> RechercherNumero(const QString &data, const QString &table,
                                                 const QString &champNumero);

} // namespace base
