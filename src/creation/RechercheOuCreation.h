#pragma once

#include <QString>
#include <QVariant>

namespace base {
class Connexion;
}

namespace creation {

// What a find-or-create gave: the key (null for an empty text of a recipe attribute)
// and whether the entry was added by it.
struct CleTrouvee
{
    QVariant cle;
    bool ajoutee = false;
};

// Finds, on an open connection, the entry of lookup table `table` whose label equals
// `texte` (the database's equality, letter case ignored), the first in label order;
// else adds one with the largest key + 1 (1 in an empty table) and `texte` as label,
// nothing else set. Pointilles is taken as one blank. An empty text searches nothing
// and gives `siVide`. Throws base::ErreurBase when the database refuses.
CleTrouvee RechercherOuCreer(base::Connexion &connexion, const QString &table, const QString &texte,
                             const QVariant &siVide);

} // namespace creation
