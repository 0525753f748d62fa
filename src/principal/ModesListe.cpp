/*
 * Holds the fixed description of each list mode and turns stored text into a mode in two steps.
 * LireTris reads the number without judging its range, then ModeDepuisNombre accepts or refuses
 * it.
 */
#include "ModesListe.h"

namespace principal {

const QList<DefinitionTri> &DefinitionTris()
{
    // The rows must stay in the order of the enum's values, because callers fetch them with
    // at(int(mode)). An empty suffix is not the same as none: TrisTypePlat shows the bare count,
    // TrisCout shows no count.
    static const QList<DefinitionTri> table{
        {ModeListe::TrisRecettes, QStringLiteral("Cocktails"), QStringLiteral("Recette"),
         QStringLiteral(" Liste des Recettes "), QStringLiteral(" Recette(s) ..."), 1, QString()},
        {ModeListe::TrisDureeCuisson, QStringLiteral("Categorie"), QStringLiteral("Categorie"),
         QStringLiteral(" Liste des Durées de Cuisson "),
         QStringLiteral(" Durée(s)  de Cuisson ..."), 2, QStringLiteral("NCategorie")},
        {ModeListe::TrisNbrePersonnes, QStringLiteral("Verre"), QStringLiteral("Verre"),
         QStringLiteral(" Liste des Nombres de Personnes"),
         QStringLiteral(" Nombre(s) de Personnes ..."), 3, QStringLiteral("NVerre")},
        {ModeListe::TrisCout, QString(), QString(), QStringLiteral("  Coûts "), std::nullopt, 4,
         QStringLiteral("Cout")},
        {ModeListe::TrisDifficulte, QString(), QString(), QStringLiteral(" Niveaux de difficulté"),
         std::nullopt, 5, QStringLiteral("Difficulte")},
        {ModeListe::TrisTypePlat, QStringLiteral("Realisation"), QStringLiteral("Realisation"),
         QStringLiteral(" Types de Plats"), QString(), 6, QStringLiteral("NReal")},
        {ModeListe::TrisIngredient, QStringLiteral("Ingredient"), QStringLiteral("Ingredient"),
         QStringLiteral(" Liste des Ingrédients"), QStringLiteral(" Ingrédient(s) ..."), 7,
         QString()},
        {ModeListe::TrisDureeRealisation, QStringLiteral("DureeReal"), QStringLiteral("DureeReal"),
         QStringLiteral(" Durée de Réalisation"), QStringLiteral(" Durée(s) de Réalisation ..."), 8,
         QStringLiteral("NDureeReal")},
    };
    return table;
}

std::optional<ModeListe> ModeDepuisNombre(qint64 nombre)
{
    // The cast below checks nothing, so this range has to follow the enum and the table when a
    // mode is added.
    if (nombre < 0 || nombre > 7)
        return std::nullopt;
    return static_cast<ModeListe>(nombre);
}

std::optional<qint64> LireTris(const QString &texte)
{
    // Surrounding blanks are accepted, while empty text, "3.5" or a number too big for 64 bits
    // give nothing. " 99 " is read as 99, which ModeDepuisNombre then refuses.
    bool ok = false;
    const qint64 n = texte.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace principal
