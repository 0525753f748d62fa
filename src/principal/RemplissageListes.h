#pragma once

#include "ModesListe.h"

#include "base/Enregistrements.h"
#include "base/Resultat.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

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
base::Resultat<ContenuListeHaute> LireListeHaute(ModeListe mode, const std::optional<QString> &suffixe,
                                                 const std::function<void(int)> &progression = {});

// The same with the mode's own count suffix.
base::Resultat<ContenuListeHaute> LireListeHaute(ModeListe mode,
                                                 const std::function<void(int)> &progression = {});

// The recipes whose Cocktails field `champ` equals `numero`, newest first.
base::Resultat<QList<base::EntreeAffichee>> ListerRecettesParCritere(const QString &champ,
                                                                     qint64 numero);

// The recipes having a line of ingredient `numero`, each listed once at the place of
// its newest line; lines whose recipe is missing add nothing. A failure gives what
// was read before it.
QList<base::EntreeAffichee> ListerRecettesParIngredient(qint64 numero);

// The bottom list of the group `numero` of a group mode (1 to 7); empty for mode 0.
base::Resultat<QList<base::EntreeAffichee>> ListerRecettesLiees(ModeListe mode, qint64 numero);
