#pragma once

#include <QString>
#include <QStringList>

namespace base {

// One table of the recipe database: its fields in position order, its key column
// and the column that breaks ties of an order clause in insertion order.
struct Table
{
    QString nom;
    QStringList champs; // visible fields, position 0 first
    QString cle;        // key column; empty for Ingre, which has none
    QString departage;  // insertion order: the key (always the largest when new) or Ingre's hidden
                        // `ordre`
    QString trie;       // the title or label, whose sort keys are kept in CleTri; may be empty
    int code = 0;       // the table's number in CleTri (data/schema.sql); 0 without `trie`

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

// A statement that orders rows by a title or a label reads their sort keys:
// "SELECT ... FROM <table>" + JointureTri(table, champ) + " WHERE ..." +
// ClauseOrdre(table, champ, sens). JointureTri is empty for any other field.
QString JointureTri(const Table &table, const QString &champ);

// "SELECT cle, texte FROM CleTri WHERE code = <table's> ... ORDER BY tri, cle": the
// keys and titles or labels of a table in French order, read from one index alone,
// without the entries of key 0 when asked. Field 0 is the key, field 1 the text, as
// "SELECT * FROM <table> ORDER BY <label>" gives them. Empty for a table without
// title or label.
QString SqlLibellesTries(const Table &table, bool sansCleZero = false);

// The same rows read in parts, keys, labels and sort keys, rows without label left out:
// "SELECT cle, texte, tri FROM CleTri WHERE ... ORDER BY tri, cle LIMIT ?", after the
// row of sort key ? and key ? when `apres` (those two values bound first).
QString SqlPartieLibelles(const Table &table, bool sansCleZero, bool apres);
// "SELECT count(*) FROM CleTri WHERE ...": the number of rows SqlLibellesTries gives.
QString SqlNombreLibelles(const Table &table, bool sansCleZero = false);

// " ORDER BY <champ> ASC|DESC, <departage> ASC|DESC": French order on texts (the
// sort keys of JointureTri for a title or a label; another text field by its
// NOCASE collation, which is French on the program's connections); rows the order column does not
// tell apart come oldest first when ascending and newest first when descending. An empty champ
// orders by insertion alone, oldest first.
enum class Sens { Croissant, Decroissant };
QString ClauseOrdre(const Table &table, const QString &champ, Sens sens);

} // namespace base
