#pragma once

#include "ModesListe.h"
#include "base/Enregistrements.h"
#include "base/Resultat.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace principal {

// What the top list shows in one mode: its entries in display order and the text
// of the count label under the lists.
struct ContenuListeHaute
{
    QList<base::EntreeAffichee> entrees;
    QString compte;
};

// Reads the entries of the top list for a mode, with one connection and one result.
// Labels without value, and in the ingredient mode the sub-headings (holding "</"),
// add nothing but are counted: the count label is the number of rows read followed
// by `suffixe` (none: the count label stays empty). `progression` receives
// 100 x rows read / rows after each row (not called in modes 3 and 4, which read no
// table).
base::Resultat<ContenuListeHaute> LireListeHaute(ModeListe mode,
                                                 const std::optional<QString> &suffixe,
                                                 const std::function<void(int)> &progression = {});

// The same with the mode's own count suffix.
base::Resultat<ContenuListeHaute> LireListeHaute(ModeListe mode,
                                                 const std::function<void(int)> &progression = {});

// Where a top list read in parts goes on: after the entry of that sort key and key.
struct PositionListe
{
    QByteArray tri;
    qint64 cle = 0;
};

// The entries of the first `nombre` rows of the top list of a mode, the count label of
// the whole list (the rows of the table, as LireListeHaute counts them), the number of
// rows it counts, and where the rest starts; no `suite` when the list is whole. Rows
// without label are not read. One connection.
struct DebutListeHaute
{
    ContenuListeHaute contenu;
    int total = 0;
    int lus = 0; // rows read
    std::optional<PositionListe> suite;
};
base::Resultat<DebutListeHaute>
LireDebutListeHaute(ModeListe mode, const std::optional<QString> &suffixe, int nombre);

// The next entries of that list, at most `nombre`, from `depuis` on; `suite` says where
// the following ones start, none after the last entry. `lus` counts the rows read.
struct PartieListeHaute
{
    QList<base::EntreeAffichee> entrees;
    int lus = 0;
    std::optional<PositionListe> suite;
};
base::Resultat<PartieListeHaute> LireSuiteListeHaute(ModeListe mode, const PositionListe &depuis,
                                                     int nombre);

// The recipes whose Cocktails field `champ` equals `numero`, newest first.
base::Resultat<QList<base::EntreeAffichee>> ListerRecettesParCritere(const QString &champ,
                                                                     qint64 numero);

// The recipes having a line of ingredient `numero`, each listed once at the place of
// its newest line; lines whose recipe is missing add nothing. A failure gives what
// was read before it.
QList<base::EntreeAffichee> ListerRecettesParIngredient(qint64 numero);

// The bottom list of the group `numero` of a group mode (1 to 7); empty for mode 0.
base::Resultat<QList<base::EntreeAffichee>> ListerRecettesLiees(ModeListe mode, qint64 numero);

} // namespace principal
