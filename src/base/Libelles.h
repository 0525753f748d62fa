#pragma once

#include <QString>
#include <QStringList>

namespace base {

// The cost and difficulty words, positions 0 to 5. A recipe stores its cost
// (CodeCout) and difficulty (CodeDifficulte) as a position in these lists.
// Position 5 of the cost words has no value and reads as an empty text.
void InitLibelles();
const QStringList &LibellesCout();
const QStringList &LibellesDifficulte();

// The word at a code; empty for a null code or one outside 0 to 5.
QString LibelleCout(const QVariant &code);
QString LibelleDifficulte(const QVariant &code);

} // namespace base
