#pragma once

#include "base/Enregistrements.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace importation {

// Splits one ingredient text into quantity, measure and ingredient. The first phrase of
// `mesures` (in list order) found anywhere in the line decides the cut; without one, a
// leading number and its blank are the quantity. No part is trimmed.
base::LigneIngredient DecouperIngredient(QStringView ligne, const QStringList &mesures);

// The ingredient rows of a cleaned ingredient block: every "-" opens a row, whose text
// runs to the next "-" (or the end), trimmed, its CR LF pairs removed, then split.
// Text before the first "-" makes no row.
QList<base::LigneIngredient> ConstruireLignesIngredients(QStringView bloc,
                                                         const QStringList &mesures);

} // namespace importation
