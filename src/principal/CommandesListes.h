#pragma once

#include "ModesListe.h"
#include "base/Resultat.h"

#include <QString>
#include <optional>

// What the commands of the lists' pop-up menu need below the window.

namespace principal {

// The add command of a mode whose entries can be added (1, 2 and 6): the input box's
// prompt and title, the table and its key column, and the title and count suffix of
// the refilled top list. Nothing for the other modes.
struct TextesAjout
{
    QString invite;
    QString titre;
    QString table;
    QString cle;
    QString titreListe;
    QString suffixe;
};
std::optional<TextesAjout> TextesAjoutDe(ModeListe mode);

// The count suffix of the top list after an entry of the mode was deleted.
QString SuffixeApresSuppression(ModeListe mode);

// The deletes: each in one connection and one transaction, so that what fails leaves
// the book as it was.

// Deletes recipe `numero` and all its ingredient lines.
base::Statut SupprimerRecette(qint64 numero);

enum class IssueSuppression { Supprimee, Utilisee };

// Deletes the entry `numero` of the lookup table of a group mode (1, 2, 5, 6 or 7),
// unless a recipe of the book is still linked to it (through its field, or an
// ingredient line in mode 6): then nothing is deleted and Utilisee comes back.
// Modes 0, 3 and 4 list no deletable entry: a failure.
base::Resultat<IssueSuppression> SupprimerEntreeListe(ModeListe mode, qint64 numero);

} // namespace principal
