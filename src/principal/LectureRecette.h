#pragma once

#include "base/Enregistrements.h"
#include "base/Resultat.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>

namespace base {
class Connexion;
}
#include <optional>

namespace principal {

// One part of a displayed ingredient row (quantity, measure or ingredient).
struct PartieLigne
{
    QString legende;
    QString infobulle;
    bool souligne = false;
    friend bool operator==(const PartieLigne &, const PartieLigne &) = default;
};

// A line as stored, its parts 0 for none, and its place among its recipe's lines (the
// hidden `ordre` of Ingre, base/LignesIngre.h), which tells it from an identical line.
struct LigneStockee
{
    base::LigneIngre ligne;
    qint64 ordre = 0;
    friend bool operator==(const LigneStockee &, const LigneStockee &) = default;
};

struct LigneAffichee
{
    PartieLigne quantite;
    PartieLigne mesure;
    PartieLigne ingredient;
    // The line the row was read from: the line an edit of the row changes. None for
    // the spare row.
    std::optional<LigneStockee> stockee;
    friend bool operator==(const LigneAffichee &, const LigneAffichee &) = default;
};

// The rows of a recipe's ingredient lines as the panel shows them, in stored order,
// followed by the spare row (three Pointilles, no tool tips) when there is at least
// one line. No line: an empty list (the panel keeps its empty row 0). Failing
// lookups are skipped: what was read is shown.
QList<LigneAffichee> LireIngredients(qint64 numero);

// The values the recipe panel shows of one recipe.
struct ValeursRecette
{
    std::array<QString, 7> data; // captions of Data(0) .. Data(6)
    QString photo;               // the stored picture name (empty for no value)
    QVariant preparation;        // null: no value
    QVariant deco;
};

// Reads one recipe. Nothing (and no failure) when no row has the number. Links without value,
// dangling or blank show Pointilles; a cost or difficulty code outside its list shows an empty
// text.
base::Resultat<std::optional<ValeursRecette>> LireRecette(qint64 numero);

// The file a picture name stands for: blanks trimmed and every "<BR>" removed, a
// name holding "/" or "\" is a full path, any other a file of photos/ in the
// program folder. Empty when the name is empty or no such file exists.
QString CheminPhoto(const QString &nom);

// A value field's caption for a link to `cle` in lookup table `table`: Pointilles
// for a link without value, dangling, or whose label is blank; else the label as
// stored, blanks included. Throws what the connection throws.
QString LegendeLien(base::Connexion &connexion, const QString &table, const QVariant &cle);

// Index of the Data(i) field for each of the recipe's value fields.
namespace ChampData {
constexpr int NombrePersonnes = 0;
constexpr int TypePlat = 1;
constexpr int Cout = 2;
constexpr int Difficulte = 3;
constexpr int ConseilVin = 4;
constexpr int DureeRealisation = 5;
constexpr int DureeCuisson = 6;
} // namespace ChampData

} // namespace principal
