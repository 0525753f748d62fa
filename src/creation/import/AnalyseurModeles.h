#pragma once

#include "ChampsRevue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace importation {

// Parse the lines of a partner-site recipe page, layout A (title between two
// "<!-- TITRE RECETTE -->") or layout B (title after "<!--DEBUT  TITRE DE LA RECETTE -->"),
// into the review fields. `adressePage` is the page's own address (its "&groupid=" gives
// the dish type), `adressePartenaire` the partner site's home address (relative picture
// addresses go behind it). Missing markers leave boxes empty; nothing fails. The rich
// texts keep their "<B>" ... "</B>" passages; `modele` is left to the caller. Time and
// memory grow with the page and no faster: texts stop at TailleMaxChamp, rows at
// LignesIngredientsMax, and `raccourcie` says when either was reached.
ChampsRevue AnalyserModeleA(const QStringList &lignes, const QString &adressePage,
                            const QString &adressePartenaire);
ChampsRevue AnalyserModeleB(const QStringList &lignes, const QString &adressePage,
                            const QString &adressePartenaire);

// The same over the lines of a page's whole text as LignesDuTexte cuts them, each line
// read in place.
ChampsRevue AnalyserTexteModeleA(QStringView texte, const QString &adressePage,
                                 const QString &adressePartenaire);
ChampsRevue AnalyserTexteModeleB(QStringView texte, const QString &adressePage,
                                 const QString &adressePartenaire);

} // namespace importation
