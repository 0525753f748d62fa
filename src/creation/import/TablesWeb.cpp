/*
 * Holds the partner site's fixed vocabulary: dish types, measure phrases and the group ids that
 * lead to a dish type. The dish types and phrases are built on the first call and handed out by
 * reference, so callers share one copy that lasts until the program ends. The tables depend on
 * each other by position: the group ids follow the order of the dish types, and the phrase list
 * follows the measure slots.
 */
#include "TablesWeb.h"

namespace importation {

const std::array<QString, 14> &CategoriesWeb()
{
    static const std::array<QString, 14> categories{
        QStringLiteral("Céréales"),   QStringLiteral("Conserves / Confitures"),
        QStringLiteral("Crustacés"),  QStringLiteral("Desserts"),
        QStringLiteral("Gibiers"),    QStringLiteral("Légumes"),
        QStringLiteral("Mollusques"), QStringLiteral("Poissons"),
        QStringLiteral("Volailles"),  QStringLiteral("Viandes"),
        QStringLiteral("Sandwichs"),  QStringLiteral("Sauces"),
        QStringLiteral("Enfants"),    QStringLiteral("Cocktails & Alcools"),
    };
    return categories;
}

const std::array<QString, 51> &MesuresWeb()
{
    // Trailing blanks are part of the phrases; the apostrophe is character 39.
    static const std::array<QString, 51> mesures{
        QStringLiteral("cuil. à soupe d' "),
        QStringLiteral("cuil. à soupe d'"),
        QStringLiteral("petite boite de "),
        QStringLiteral("cuillérée à café "),
        QStringLiteral("cuil. à café "),
        QStringLiteral("cuillers à "),
        QStringLiteral("verres de "),
        QStringLiteral("pincée de "),
        QStringLiteral("quelques "),
        QStringLiteral("un peu d' "),
        QStringLiteral("un peu "),
        QStringLiteral("sachet de thé "),
        QStringLiteral("cube de "),
        QStringLiteral("kg. de "),
        QStringLiteral("verre à "),
        QStringLiteral("feuilles de "),
        QStringLiteral("feuille de "),
        QStringLiteral("cui. à soupe de "),
        QStringLiteral("cuil. à soupe de "),
        QStringLiteral("gousses d'"),
        QStringLiteral("tranches de "),
        QStringLiteral("douzaines de "),
        QStringLiteral("cuil. à soupe"),
        QStringLiteral("cl. de "),
        QStringLiteral("cl. d'"),
        QStringLiteral("cl. "),
        QStringLiteral("cuil.à "),
        QStringLiteral("gr. de "),
        QStringLiteral("g d'"),
        QStringLiteral("g de "),
        QStringLiteral("gr.de"),
        QStringLiteral("gr. "),
        QStringLiteral("dl. de "),
        QStringLiteral("dl. d' "),
        QStringLiteral("dl. d'"),
        QStringLiteral("bouquet de"),
        QStringLiteral("dl. "),
        QStringLiteral("l. de"),
        QStringLiteral("l. "),
    };
    return mesures;
}

const QStringList &ListeIngre()
{
    // Filled once, on the first call. The phrases take slots 0 to 38, so leaving out the empty
    // tail shifts nothing: entry i here is still slot i of MesuresWeb.
    static const QStringList liste = [] {
        QStringList phrases;
        for (const QString &m : MesuresWeb()) {
            if (!m.isEmpty())
                phrases << m;
        }
        return phrases;
    }();
    return liste;
}

std::optional<QString> CategorieDuGroupe(double groupe)
{
    // Each id stands at its dish type's position in CategoriesWeb, so the two must be reordered
    // together: 9 is at position 7 and gives "Poissons".
    static constexpr int groupes[14] = {27, 30, 25, 20, 16, 18, 19, 9, 17, 15, 23, 34, 29, 54};
    for (int i = 0; i < 14; ++i) {
        // The comparison is exact: 20.0 gives "Desserts", 20.5 gives nothing.
        if (groupe == groupes[i])
            return CategoriesWeb()[i];
    }
    return std::nullopt;
}

} // namespace importation
