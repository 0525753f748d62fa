#pragma once

#include "LectureRecette.h"
#include "base/Enregistrements.h"
#include "base/Resultat.h"

#include <QString>
#include <optional>

// The writes of the recipe panel's in-place editors. Each goes to the recipe given,
// the one on display, and runs in one transaction on one connection: after a failure
// nothing is stored and no lookup entry is left behind. A recipe that no longer
// exists is a failure.

namespace principal {

// The lookup table behind a linked field of Cocktails (position 2, 3, 5, 10 or 11);
// empty for any other position.
QString TableDuChamp(int position);

// Links field `position` (2, 3, 5, 10 or 11) of recipe `recette` to the entry of
// its lookup table whose label is `texte` (base::TexteRecherche: trimmed, the
// placeholder as the blank entry), found or created. An empty text leaves the field
// without value. Returns the caption the recipe display shows for the field now.
base::Resultat<QString> LierChampRecette(qint64 recette, int position, const QString &texte);

enum class PartieIngredient { Quantite, Mesure, Ingredient };

// Changes one part of an ingredient line of recipe `recette` to the entry labelled
// `texte` (trimmed; the placeholder is the blank entry), found or created; only this
// text is looked up. `stockee` is the line the row was read from: that very line (by
// its place) takes the new part and keeps its other parts as stored and its place
// among the recipe's lines. Without a stored line (the spare row, a recipe without
// lines), or when that line is gone, a line is added after the recipe's lines, its
// other parts those of `stockee`, else 0, the empty part. Nothing is stored, and false
// returned, when the number found is the one the line already has, or the text is empty.
base::Resultat<bool> ModifierPartieLigne(qint64 recette, const std::optional<LigneStockee> &stockee,
                                         PartieIngredient partie, const QString &texte);

} // namespace principal
