/*
 * Holds the fixed description of the recipe tables and builds from it joins, orderings and label
 * queries as SQL text; nothing here runs a statement. The list is built once, on first use, and
 * then only read, so pointers and references into it stay valid. JointureTri and ClauseOrdre
 * recognise a title or label by the same test and must be given the same table and field, because
 * the ordering then names CleTri, which the join brings in.
 */
#include "Schema.h"

namespace base {

namespace {

// Position matters twice: TableCocktails, TableIngre and TablesListes pick entries by index, and
// the codes must agree with those stored in CleTri. Inserting or moving a lookup table shifts the
// codes of those after it.
QList<Table> construireTables()
{
    // The lookup tables are numbered 2 to 9 in CleTri, in this order.
    int code = 1;
    auto liste = [&code](const QString &nom, QStringList supplementaires = {}) {
        // For Verre this gives the fields NVerre, Verre and Complement1 to Complement3, NVerre as
        // key and tie-breaker, Verre as sorted label and code 3. The entries of a braced list are
        // evaluated left to right, so the counter follows the written order.
        Table t{nom,
                QStringList{QLatin1Char('N') + nom, nom} + supplementaires,
                QLatin1Char('N') + nom,
                QLatin1Char('N') + nom,
                nom,
                ++code};
        return t;
    };
    return {
        Table{QStringLiteral("Cocktails"),
              {QStringLiteral("Numero"), QStringLiteral("Recette"), QStringLiteral("NCategorie"),
               QStringLiteral("Nverre"), QStringLiteral("Photo"), QStringLiteral("Nreal"),
               QStringLiteral("preparation"), QStringLiteral("Deco"), QStringLiteral("Cout"),
               QStringLiteral("difficulte"), QStringLiteral("Teneur"),
               QStringLiteral("NDureeReal")},
              QStringLiteral("Numero"),
              QStringLiteral("Numero"),
              QStringLiteral("Recette"),
              1},
        Table{QStringLiteral("Ingre"),
              {QStringLiteral("Numero"), QStringLiteral("NQuantite"), QStringLiteral("NMesure"),
               QStringLiteral("NIngre")},
              QString(),
              QStringLiteral("ordre"),
              QString()},
        liste(QStringLiteral("Categorie")),
        liste(QStringLiteral("Verre"),
              {QStringLiteral("Complement1"), QStringLiteral("Complement2"),
               QStringLiteral("Complement3")}),
        liste(QStringLiteral("Realisation")),
        liste(QStringLiteral("Ingredient")),
        liste(QStringLiteral("DureeReal")),
        liste(QStringLiteral("VIN")),
        liste(QStringLiteral("Quantite")),
        liste(QStringLiteral("Mesure")),
    };
}

const QList<Table> &toutes()
{
    static const QList<Table> tables = construireTables();
    return tables;
}

} // namespace

int Table::position(const QString &champ) const
{
    for (int i = 0; i < champs.size(); ++i) {
        if (champs.at(i).compare(champ, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Table *TrouverTable(const QString &nom)
{
    for (const Table &t : toutes()) {
        if (t.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

const Table &TableCocktails()
{
    return toutes().at(0);
}
const Table &TableIngre()
{
    return toutes().at(1);
}

const QList<Table> &TablesListes()
{
    // mid copies the entries, so a Table from here has another address than the one TrouverTable
    // returns for the same name; compare tables by `nom`.
    static const QList<Table> listes = toutes().mid(2);
    return listes;
}

namespace {

bool estTrie(const Table &table, const QString &champ)
{
    // Without the isEmpty test, an empty `champ` would match Ingre, whose `trie` is empty too.
    return !table.trie.isEmpty() && table.trie.compare(champ, Qt::CaseInsensitive) == 0;
}

} // namespace

QString JointureTri(const Table &table, const QString &champ)
{
    if (!estTrie(table, champ))
        return QString();
    // For Verre and its label: " JOIN CleTri ON CleTri.code = 3 AND CleTri.cle = Verre.NVerre".
    // This is an inner join, so a row without its entry in CleTri drops out.
    return QStringLiteral(" JOIN CleTri ON CleTri.code = ") + QString::number(table.code) +
           QStringLiteral(" AND CleTri.cle = ") + table.nom + QLatin1Char('.') + table.cle;
}

namespace {

// " FROM CleTri WHERE <the table's rows>"
QString lignesDe(const Table &table, bool sansCleZero)
{
    return QStringLiteral(" FROM CleTri WHERE code = ") + QString::number(table.code) +
           (sansCleZero ? QStringLiteral(" AND cle <> 0") : QString());
}

} // namespace

QString SqlLibellesTries(const Table &table, bool sansCleZero)
{
    if (table.trie.isEmpty())
        return QString();
    return QStringLiteral("SELECT cle, texte") + lignesDe(table, sansCleZero) +
           QStringLiteral(" ORDER BY tri ASC, cle ASC");
}

// Continues from a place in the order, not from an offset: after sort key K and key 7, (K, 8) may
// follow and (K, 7) is not repeated. The row comparison is never true for a missing `tri`, so both
// forms leave such rows out. The limit is bound last, as third value with `apres` and as the only
// one otherwise.
QString SqlPartieLibelles(const Table &table, bool sansCleZero, bool apres)
{
    if (table.trie.isEmpty())
        return QString();
    // The sort key has no value only where the label has none.
    return QStringLiteral("SELECT cle, texte, tri") + lignesDe(table, sansCleZero) +
           (apres ? QStringLiteral(" AND (tri, cle) > (?, ?)")
                  : QStringLiteral(" AND tri IS NOT NULL")) +
           QStringLiteral(" ORDER BY tri ASC, cle ASC LIMIT ?");
}

// Rows without label count as well, so the figure can exceed what the parts of SqlPartieLibelles
// add up to.
QString SqlNombreLibelles(const Table &table, bool sansCleZero)
{
    if (table.trie.isEmpty())
        return QString();
    return QStringLiteral("SELECT count(*)") + lignesDe(table, sansCleZero);
}

QString ClauseOrdre(const Table &table, const QString &champ, Sens sens)
{
    const QString direction =
        sens == Sens::Croissant ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // `sens` has no effect in this case.
    if (champ.isEmpty())
        return QStringLiteral(" ORDER BY ") + table.departage + QStringLiteral(" ASC");
    // The key of CleTri is the row's own: the index gives key order and ties at once.
    if (estTrie(table, champ))
        return QStringLiteral(" ORDER BY CleTri.tri") + direction + QStringLiteral(", CleTri.cle") +
               direction;
    // The tie-breaker takes the same direction, so a descending list is the exact reverse of the
    // ascending one.
    return QStringLiteral(" ORDER BY ") + champ + direction + QStringLiteral(", ") +
           table.departage + direction;
}

} // namespace base
