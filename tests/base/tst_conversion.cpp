// Books of an older schema are converted in place at their first open, in one
// transaction: version 0 declared the program's own collation on its text columns and
// label indexes, so no other tool could read them; version 1 kept the sort keys under
// the table's name, whose index entries cost the lists' reads twice the engine's own.

#include "BaseTemporaire.h"
#include "ShellStandard.h"
#include "base/Collation.h"
#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/MiseAJourLivre.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace base;

namespace {

// Opens books of schema versions 0 and 1 and checks what their conversion leaves behind.
// Conversions that must succeed start from the shipped fixtures; those that must fail start from
// schema scripts, whose text can be altered before it is run. No test calls the conversion by
// name: Connexion::ouvrir runs it, so a test prepares a file, opens it, then looks at the rows,
// the bytes or the error thrown. The last two tests start from a book of the current schema and
// change only its recorded versions or its sort keys.
const QString MotDePasse = QStringLiteral("TurnipHollow");

// Whole file as bytes, for comparisons before and after an opening. A file that cannot be opened
// gives an empty array, just as an empty file does.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped book as the builds of schema version 0 and 1 made it.
QString fixture(int version)
{
    // Any number other than 0 gives the version 1 book.
    return version == 0 ? QStringLiteral(MIJOTINE_LIVRE_VERSION0)
                        : QStringLiteral(MIJOTINE_LIVRE_VERSION1);
}

// A fixture copied aside, writable.
ParametresBase copieVersion(const QTemporaryDir &dossier, int version)
{
    const QString chemin = dossier.filePath(QStringLiteral("db.mdb"));
    QFile::copy(fixture(version), chemin);
    // QFile::copy carries the permissions of its source over, so a read-only fixture would give a
    // copy that the conversion could not write.
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    return {chemin, MotDePasse};
}

// Rows shared by the _data slots of three tests, each of which then runs once per old version. The
// column name must stay the one their QFETCH reads.
void versions()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 0") << 0;
    QTest::newRow("version 1") << 1;
}

// Values are returned as text in the order of the query, so a count of 9 is compared with "9". A
// query without rows gives an empty list.
QStringList colonne(Connexion &c, const QString &sql, int position = 0)
{
    QStringList valeurs;
    for (JeuEnregistrements j = c.selectionner(sql); !j.fin(); j.suivant())
        valeurs.append(j.champ(position).toString());
    return valeurs;
}

// The key column is N followed by the table's name: Ingredient is filtered by "NIngredient = ?". A
// missing row gives a null string, which differs from a label made of one space.
QString libelle(Connexion &c, const QString &table, const QVariant &cle)
{
    JeuEnregistrements j = c.ouvrirResultat({table, QLatin1Char('N') + table + " = ?", {cle}});
    return j.fin() ? QString() : j.champ(1).toString();
}

// The schema of version 0, as the earlier builds wrote it.
QString schemaVersion0()
{
    // The script sets no user_version, so the file keeps SQLite's default of 0, and that is what
    // marks it as version 0.
    QString sql = QStringLiteral(
        "CREATE TABLE Cocktails (Numero INTEGER PRIMARY KEY, Recette TEXT COLLATE FRANCAIS,"
        " NCategorie INTEGER, Nverre INTEGER, Photo TEXT COLLATE FRANCAIS, Nreal INTEGER,"
        " preparation TEXT, Deco TEXT, Cout INTEGER, difficulte INTEGER, Teneur INTEGER,"
        " NDureeReal INTEGER);\n"
        "CREATE INDEX Cocktails_Recette ON Cocktails (Recette);\n"
        "CREATE TABLE Ingre (ordre INTEGER PRIMARY KEY AUTOINCREMENT, Numero INTEGER,"
        " NQuantite INTEGER, NMesure INTEGER, NIngre INTEGER);\n"
        "CREATE TABLE Verre (NVerre INTEGER PRIMARY KEY, Verre TEXT COLLATE FRANCAIS,"
        " Complement1 TEXT COLLATE FRANCAIS, Complement2 TEXT COLLATE FRANCAIS,"
        " Complement3 TEXT COLLATE FRANCAIS);\n"
        "CREATE INDEX Verre_Libelle ON Verre (Verre);\n");
    // arg() replaces every %1 at once: Mesure gives the table Mesure with its key NMesure and the
    // index Mesure_Libelle. The row "table absente" searches for that exact text, so both must
    // change together.
    for (const char *t :
         {"Categorie", "Realisation", "Ingredient", "DureeReal", "VIN", "Quantite", "Mesure"})
        sql +=
            QStringLiteral("CREATE TABLE %1 (N%1 INTEGER PRIMARY KEY, %1 TEXT COLLATE FRANCAIS);\n"
                           "CREATE INDEX %1_Libelle ON %1 (%1);\n")
                .arg(QLatin1String(t));
    return sql + QStringLiteral(
                     "INSERT INTO Cocktails (Numero, Recette) VALUES (1, 'Tarte'), (2, 'Épaule');\n"
                     "INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES (1, 0, 0, 1);\n"
                     "INSERT INTO Ingredient VALUES (0, ' '), (1, 'farine');\n");
}

// The schema of version 1, as its builds wrote it.
QString schemaVersion1()
{
    // An unreadable script gives an empty string; the failure test then stops where it looks for
    // the text to replace.
    QFile f(qEnvironmentVariable("MIJOTINE_SOURCE") + QStringLiteral("/data/schema-version1.sql"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Qt Test pairs a test with its rows by name, the _data suffix added. Each test makes its own
// book, so none relies on what another left.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void livreConverti_data() { versions(); }
    void livreConverti();
    void livreConvertiLisibleParLeShellStandard_data() { versions(); }
    void livreConvertiLisibleParLeShellStandard();
    void secondeOuvertureSansConversion_data() { versions(); }
    void secondeOuvertureSansConversion();
    void conversionEchoueeLaisseLeFichier_data();
    void conversionEchoueeLaisseLeFichier();
    void livreDUneVersionPlusRecente();
    void clesRefaitesQuandLaCollationChange();
};

void TestConversion::livreConverti()
{
    QFETCH(int, version);
    QTemporaryDir dossier;
    const ParametresBase p = copieVersion(dossier, version);
    Connexion c = Connexion::ouvrir(p);
    QCOMPARE(colonne(c, "PRAGMA user_version"), QStringList{QString::number(VersionSchema)});
    // The version of the collation data is stored beside the keys, so that a later opening can
    // tell whether they still hold.
    QCOMPARE(colonne(c, "SELECT version FROM VersionCollation"), QStringList{VersionCollation()});
    // sqlite_master keeps the text of the CREATE statements, so a count of 0 means that no
    // definition names the old collation any more.
    QCOMPARE(colonne(c, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%FRANCAIS%'"),
             QStringList{"0"});
    // The sort keys under the tables' numbers, one per row of each table.
    QCOMPARE(colonne(c, "SELECT code || '=' || count(*) FROM CleTri GROUP BY code ORDER BY code"),
             (QStringList{"1=9", "2=10", "3=4", "4=6", "5=46", "6=6", "7=10", "8=21", "9=14"}));

    // Every row kept under its key.
    const QList<QPair<QString, int>> nombres{
        {"Cocktails", 9},   {"Ingre", 76},      {"Categorie", 10}, {"Verre", 4},
        {"Realisation", 6}, {"Ingredient", 46}, {"DureeReal", 6},  {"VIN", 10},
        {"Quantite", 21},   {"Mesure", 14}};
    // Apart from Ingre, which has no sort keys, these are the counts found in CleTri above: 46
    // ingredients, 46 keys under code 5.
    for (const auto &[table, nombre] : nombres)
        QCOMPARE(c.ouvrirResultat({table}).nombre(), nombre);
    QCOMPARE(libelle(c, "Ingredient", 0), QString(" "));
    QCOMPARE(libelle(c, "Ingredient", 1), QString("<B>Pour la pâte :</B>"));
    QStringList ordres;
    // Comparing the full list 1 to 76 shows a lost or renumbered line that a count alone would
    // miss.
    for (int i = 1; i <= 76; ++i)
        ordres.append(QString::number(i));
    QCOMPARE(colonne(c, "SELECT ordre FROM Ingre ORDER BY ordre"), ordres);

    // Lines in the order of the recipe, titles in French order, comparisons without case.
    QStringList lignes;
    // The filter leaves only lines with Numero 1, so the sort on Numero ties them all; what is
    // checked is the order among equals.
    for (JeuEnregistrements j =
             c.ouvrirResultat({"Ingre", "Numero = ?", {1}, "Numero", Sens::Decroissant});
         !j.fin() && lignes.size() < 3; j.suivant())
        lignes.append(libelle(c, "Ingredient", j.champ("NIngre")));
    QCOMPARE(lignes, (QStringList{"<B>Pour la pâte :</B>", "farine", "beurre"}));
    QStringList titres;
    // In byte order "Épaule" would come last, after "Velouté", since É is encoded above the ASCII
    // letters.
    for (JeuEnregistrements j = c.ouvrirResultat({"Cocktails", {}, {}, "Recette"}); !j.fin();
         j.suivant())
        titres.append(j.champ(1).toString());
    QCOMPARE(titres,
             (QStringList{"Bœuf bourguignon", "Crêpes de la Chandeleur", "Épaule d'agneau confite",
                          "Gratin dauphinois", "Quiche lorraine", "Ratatouille niçoise",
                          "Soupe à l'oignon gratinée", "Tarte aux pommes", "Velouté de potiron"}));
    QCOMPARE(c.ouvrirResultat({"Ingredient", "Ingredient = ?", {"FARINE"}}).nombre(), 1);

    // A line added after the conversion comes after every older one.
    c.ajouter("Ingre", {{"Numero", 1}, {"NQuantite", 0}, {"NMesure", 0}, {"NIngre", 2}});
    // The converted lines hold 1 to 76 and the new one gives no ordre, so the engine must assign
    // 77.
    QCOMPARE(colonne(c, "SELECT max(ordre) FROM Ingre"), QStringList{"77"});
}

void TestConversion::livreConvertiLisibleParLeShellStandard()
{
    QFETCH(int, version);
    QTemporaryDir dossier;
    const ParametresBase p = copieVersion(dossier, version);
    // The connection is dropped at once: the opening is wanted only for the conversion it runs.
    Connexion::ouvrir(p);
    const QString defaut =
        DefautShellStandard(p.chemin, MotDePasse, 9, QStringLiteral("VALUES(1,'Tarte aux pommes'"));
    // An empty text means that the shell found no fault; otherwise the text becomes the failure
    // message.
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
}

void TestConversion::secondeOuvertureSansConversion()
{
    QFETCH(int, version);
    QTemporaryDir dossier;
    const ParametresBase p = copieVersion(dossier, version);
    Connexion::ouvrir(p);
    const QByteArray converti = contenu(p.chemin);
    Connexion::ouvrir(p);
    // Equal bytes rule out even a rewrite of identical rows, because a write transaction moves the
    // change counter in SQLite's file header.
    QVERIFY(contenu(p.chemin) == converti);
}

void TestConversion::conversionEchoueeLaisseLeFichier_data()
{
    // Pairs of texts of the schema of a version and what replaces them.
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("remplacements");
    QTest::addColumn<QString>("raison");
    QTest::newRow("table absente")
        << 0
        << QStringList{"CREATE TABLE Mesure (NMesure INTEGER PRIMARY KEY, Mesure TEXT COLLATE "
                       "FRANCAIS);\nCREATE INDEX Mesure_Libelle ON Mesure (Mesure);\n",
                       ""}
        << "la table « Mesure » manque";
    QTest::newRow("champ absent") << 0 << QStringList{" Deco TEXT,", ""} << "le champ « Deco »";
    // Fails when the rows are copied, after the old tables were renamed.
    QTest::newRow("numéro en double")
        << 0
        << QStringList{"Numero INTEGER PRIMARY KEY, Recette", "Numero INTEGER, Recette",
                       "(2, 'Épaule')", "(1, 'Épaule')"}
        << "Écriture refusée";
    // The same after the sort keys of version 1 were dropped.
    QTest::newRow("version 1, numéro en double")
        << 1
        << QStringList{"Numero      INTEGER PRIMARY KEY,", "Numero      INTEGER,",
                       "PRAGMA user_version = 1;",
                       "PRAGMA user_version = 1;\nINSERT INTO Cocktails (Numero, Recette) "
                       "VALUES (1, 'Tarte'), (1, 'Épaule');"}
        << "Écriture refusée";
}

// A conversion that cannot end leaves the file byte for byte as it was, and says why.
void TestConversion::conversionEchoueeLaisseLeFichier()
{
    QFETCH(int, version);
    QFETCH(QStringList, remplacements);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const ParametresBase p{dossier.filePath(QStringLiteral("db.mdb")), MotDePasse};
    {
        QString sql = version == 0 ? schemaVersion0() : schemaVersion1();
        // Texts are taken two by two: with four of them, i is 0 then 2, and an odd last one would
        // be ignored.
        for (int i = 0; i + 1 < remplacements.size(); i += 2) {
            // replace() does nothing when the text is absent, and the test would then convert a
            // sound book.
            QVERIFY2(sql.contains(remplacements.at(i)), qPrintable(remplacements.at(i)));
            sql.replace(remplacements.at(i), remplacements.at(i + 1));
        }
        Connexion::creer(p).executerScript(sql);
    }
    const QByteArray avant = contenu(p.chemin);
    try {
        Connexion::ouvrir(p);
        // QFAIL records the failure and returns without throwing, so the handler below sees only
        // errors of the opening.
        QFAIL("la conversion aurait dû échouer");
    } catch (const ErreurBase &e) {
        const QString message = e.erreur().message;
        QVERIFY2(message.contains(QStringLiteral("conversion")) && message.contains(raison) &&
                     message.contains(QStringLiteral("tel qu'il était")),
                 qPrintable(message));
    }
    QVERIFY(contenu(p.chemin) == avant);
}

void TestConversion::livreDUneVersionPlusRecente()
{
    BaseTemporaire base;
    // One above the version the program knows is the smallest number that must be refused.
    base.executer(QStringLiteral("PRAGMA user_version = ") + QString::number(VersionSchema + 1));
    try {
        Connexion::ouvrir(base.parametres());
        QFAIL("un livre plus récent aurait dû être refusé");
    } catch (const ErreurBase &e) {
        QVERIFY2(e.erreur().message.contains(QStringLiteral("plus récente")),
                 qPrintable(e.erreur().message));
    }
}

// Sort keys made under other collation data are made again at the next open.
void TestConversion::clesRefaitesQuandLaCollationChange()
{
    BaseTemporaire base;
    base.executer(QStringLiteral(
        "INSERT INTO Ingredient VALUES (1, 'farine'), (2, 'Écrevisse'), (3, 'abricot'), (4, "
        "'eau');\n"
        "UPDATE CleTri SET tri = x'00';\n"
        "UPDATE VersionCollation SET version = 'données d''une autre bibliothèque';"));
    Connexion c = Connexion::ouvrir(base.parametres());
    QStringList lus;
    for (JeuEnregistrements j = c.ouvrirResultat({"Ingredient", {}, {}, "Ingredient"}); !j.fin();
         j.suivant())
        lus.append(j.champ(1).toString());
    // This is neither the order of the numbers, which starts with farine, nor byte order, which
    // would put Écrevisse last; identical keys could not give it either.
    QCOMPARE(lus, (QStringList{"abricot", "eau", "Écrevisse", "farine"}));
    QCOMPARE(colonne(c, "SELECT version FROM VersionCollation"), QStringList{VersionCollation()});
}

// Runs without a display. The moc output is included after the class because Q_OBJECT stands in a
// source file.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
