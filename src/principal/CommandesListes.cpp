/*
 * Supplies the texts of the list commands and carries out their deletes, choosing by mode from
 * DefinitionTris(). The text functions only look values up. Each delete opens its own connection
 * and transaction, and its changes are kept only once valider() is reached. Exceptions thrown on
 * the way come back to the caller as a failed result.
 */
#include "CommandesListes.h"

#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/RoutinesBase.h"

using namespace base;

namespace principal {

std::optional<TextesAjout> TextesAjoutDe(ModeListe mode)
{
    // The mode's number is the index into the table, so the enum's values and the order of the
    // definitions must stay in step.
    const DefinitionTri &def = DefinitionTris().at(int(mode));
    switch (mode) {
    // This mode brings its own list title and suffix; the two below take them from the definition,
    // with an empty suffix when it has none.
    case ModeListe::TrisDureeCuisson:
        return TextesAjout{QStringLiteral("Veuillez saisir une nouvelle catégorie"),
                           QStringLiteral("Création d'une nouvelle Catégorie"),
                           def.table,
                           QStringLiteral("NCategorie"),
                           QStringLiteral(" Liste des Catégories "),
                           QStringLiteral(" Catégorie(s) ...")};
    case ModeListe::TrisNbrePersonnes:
        return TextesAjout{QStringLiteral("Veuillez saisir un nouveau nombre de personnes"),
                           QStringLiteral("Création d'un nouveau nombre de personnes"),
                           def.table,
                           QStringLiteral("NVerre"),
                           def.titre,
                           def.suffixe.value_or(QString())};
    case ModeListe::TrisIngredient:
        return TextesAjout{QStringLiteral("Veuillez saisir un nouvel ingrédient"),
                           QStringLiteral("Création d'un nouvel ingrédient"),
                           def.table,
                           QStringLiteral("NIngredient"),
                           def.titre,
                           def.suffixe.value_or(QString())};
    default:
        return std::nullopt;
    }
}

QString SuffixeApresSuppression(ModeListe mode)
{
    switch (mode) {
    case ModeListe::TrisRecettes:
        return QStringLiteral(" Recette(s) ...");
    case ModeListe::TrisDureeCuisson:
        return QStringLiteral(" Catégorie(s) ...");
    case ModeListe::TrisTypePlat:
        return QStringLiteral(" Type(s) de Plat ...");
    case ModeListe::TrisDureeRealisation:
        return QStringLiteral("  ...");
    default:
        // Numbers of persons and ingredients: the mode's own suffix.
        return DefinitionTris().at(int(mode)).suffixe.value_or(QString());
    }
}

Statut SupprimerRecette(qint64 numero)
{
    return CapturerStatut([&] {
        Connexion connexion = Connexion::ouvrir();
        Transaction transaction(connexion);
        // The ingredient lines go before the recipe they refer to, in the same transaction: a
        // failure of the second delete must not leave a recipe stripped of its ingredients.
        connexion.executer(QStringLiteral("DELETE FROM Ingre WHERE Numero = ?"), {numero});
        connexion.executer(QStringLiteral("DELETE FROM Cocktails WHERE Numero = ?"), {numero});
        transaction.valider();
    });
}

Resultat<IssueSuppression> SupprimerEntreeListe(ModeListe mode, qint64 numero)
{
    return CapturerErreur([&] {
        const DefinitionTri &def = DefinitionTris().at(int(mode));
        // Recipes are refused here whatever table their definition names: SupprimerRecette is
        // their way out, as it also removes the ingredient lines.
        const Table *table = def.table.isEmpty() || mode == ModeListe::TrisRecettes
                                 ? nullptr
                                 : TrouverTable(def.table);
        if (!table)
            throw ErreurBase(QStringLiteral("Les entrées de cette liste ne se suppriment pas."));
        // Refused before the book is opened, so the table's empty entry stays even when no recipe
        // uses it.
        if (EstCleDeStockage(table->nom, numero))
            throw ErreurBase(QStringLiteral("L'entrée vide de la table ") + table->nom +
                             QStringLiteral(" ne peut pas être supprimée."));
        // The link is read in the book itself, not in the bottom list: the entry the
        // command acts on need not be the group on display.
        const QString lien = mode == ModeListe::TrisIngredient
                                 ? QStringLiteral("SELECT count(*) FROM Ingre WHERE NIngre = ?")
                                 : QStringLiteral("SELECT count(*) FROM Cocktails WHERE ") +
                                       def.champRecettes + QStringLiteral(" = ?");
        Connexion connexion = Connexion::ouvrir();
        Transaction transaction(connexion);
        const JeuEnregistrements liees = connexion.selectionner(lien, {numero});
        // count(*) yields one row even when nothing matches, so the field can be read without
        // testing for an empty set. Returning here skips valider().
        if (liees.champ(0).toLongLong() > 0)
            return IssueSuppression::Utilisee;
        // A placeholder can stand for a value but not for a name, so the table and key names are
        // joined in from the Table that was found, and only the number is bound.
        connexion.executer(QStringLiteral("DELETE FROM ") + table->nom + QStringLiteral(" WHERE ") +
                               table->cle + QStringLiteral(" = ?"),
                           {numero});
        transaction.valider();
        return IssueSuppression::Supprimee;
    });
}

} // namespace principal
