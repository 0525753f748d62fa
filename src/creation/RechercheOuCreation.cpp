/*
 * Looks a label up in one of the schema's tables and returns its key; only when no row matches
 * does it work out a new key and insert a row.
 */
#include "RechercheOuCreation.h"

#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/Schema.h"
#include "base/Texte.h"

namespace creation {

CleTrouvee RechercherOuCreer(base::Connexion &connexion, const QString &table, const QString &texte,
                             const QVariant &siVide)
{
    const base::Table *t = base::TrouverTable(table);
    if (!t)
        throw base::ErreurBase(QStringLiteral("Table inconnue : ") + table + QLatin1Char('.'));
    // Done before the empty test, so Pointilles goes on to the search as a blank label.
    const QString libelle = texte == base::Pointilles() ? QStringLiteral(" ") : texte;
    if (libelle.isEmpty())
        return {siVide, false};

    const QString &champLibelle = t->champs.at(1);
    const base::JeuEnregistrements trouvees = connexion.ouvrirResultat(
        {t->nom, champLibelle + QStringLiteral(" = ?"), {libelle}, champLibelle});
    if (trouvees.nombre() > 0)
        return {trouvees.champ(0), false};

    // max() on an empty table still gives one row, holding null, hence the null test: no rows give
    // key 1, a largest key of 41 gives 42.
    const base::JeuEnregistrements plusGrande = connexion.selectionner(
        QStringLiteral("SELECT max(") + t->cle + QStringLiteral(") FROM ") + t->nom);
    const QVariant maximum = plusGrande.nombre() > 0 ? plusGrande.champ(0) : QVariant();
    const qint64 cle = maximum.isNull() ? 1 : maximum.toLongLong() + 1;
    connexion.ajouter(t->nom, {{t->cle, cle}, {champLibelle, libelle}});
    return {QVariant(cle), true};
}

} // namespace creation
