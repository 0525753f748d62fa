#pragma once

#include <QString>
#include <QStringList>

namespace base {

// One table of the recipe database: its fields in position order, its key column
// and the column that breaks ties of an order clause in insertion order.
struct Table
{
    QString nom;
    QStringList champs;  // visible fields, position 0 first
    QString cle;         // key column; empty for Ingre, which has none
    QString departage;   // insertion order: the key (always the largest when new) or Ingre's hidden `ordre`

    // Position of a field, matched without regard to letter case; -1 when unknown.
    int position(const QString &champ) const;
};

// The fixed set of tables. Names are matched without regard to letter case, as the
// statements of the program write some of them otherwise ("verre", "vin").
// Returns nullptr for a name outside the set.
const Table *TrouverTable(const QString &nom);

const Table &TableCocktails();
const Table &TableIngre();

// The eight lookup tables, in the order of the schema.
const QList<Table> &TablesListes();

// " ORDER BY <champ> ASC|DESC, <departage> ASC|DESC": rows the order column does not
// tell apart come oldest first when ascending and newest first when descending.
// An empty champ orders by insertion alone, oldest first.
enum class Sens { Croissant, Decroissant };
QString ClauseOrdre(const Table &table, const QString &champ, Sens sens);

} // namespace base
