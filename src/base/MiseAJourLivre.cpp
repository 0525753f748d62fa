/*
 * Reads the format number of an open book and picks one of three paths: refuse a newer book,
 * rebuild an older one, or keep the current one and check only its sort keys. A rebuild renames
 * the old tables, runs the current schema script, copies the rows across and drops the old tables;
 * the new triggers fill CleTri during the copy. A current book has its keys made again only when
 * the recorded collation version differs. Nothing is committed or rolled back here: the steps lean
 * on the caller's transaction.
 */
#include "MiseAJourLivre.h"

#include "Collation.h"
#include "Connexion.h"
#include "ControleLivre.h"
#include "ErreurBase.h"
#include "JeuEnregistrements.h"
#include "Schema.h"
#include "ScriptSchema.h"

namespace base {

namespace {

const QString SuffixeAncienne = QStringLiteral("_version0");

QList<Table> tablesDuLivre()
{
    QList<Table> tables{TableCocktails(), TableIngre()};
    tables += TablesListes();
    return tables;
}

// The name of an object read from the file, as an SQL name.
QString nomCite(const QString &nom)
{
    return QLatin1Char('"') + QString(nom).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// First field of the first row as a number; no row and a null both give 0, which lets a missing
// sequence or the max() of an empty table count as 0.
qint64 entier(Connexion &c, const QString &sql, const QVariantList &valeurs = {})
{
    const JeuEnregistrements jeu = c.selectionner(sql, valeurs);
    return jeu.nombre() > 0 ? jeu.champ(0).toLongLong() : 0;
}

// Rebuilds every table of an older book under the current schema.
void convertir(Connexion &c)
{
    const QList<Table> tables = tablesDuLivre();
    // Every table with every field, before anything changes.
    VerifierTablesEtChamps(c);
    // The sort keys of version 1 and what keeps them go; the new schema makes its own.
    JeuEnregistrements declencheurs =
        c.selectionner(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
    QStringList aRetirer;
    for (; !declencheurs.fin(); declencheurs.suivant())
        aRetirer.append(declencheurs.champ(0).toString());
    for (const QString &nom : aRetirer)
        c.executer(QStringLiteral("DROP TRIGGER ") + nomCite(nom));
    c.executer(QStringLiteral("DROP TABLE IF EXISTS CleTri"));
    c.executer(QStringLiteral("DROP TABLE IF EXISTS VersionCollation"));
    // Version 0's indexes are ordered by the program's collation, the others the new
    // schema makes again: none is kept.
    JeuEnregistrements index = c.selectionner(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    // The filter on `sql` leaves out the indexes the engine makes itself for UNIQUE and PRIMARY
    // KEY: it refuses to drop those, and they go with their table.
    QStringList noms;
    for (; !index.fin(); index.suivant())
        noms.append(index.champ(0).toString());
    for (const QString &nom : noms)
        c.executer(QStringLiteral("DROP INDEX ") + nomCite(nom));

    // The old tables step aside so that the script can create the current ones under the same
    // names.
    for (const Table &t : tables)
        c.executer(QStringLiteral("ALTER TABLE ") + t.nom + QStringLiteral(" RENAME TO ") + t.nom +
                   SuffixeAncienne);
    // The engine renames the sqlite_sequence entry along with its table, hence the suffixed name.
    // It has to be read now, as dropping the old table removes the entry.
    const qint64 sequence =
        entier(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
               {TableIngre().nom + SuffixeAncienne});

    c.executerScript(QString::fromUtf8(ScriptSchemaCourant));
    for (const Table &t : tables) {
        QString champs = t.champs.join(QStringLiteral(", "));
        // The tie-break column is not among the fields of such a table, so it is added by hand;
        // without it the rows would be numbered afresh and lose their place.
        if (t.departage != t.champs.at(0))
            champs = t.departage + QStringLiteral(", ") + champs;
        // The triggers make each sort key as its row comes in.
        c.executer(QStringLiteral("INSERT INTO ") + t.nom + QStringLiteral(" (") + champs +
                   QStringLiteral(") SELECT ") + champs + QStringLiteral(" FROM ") + t.nom +
                   SuffixeAncienne + QStringLiteral(" ORDER BY rowid"));
        c.executer(QStringLiteral("DROP TABLE ") + t.nom + SuffixeAncienne);
    }
    // A line added later must still come after every line added before.
    const QString ingre = TableIngre().nom;
    // The sequence can be above the highest line when the last lines were deleted: with a sequence
    // of 12 and a highest `ordre` of 9, 12 is kept and the next line gets 13.
    const qint64 plusGrand =
        std::max(sequence, entier(c, QStringLiteral("SELECT max(ordre) FROM ") + ingre));
    // The copy may already have made an entry for this table, and sqlite_sequence does not enforce
    // unique names, so the old entry goes before the new one is written.
    c.executer(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {ingre});
    if (plusGrand > 0)
        c.executer(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                   {ingre, plusGrand});
}

void refaireClesTri(Connexion &c)
{
    // Emptied first so that no key made under other collation data stays. Each sorted table then
    // refills its part under its own code, through an SQL function the connection must already
    // know.
    c.executer(QStringLiteral("DELETE FROM CleTri"));
    for (const Table &t : tablesDuLivre()) {
        if (!t.trie.isEmpty())
            c.executer(QStringLiteral("INSERT INTO CleTri (code, cle, tri, texte) SELECT ?, ") +
                           t.cle + QStringLiteral(", ") + QLatin1String(NomFonctionCleTri) +
                           QLatin1Char('(') + t.trie + QStringLiteral("), ") + t.trie +
                           QStringLiteral(" FROM ") + t.nom,
                       {t.code});
    }
}

void noterVersionCollation(Connexion &c)
{
    c.executer(QStringLiteral("DELETE FROM VersionCollation"));
    c.executer(QStringLiteral("INSERT INTO VersionCollation (version) VALUES (?)"),
               {VersionCollation()});
}

} // namespace

void MettreAJourLivre(Connexion &connexion)
{
    const qint64 version = entier(connexion, QStringLiteral("PRAGMA user_version"));
    if (version > VersionSchema)
        throw ErreurBase(QStringLiteral("la base de recettes vient d'une version plus récente du "
                                        "programme (format ") +
                         QString::number(version) + QLatin1Char(')'));
    if (version < VersionSchema) {
        try {
            convertir(connexion);
        } catch (const ErreurBase &e) {
            throw ErreurBase(QStringLiteral("la conversion de la base de recettes au nouveau "
                                            "format a échoué (") +
                             e.erreur().message +
                             QStringLiteral(") ; le fichier est resté tel qu'il était"));
        }
        // The triggers made the keys during the copy, so only the collation version is left to
        // record.
        noterVersionCollation(connexion);
        return;
    }
    const JeuEnregistrements notee =
        connexion.selectionner(QStringLiteral("SELECT version FROM VersionCollation"));
    // Anything but exactly one matching row, an empty table included, leads to new keys.
    if (notee.nombre() == 1 && notee.champ(0).toString() == VersionCollation())
        return;
    refaireClesTri(connexion);
    noterVersionCollation(connexion);
}

} // namespace base
