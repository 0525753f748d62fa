#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace principal {

// The eight list modes of the main window's top list (the stored Tris).
enum class ModeListe {
    TrisRecettes = 0,
    TrisDureeCuisson = 1,
    TrisNbrePersonnes = 2,
    TrisCout = 3,
    TrisDifficulte = 4,
    TrisTypePlat = 5,
    TrisIngredient = 6,
    TrisDureeRealisation = 7,
};

// One row of DefinitionTris: where the top list comes from and how it is titled.
struct DefinitionTri
{
    ModeListe mode;
    QString table; // lookup table; empty in modes 3 and 4 (fixed word lists)
    QString ordre; // order column
    QString titre;
    std::optional<QString> suffixe; // none: the count label stays empty
    int icone;                      // small icon of the top-list entries
    QString champRecettes; // Cocktails field the bottom list matches; empty for modes 0 and 6
};

// The table of the eight modes, indexed by mode.
const QList<DefinitionTri> &DefinitionTris();

// The mode of a number 0 to 7; nothing for any other (99 included).
std::optional<ModeListe> ModeDepuisNombre(qint64 nombre);

// Reads a stored Tris: a whole number in decimal digits. Nothing when the text is
// not one (absent settings are read by the caller as "0").
std::optional<qint64> LireTris(const QString &texte);

} // namespace principal
