// The recipe book shipped in the program folder, the tool that builds it and the
// assembly of the folder.

#include "ShellStandard.h"
#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/ParametresBase.h"
#include "base/Schema.h"
#include "base/Texte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

using namespace base;

namespace {

// Must stay equal to the password in data/installation.ini. The books built by creerBase get
// theirs from that file by default and are then opened here with this constant, and
// reglagesInstallation compares the two.
const QString MotDePasse = QStringLiteral("TurnipHollow");

// The source root is read from the environment on each call. With MIJOTINE_SOURCE unset,
// "data/schema.sql" becomes "/data/schema.sql", so the tests need the variable set by whatever
// launches them.
QString source(const QString &chemin)
{
    return qEnvironmentVariable("MIJOTINE_SOURCE") + QLatin1Char('/') + chemin;
}

// Same rule for the assembled program folder. The tests here only read under it: whatever they
// change, they change in a temporary folder.
QString programme(const QString &chemin)
{
    return qEnvironmentVariable("MIJOTINE_PROGRAMME") + QLatin1Char('/') + chemin;
}

// An unreadable file and an empty one both give an empty array. A test that compares two readings
// must therefore first check that one of them is not empty.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Missing parent folders are created first, so a path such as cible/sous/x.jpg can be given
// directly. A failed QVERIFY here marks the test as failed but returns from this helper only; the
// caller goes on.
void ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The code stays at -1 when the program did not start, ran out of time or crashed. A positive code
// is thus a failure that the program itself reported.
struct Execution
{
    int code = -1;
    QString sortie;
};

Execution executer(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    // Error output joins the normal output, so that `sortie` holds the whole explanation when a
    // QVERIFY2 prints it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, arguments);
    // A program that never started also makes waitForFinished return false. After 60 seconds the
    // run is given up, and the destructor of QProcess kills what is still running.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

// The default paths are evaluated at each call, not once, so they follow the environment. The
// target comes first here because it is the one argument without a default; the tool itself takes
// it last.
Execution creerBase(const QString &cible, const QString &schema = source("data/schema.sql"),
                    const QString &exemples = source("data/exemples.sql"),
                    const QString &installation = source("data/installation.ini"))
{
    // MIJOTINE_CREER_BASE is a macro set by the build. The tool tells its four arguments apart by
    // position alone, so this order has to match it.
    return executer(QStringLiteral(MIJOTINE_CREER_BASE), {schema, exemples, installation, cible});
}

QStringList fichiers(const QString &dossier)
{
    // Hidden and system files are listed too, so a leftover temporary file with a dotted name
    // makes an exact comparison fail. Subfolders are not listed.
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The shipped book copied aside: the tests read the copy, so that they never hold the
// program folder's file while another test might open it.
class CopieLivree
{
public:
    CopieLivree()
    {
        m_chemin = m_dossier.filePath(QStringLiteral("db.mdb"));
        // A constructor cannot end a test, so the outcome of the copy is kept for ok(), which each
        // test checks before it opens the book.
        m_ok = QFile::copy(programme(QStringLiteral("db.mdb")), m_chemin);
    }
    bool ok() const { return m_ok; }
    ParametresBase parametres(const QString &motDePasse = MotDePasse) const
    {
        return {m_chemin, motDePasse};
    }

private:
    // The folder and the copy in it vanish with this object. Declare a Connexion after the
    // CopieLivree, as the tests do: it is then destroyed first and no longer holds the file when
    // the folder is removed.
    QTemporaryDir m_dossier;
    QString m_chemin;
    bool m_ok = false;
};

// The label of a lookup entry, or nothing when the key names no entry.
std::optional<QString> libelle(Connexion &c, const Table &table, const QVariant &cle)
{
    // The key's field name comes from the table description and goes into the condition as text,
    // while its value is bound to the question mark.
    JeuEnregistrements jeu =
        c.ouvrirResultat({table.nom, table.cle + QStringLiteral(" = ?"), {cle}});
    // Tested before any field is read, since an empty result has no current row to take a label
    // from.
    if (jeu.nombre() == 0)
        return std::nullopt;
    // Field 1 is the second column, which holds the label in every lookup table. In Verre, for
    // instance, the key comes first, then the label, then the three complements.
    return jeu.champ(1).toString();
}

} // namespace

// Qt runs the private slots in the order of their declaration, and a slot ending in _data supplies
// the rows of the test it is named after. The first group runs the build tool in temporary
// folders, the second looks at the shipped settings and book, and the last at the program folder
// and the script that copies folders.
class TestBaseLivree : public QObject
{
    Q_OBJECT

private slots:
    void constructionDansUnDossierVide();
    void baseExistanteJamaisRemplacee_data();
    void baseExistanteJamaisRemplacee();
    void baseAncienneMiseAuSchemaCourant_data();
    void baseAncienneMiseAuSchemaCourant();
    void constructionEchoueeNeLaisseRien_data();
    void constructionEchoueeNeLaisseRien();

    void reglagesInstallation();
    void ouvertureAvecLeSeulMotDePasse_data();
    void ouvertureAvecLeSeulMotDePasse();
    void schemaConforme();
    void lisibleParLeShellStandard();
    void entreeVideDeCleZero_data();
    void entreeVideDeCleZero();
    void tablesDeListeRemplies();
    void recettesCompletes();
    void lignesDansLOrdreDeLaRecette();
    void titresEnOrdreFrancais();

    void dossierProgrammeAssemble();
    void copieDesDossiers_data();
    void copieDesDossiers();
};

void TestBaseLivree::constructionDansUnDossierVide()
{
    QTemporaryDir dossier;
    const QString cible = dossier.filePath(QStringLiteral("db.mdb"));
    const Execution e = creerBase(cible);
    QVERIFY2(e.code == 0, qPrintable(e.sortie));
    // The whole listing is compared, so a journal or a work file left beside the book fails the
    // test as surely as a missing book.
    QCOMPARE(fichiers(dossier.path()), QStringList{QStringLiteral("db.mdb")});
    // Opening with the password shows that the tool encrypted the book with the one from the
    // settings. One recipe is enough to show that the samples went in after the schema.
    Connexion c = Connexion::ouvrir({cible, MotDePasse});
    QVERIFY(c.selectionner(QStringLiteral("SELECT Numero FROM Cocktails")).nombre() > 0);
}

// The two rows cover a book the tool can open and a file it cannot. In both cases the file has to
// be kept, so the tool may not treat an unreadable target as one to rebuild.
void TestBaseLivree::baseExistanteJamaisRemplacee_data()
{
    QTest::addColumn<bool>("baseConstruite");
    QTest::newRow("base d'une construction précédente") << true;
    QTest::newRow("fichier quelconque du même nom") << false;
}

// A user's book sits where the build places the shipped one: a second build must leave
// it byte for byte, whatever it holds.
void TestBaseLivree::baseExistanteJamaisRemplacee()
{
    QFETCH(bool, baseConstruite);
    QTemporaryDir dossier;
    const QString cible = dossier.filePath(QStringLiteral("db.mdb"));
    if (baseConstruite) {
        const Execution premiere = creerBase(cible);
        QVERIFY2(premiere.code == 0, qPrintable(premiere.sortie));
        // The user's own change since.
        Connexion::ouvrir({cible, MotDePasse})
            .executer(QStringLiteral("UPDATE Cocktails SET Recette = ? WHERE Numero = 1"),
                      {QStringLiteral("Tarte de mamie")});
    } else {
        // 25 bytes repeated 100 times make 2,500 bytes, well beyond the 100 bytes of an SQLite
        // header, so the file is refused for its content and not for its length.
        ecrire(cible, QByteArray("pas une base de recettes\n").repeated(100));
    }
    // Read once the temporary connection above has closed, at the end of its statement, so the
    // user's change is already in the file.
    const QByteArray avant = contenu(cible);
    // Without this check an unreadable file would give two empty arrays, and the comparison below
    // would pass on nothing.
    QVERIFY(!avant.isEmpty());

    const Execution e = creerBase(cible);
    // Keeping the existing file counts as success: a non-zero code would stop a rebuild of a
    // folder that is already in use.
    QVERIFY2(e.code == 0, qPrintable(e.sortie));
    QVERIFY2(e.sortie.contains(QStringLiteral("déjà présente")), qPrintable(e.sortie));
    QVERIFY(contenu(cible) == avant);
    QCOMPARE(fichiers(dossier.path()), QStringList{QStringLiteral("db.mdb")});
}

// A program folder built before the schema change kept its old book, which the stock
// shell could not read until the program's first start: the build converts it in place.
void TestBaseLivree::baseAncienneMiseAuSchemaCourant_data()
{
    // Each row is the path of an old book, set by the build as a macro. The current version is 2,
    // the number that schemaConforme expects in user_version; a later schema needs a further row
    // here.
    QTest::addColumn<QString>("livre");
    QTest::newRow("version 0") << QStringLiteral(MIJOTINE_LIVRE_VERSION0);
    QTest::newRow("version 1") << QStringLiteral(MIJOTINE_LIVRE_VERSION1);
}

void TestBaseLivree::baseAncienneMiseAuSchemaCourant()
{
    QFETCH(QString, livre);
    QTemporaryDir dossier;
    const QString cible = dossier.filePath(QStringLiteral("db.mdb"));
    QVERIFY(QFile::copy(livre, cible));
    // QFile::copy also copies the permissions, and the original may be read-only. The conversion
    // writes into this very file, so the owner must be able to write.
    QVERIFY(QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner));

    const Execution e = creerBase(cible);
    QVERIFY2(e.code == 0, qPrintable(e.sortie));
    // A converted book gives the same message as an untouched one, since in both cases the tool
    // found a book and kept it.
    QVERIFY2(e.sortie.contains(QStringLiteral("déjà présente")), qPrintable(e.sortie));
    // Nine recipes and the title of number 1 show that the conversion carried the rows over, and
    // did not replace the book with an empty one of the new schema.
    const QString defaut =
        DefautShellStandard(cible, MotDePasse, 9, QStringLiteral("VALUES(1,'Tarte aux pommes'"));
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    // Of the current schema: the sort keys under the tables' numbers.
    QVERIFY(LancerShellStandard(cible, MotDePasse)
                .dump.contains(QStringLiteral("CleTri_Ordre ON CleTri (code, tri, cle, texte)")));
    // The conversion must also clean up after itself: no backup or journal may remain beside the
    // book.
    QCOMPARE(fichiers(dossier.path()), QStringList{QStringLiteral("db.mdb")});
}

// The text in `cas` selects the branch in the test, where the last branch takes any value other
// than the first two. A new row therefore needs a branch of its own.
void TestBaseLivree::constructionEchoueeNeLaisseRien_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("instruction refusée au milieu des exemples") << "exemples";
    QTest::newRow("réglages sans mot de passe") << "mot de passe";
    QTest::newRow("schéma introuvable") << "schéma";
}

// A build that fails half-way must not leave a book that a later build would take
// for the user's and keep.
void TestBaseLivree::constructionEchoueeNeLaisseRien()
{
    QFETCH(QString, cas);
    QTemporaryDir dossier;
    // The altered input files live in a folder apart, because the folder of the target has to be
    // found empty at the end.
    QTemporaryDir donnees;
    QString schema = source("data/schema.sql");
    QString exemples = source("data/exemples.sql");
    QString installation = source("data/installation.ini");
    if (cas == "exemples") {
        exemples = donnees.filePath(QStringLiteral("exemples.sql"));
        // The extra statement comes after all the samples and reuses number 1, which a sample
        // recipe already has. The failure thus occurs when the book is nearly complete, the moment
        // at which a partial file is most likely to be left.
        ecrire(exemples, contenu(source("data/exemples.sql")) +
                             "\nINSERT INTO Cocktails (Numero) VALUES (1);\n");
    } else if (cas == "mot de passe") {
        installation = donnees.filePath(QStringLiteral("installation.ini"));
        // The section and one of its settings are present, so the password is the only thing the
        // tool can find missing.
        ecrire(installation, "[Installation]\nAdresseSiteAuteur=https://www.mijotine.example/\n");
    } else {
        schema = donnees.filePath(QStringLiteral("absent.sql"));
    }
    const QString cible = dossier.filePath(QStringLiteral("db.mdb"));
    const Execution e = creerBase(cible, schema, exemples, installation);
    // Greater than zero, not merely different from zero: executer gives -1 for a crash, a timeout
    // or a tool that did not start, and none of these is a proper refusal.
    QVERIFY2(e.code > 0, qPrintable(e.sortie));
    // The folder must be completely empty, which covers both the target and any file the tool
    // worked in before it failed.
    QCOMPARE(fichiers(dossier.path()), QStringList());
}

void TestBaseLivree::reglagesInstallation()
{
    // Read from the program folder and not from the source tree, so the test also shows that the
    // build put the file in its place.
    const ReglagesInstallation r =
        ReglagesInstallation::lire(programme(QStringLiteral("installation.ini")));
    QCOMPARE(r.motDePasseBase, MotDePasse);
    QCOMPARE(r.adresseSitePartenaire, QStringLiteral("https://www.recettes-partenaires.example/"));
    QCOMPARE(r.adresseSiteAuteur, QStringLiteral("https://www.mijotine.example/"));
}

// Each row is a password that must be refused. The second has the right letters in lower case, so
// it fails if the case of a password is ever ignored.
void TestBaseLivree::ouvertureAvecLeSeulMotDePasse_data()
{
    QTest::addColumn<QString>("motDePasse");
    QTest::newRow("autre mot de passe") << "PanaisDuJardin";
    QTest::newRow("casse différente") << "turniphollow";
    QTest::newRow("mot de passe vide") << "";
}

void TestBaseLivree::ouvertureAvecLeSeulMotDePasse()
{
    QFETCH(QString, motDePasse);
    CopieLivree livre;
    QVERIFY(livre.ok());
    try {
        Connexion::ouvrir(livre.parametres(motDePasse));
        QFAIL("la base livrée s'est ouverte avec un autre mot de passe");
    } catch (const ErreurBase &e) {
        // The message is checked as well as the exception, because a missing or damaged file would
        // throw an ErreurBase too, for another reason.
        QVERIFY2(e.erreur().message.contains(QStringLiteral("mot de passe")),
                 qPrintable(e.erreur().message));
    }
    // The same copy opens with the right password. This shows that the password was the cause of
    // the refusal and that the failed attempt left nothing holding the file.
    Connexion::ouvrir(livre.parametres());
}

// One expected list serves three checks: the columns of each table in the file, the field lists of
// the program, and the set of tables present. A change of schema therefore has to be made here by
// hand as well.
void TestBaseLivree::schemaConforme()
{
    CopieLivree livre;
    QVERIFY(livre.ok());
    Connexion c = Connexion::ouvrir(livre.parametres());

    // The fields of every table in the order the book's format fixes, written out here
    // so that the file is checked against the format, not against the program's lists;
    // then the program's own two tables (sort keys and the collation data they use).
    const QList<QPair<QString, QStringList>> attendues{
        {"Cocktails",
         {"Numero", "Recette", "NCategorie", "Nverre", "Photo", "Nreal", "preparation", "Deco",
          "Cout", "difficulte", "Teneur", "NDureeReal"}},
        {"Ingre", {"ordre", "Numero", "NQuantite", "NMesure", "NIngre"}},
        {"Categorie", {"NCategorie", "Categorie"}},
        {"Verre", {"NVerre", "Verre", "Complement1", "Complement2", "Complement3"}},
        {"Realisation", {"NRealisation", "Realisation"}},
        {"Ingredient", {"NIngredient", "Ingredient"}},
        {"DureeReal", {"NDureeReal", "DureeReal"}},
        {"VIN", {"NVIN", "VIN"}},
        {"Quantite", {"NQuantite", "Quantite"}},
        {"Mesure", {"NMesure", "Mesure"}},
        {"CleTri", {"code", "cle", "tri", "texte"}},
        {"VersionCollation", {"version"}},
    };
    QStringList tablesAttendues;
    for (const auto &[table, champs] : attendues) {
        tablesAttendues.append(table);
        // table_info returns one row per column in the order of the table. Its argument cannot be
        // a bound value, so the name is joined to the text; it comes from the list above.
        JeuEnregistrements colonnes =
            c.selectionner(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
        QStringList noms;
        for (; !colonnes.fin(); colonnes.suivant())
            noms.append(colonnes.champ(QStringLiteral("name")).toString());
        // Both names and order must match, since other code reads fields by position. A table that
        // does not exist gives no row, hence an empty list, and fails here too.
        QCOMPARE(noms, champs);
    }
    // The program's lists agree with the file (the hidden `ordre` aside).
    for (const Table &t : QList<Table>{TableCocktails(), TableIngre()} + TablesListes()) {
        const auto trouvee = std::find_if(attendues.begin(), attendues.end(),
                                          [&](const auto &a) { return a.first == t.nom; });
        QVERIFY2(trouvee != attendues.end(), qPrintable(t.nom));
        QStringList champs = trouvee->second;
        // Only Ingre has this field. Its five columns become Numero, NQuantite, NMesure and
        // NIngre, while the lists of the other tables stay as they are.
        champs.removeAll(QStringLiteral("ordre"));
        QCOMPARE(t.champs, champs);
    }
    // The loop above finds a missing table but not one too many; reading the names from the file
    // covers that direction.
    JeuEnregistrements presentes = c.selectionner(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?"), {QStringLiteral("table")});
    QStringList noms;
    for (; !presentes.fin(); presentes.suivant()) {
        const QString nom = presentes.champ(0).toString();
        if (!nom.startsWith(QStringLiteral("sqlite_"))) // the engine's own, as sqlite_sequence
            noms.append(nom);
    }
    // The engine promises no order for these names and the expected list follows the format, so
    // both are sorted before they are compared.
    noms.sort();
    tablesAttendues.sort();
    QCOMPARE(noms, tablesAttendues);
    QCOMPARE(c.selectionner(QStringLiteral("PRAGMA user_version")).champ(0).toInt(), 2);
}

// A cook whose program is broken still reaches the recipes with the stock shell.
void TestBaseLivree::lisibleParLeShellStandard()
{
    QTemporaryDir dossier;
    const QString cible = dossier.filePath(QStringLiteral("db.mdb"));
    const Execution e = creerBase(cible);
    QVERIFY2(e.code == 0, qPrintable(e.sortie));
    // An SQL dump doubles an apostrophe inside a text, hence d''agneau for d'agneau. The capital É
    // also shows that the accents survive the shell's output. Nine is the number of sample recipes
    // and has to follow any change in exemples.sql.
    const QString defaut = DefautShellStandard(
        cible, MotDePasse, 9, QStringLiteral("VALUES(4,'Épaule d''agneau confite'"));
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
}

// These are the three tables that a line of Ingre points to, through NQuantite, NMesure and
// NIngre.
void TestBaseLivree::entreeVideDeCleZero_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("Quantite") << "Quantite";
    QTest::newRow("Mesure") << "Mesure";
    QTest::newRow("Ingredient") << "Ingredient";
}

// The ingredient-line editors find an empty part of a line through the entry 0.
void TestBaseLivree::entreeVideDeCleZero()
{
    QFETCH(QString, table);
    CopieLivree livre;
    QVERIFY(livre.ok());
    Connexion c = Connexion::ouvrir(livre.parametres());
    // The label is one space, not an empty text. Comparing optionals keeps a missing entry apart
    // from an entry with the wrong label. The result of TrouverTable is dereferenced directly, so
    // a row of the data must name a table it knows.
    QCOMPARE(libelle(c, *TrouverTable(table), 0), std::optional<QString>(QStringLiteral(" ")));
}

void TestBaseLivree::tablesDeListeRemplies()
{
    CopieLivree livre;
    QVERIFY(livre.ok());
    Connexion c = Connexion::ouvrir(livre.parametres());
    for (const Table &t : TablesListes()) {
        // In each lookup table the label field bears the name of the table, so t.nom serves as
        // both. Leaving out the label " " means that a table holding just its blank entry counts
        // as empty.
        JeuEnregistrements jeu =
            c.ouvrirResultat({t.nom, t.nom + QStringLiteral(" <> ?"), {QStringLiteral(" ")}});
        QVERIFY2(jeu.nombre() > 0, qPrintable(t.nom));
    }
}

void TestBaseLivree::recettesCompletes()
{
    CopieLivree livre;
    QVERIFY(livre.ok());
    Connexion c = Connexion::ouvrir(livre.parametres());
    JeuEnregistrements recettes = c.ouvrirResultat({QStringLiteral("Cocktails")});
    // A lower bound, so that samples can be added without touching this test.
    QVERIFY(recettes.nombre() >= 6);

    // The pairs are written out because the fields of a recipe do not follow the names of the
    // tables: Teneur holds a key of VIN, and Nreal one of Realisation.
    const QList<QPair<QString, QString>> liens{{"NCategorie", "Categorie"},
                                               {"Nverre", "Verre"},
                                               {"Nreal", "Realisation"},
                                               {"Teneur", "VIN"},
                                               {"NDureeReal", "DureeReal"}};
    QStringList photos;
    for (; !recettes.fin(); recettes.suivant()) {
        const QString titre = recettes.champ(QStringLiteral("Recette")).toString();
        QVERIFY(!Rogner(titre).isEmpty());
        for (const auto &[champ, table] : liens) {
            // A recipe must point to an entry that exists and whose label is not blank. The lines
            // further down are held to less: there the blank entry 0 will do for a quantity or a
            // measure.
            const auto l = libelle(c, *TrouverTable(table), recettes.champ(champ));
            QVERIFY2(l && !Rogner(*l).isEmpty(), qPrintable(titre + " : " + champ));
        }
        // toInt gives 0 for a NULL, which both ranges accept, so a field left unset passes here.
        const int cout = recettes.champ(QStringLiteral("Cout")).toInt();
        const int difficulte = recettes.champ(QStringLiteral("difficulte")).toInt();
        QVERIFY2(cout >= 0 && cout <= 4, qPrintable(titre));
        QVERIFY2(difficulte >= 0 && difficulte <= 5, qPrintable(titre));
        for (const QString &champ : {QStringLiteral("preparation"), QStringLiteral("Deco")})
            QVERIFY2(recettes.champ(champ).toString().startsWith(QStringLiteral("<p>")),
                     qPrintable(titre + " : " + champ));
        // A blank name means a recipe without a picture. The others are gathered and compared
        // after the loop.
        const QString photo = Rogner(recettes.champ(QStringLiteral("Photo")).toString());
        if (!photo.isEmpty())
            photos.append(photo);

        JeuEnregistrements lignes = c.ouvrirResultat(
            {QStringLiteral("Ingre"), QStringLiteral("Numero = ?"), {recettes.champ(0)}});
        QVERIFY2(lignes.nombre() > 0, qPrintable(titre));
        for (; !lignes.fin(); lignes.suivant()) {
            for (const QString &table : {QStringLiteral("Quantite"), QStringLiteral("Mesure"),
                                         QStringLiteral("Ingredient")}) {
                // "Quantite" gives the field NQuantite and "Mesure" gives NMesure, but the field
                // for Ingredient is NIngre, so it is named apart.
                const QString champ = table == QStringLiteral("Ingredient")
                                          ? QStringLiteral("NIngre")
                                          : QLatin1Char('N') + table;
                // This tests that the entry exists, not what its label says: a label of one space
                // still passes.
                QVERIFY2(libelle(c, *TrouverTable(table), lignes.champ(champ)),
                         qPrintable(titre + " : " + champ));
            }
            // A line may lack a quantity or a measure but not an ingredient, so key 0, though it
            // names an entry, is refused here.
            QVERIFY2(lignes.champ(QStringLiteral("NIngre")).toLongLong() != 0, qPrintable(titre));
        }
    }
    photos.sort();
    // Sorted first, because the recipes were read in no stated order. The list is exact: a sample
    // recipe that gains a picture has to be added here.
    QCOMPARE(photos, (QStringList{"Tarte aux pommes.jpg", "Velouté de potiron.jpg"}));
}

// Lines are read newest first: the book must hold them added from the last to the first.
void TestBaseLivree::lignesDansLOrdreDeLaRecette()
{
    CopieLivree livre;
    QVERIFY(livre.ok());
    Connexion c = Connexion::ouvrir(livre.parametres());
    JeuEnregistrements tarte = c.ouvrirResultat({QStringLiteral("Cocktails"),
                                                 QStringLiteral("Recette = ?"),
                                                 {QStringLiteral("Tarte aux pommes")}});
    QCOMPARE(tarte.nombre(), 1);
    // All these rows have the same Numero, so the sort field alone does not order them. Descending
    // order returns the last line added first, the rule that ordreDesLignes in tst_connexion.cpp
    // fixes.
    JeuEnregistrements lignes = c.ouvrirResultat({QStringLiteral("Ingre"),
                                                  QStringLiteral("Numero = ?"),
                                                  {tarte.champ(0)},
                                                  QStringLiteral("Numero"),
                                                  Sens::Decroissant});
    QStringList ingredients;
    // Three lines are enough to tell the right order from the reverse one, and the test does not
    // depend on the rest of the recipe.
    for (; !lignes.fin() && ingredients.size() < 3; lignes.suivant())
        ingredients.append(*libelle(c, *TrouverTable(QStringLiteral("Ingredient")),
                                    lignes.champ(QStringLiteral("NIngre"))));
    // The first line is a heading, stored as an ingredient whose label holds bold markup. If the
    // samples were added from first to last, it would not come out on top.
    QCOMPARE(ingredients, (QStringList{"<B>Pour la pâte :</B>", "farine", "beurre"}));
}

void TestBaseLivree::titresEnOrdreFrancais()
{
    CopieLivree livre;
    QVERIFY(livre.ok());
    Connexion c = Connexion::ouvrir(livre.parametres());
    JeuEnregistrements jeu =
        c.ouvrirResultat({QStringLiteral("Cocktails"), QString(), {}, QStringLiteral("Recette")});
    QStringList titres;
    // "Épaule" and "Gratin" both have six letters, so titles cut to that length can be looked up
    // exactly.
    for (; !jeu.fin(); jeu.suivant())
        titres.append(jeu.champ(1).toString().left(6));
    const qsizetype epaule = titres.indexOf(QStringLiteral("Épaule"));
    // Above 0 rules out both -1, a title not found, and 0, a title placed first. By plain
    // character codes É comes after Z, so Épaule would follow Gratin; and if Gratin were absent,
    // its -1 would fail the second half.
    QVERIFY2(epaule > 0 && epaule < titres.indexOf(QStringLiteral("Gratin")),
             qPrintable(titres.join(", ")));
}

void TestBaseLivree::dossierProgrammeAssemble()
{
    QVERIFY(QFileInfo(programme(QStringLiteral("image"))).isDir());
    QVERIFY(QFileInfo(programme(QStringLiteral("photos"))).isDir());
    QVERIFY(QFile::exists(programme(QStringLiteral("installation.ini"))));
    const QList<QPair<QString, QString>> copies{
        {"data/photos", "photos"}, {"resources/aide", "aide"}, {"resources/facile", "facile"}};
    for (const auto &[depuis, vers] : copies) {
        // The walk goes over the source, so files that exist only in the program folder, such as a
        // user's pictures, do not matter. It checks that each file is there, not what it contains.
        QDirIterator it(source(depuis), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relatif = QDir(source(depuis)).relativeFilePath(it.next());
            QVERIFY2(QFile::exists(programme(vers + QLatin1Char('/') + relatif)),
                     qPrintable(depuis + QLatin1Char('/') + relatif));
        }
    }
}

// `attendu` is what the file present on both sides must hold after the copy: the user's bytes
// without the overwrite option, the shipped ones with it.
void TestBaseLivree::copieDesDossiers_data()
{
    QTest::addColumn<bool>("ecraser");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("photos : l'image déjà là reste") << false << QByteArray("image de l'usager");
    QTest::newRow("aide : la page livrée remplace") << true << QByteArray("page livrée");
}

// A user's recipe named like a sample recipe has its picture under the same name:
// a build must not replace it.
void TestBaseLivree::copieDesDossiers()
{
    QFETCH(bool, ecraser);
    QFETCH(QByteArray, attendu);
    QTemporaryDir dossier;
    const QString depuis = dossier.filePath(QStringLiteral("source"));
    const QString vers = dossier.filePath(QStringLiteral("cible"));
    ecrire(depuis + "/Tarte aux pommes.jpg", "page livrée");
    // This file exists only in the source, inside a subfolder, so it has to be copied whatever the
    // option, and its folder created.
    ecrire(depuis + "/sous/Velouté de potiron.jpg", "nouvelle");
    ecrire(vers + "/Tarte aux pommes.jpg", "image de l'usager");

    // CMake takes into account only the definitions placed before -P, so the script is appended
    // last. Entries 0 and 1 are replaced by index further down and must stay in front.
    QStringList arguments{"-DSOURCE=" + depuis, "-DCIBLE=" + vers};
    if (ecraser)
        arguments.append(QStringLiteral("-DECRASER=ON"));
    arguments << "-P" << source("data/copier-dossier.cmake");
    Execution e = executer(QStringLiteral(MIJOTINE_CMAKE), arguments);
    QVERIFY2(e.code == 0, qPrintable(e.sortie));
    QCOMPARE(contenu(vers + "/Tarte aux pommes.jpg"), attendu);
    QCOMPARE(contenu(vers + "/sous/Velouté de potiron.jpg"), QByteArray("nouvelle"));

    // A folder not written yet copies nothing and fails nothing.
    arguments[0] = "-DSOURCE=" + dossier.filePath(QStringLiteral("absente"));
    // The second run keeps the option of the current row, so an absent source is tried both with
    // and without overwriting. The target must not even be created.
    arguments[1] = "-DCIBLE=" + dossier.filePath(QStringLiteral("rien"));
    e = executer(QStringLiteral(MIJOTINE_CMAKE), arguments);
    QVERIFY2(e.code == 0, qPrintable(e.sortie));
    QVERIFY(!QFileInfo::exists(dossier.filePath(QStringLiteral("rien"))));
}

// The tests need no display, so the main function creates a QCoreApplication. The .moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBaseLivree)
#include "tst_base_livree.moc"
