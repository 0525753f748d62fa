#pragma once

#include "RecetteSaisie.h"

#include <QString>
#include <QStringList>

namespace creation {

// How one press of a create button ended.
enum class Issue {
    Refusee, // title or cooking time missing: nothing written
    Echouee, // the database refused: everything rolled back, nothing written
    Creee,   // stored and committed
};

// The box a refusal sends the focus to.
enum class ChampRefuse { Aucun, Titre, DureeCuisson };

struct ResultatCreation
{
    Issue issue = Issue::Refusee;
    QString message; // the refusal or the failure, for an exclamation box
    ChampRefuse champ = ChampRefuse::Aucun;
    // What the title box and DReal hold after a creation (Creee); a refused or failed
    // press leaves both boxes as typed, so these are then the texts as given.
    QString titre;
    QString dureeRealisation;
    qint64 numero = 0; // the new recipe (Creee)
    QString photo;     // its Photo field (Creee)
    // Labels the run added, as typed, in the order added: the windows append them to
    // LQte, LQte2 and LIngre.
    QStringList nouvellesQuantites;
    QStringList nouvellesMesures;
    QStringList nouveauxIngredients;
};

inline const QString MessageTitreManquant =
    QStringLiteral("Veuillez d'abord saisir le nom de la recette !");
inline const QString MessageDureeManquante =
    QStringLiteral("Veuillez d'abord saisir une durée de cuisson !");

// The title as the writer takes it, before it is validated: double quotes removed and,
// in the web variant, every "/" and "\" made a blank.
QString NettoyerTitre(const QString &titre, Variante variante);

// The position of a word in a word list (LibellesCout, LibellesDifficulte), letter
// case and surrounding blanks ignored; 0 for an empty or unknown word.
int CodeDuMot(const QString &mot, const QStringList &mots);

// The recipe's title as stored: "Le poulet" is stored "poulet (Le)"; any other title
// as it stands.
QString TitreStocke(const QString &titre);

// Validates and stores a recipe over one connection of the process-wide database, in
// one transaction: the lookup entries it needs, the Cocktails row (the next number),
// the lines of the non-empty rows from the last row to the first, after deleting any
// lines the number still had. Any refusal of the database rolls everything back.
// After the commit, the picture (when there is one) is written to `dossierPhotos`
// under the recipe's picture name, replacing a file of that name; a picture that
// cannot be written is skipped silently. Never throws.
ResultatCreation CreerRecette(const RecetteSaisie &saisie, Variante variante,
                              const QString &dossierPhotos);

} // namespace creation
