// Backup and restore of the whole database file: what may be copied where, what a
// restore accepts, and that a refused file leaves the book as it was.
#include "BaseTemporaire.h"
#include "ShellStandard.h"
#include "base/CleDerivee.h"
#include "base/Connexion.h"
#include "base/CopieBase.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <unistd.h>

using namespace base;

namespace {

// Copies whole books with SauvegarderFichierBase and RestaurerFichierBase, then compares bytes,
// folder listings and the recipes read back. Both functions receive only the path of the other
// file; the book itself is the current one of ParametresBase, so a test that builds a second book
// makes the first current again before it calls them. A result that is ok() still carries an
// outcome, which tells a real copy from a book met under another path. The tests of a book in use
// run the stock shell as a second process that holds a transaction open.
QStringList titres(const ParametresBase &p)
{
    Connexion c = Connexion::ouvrir(p);
    JeuEnregistrements j = c.ouvrirResultat({"Cocktails", {}, {}, "Numero"});
    QStringList t;
    for (; !j.fin(); j.suivant())
        t << j.champ(1).toString();
    return t;
}

// Everything in a folder, hidden files included: a refused restore leaves nothing.
QStringList fichiers(const QString &dossier)
{
    // Sorting by name lets two listings be compared as lists. Subfolders are left out, so the
    // folder "sous" made by one test does not show.
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

int lignes(const ParametresBase &p)
{
    // The value is read within the expression that opens the connection, while both temporaries
    // still exist. Each call opens the book anew, so the count is what the file gives to a
    // newcomer.
    return int(Connexion::ouvrir(p).selectionner("SELECT count(*) FROM Ingre").champ(0).toInt());
}

// The shipped sample book (9 recipes, 76 lines), and a second folder for copies.
struct LivreExemples
{
    // The book and its copies live in separate folders, so a listing of either shows at once what
    // an operation left there.
    BaseTemporaire base;
    QTemporaryDir ailleurs;
    LivreExemples() { base.executer(ScriptExemples()); }
    QString chemin() const { return base.parametres().chemin; }
    QString motDePasse() const { return base.parametres().motDePasse; }
};

// What another process holds of the book, through the stock shell.
void lignesTenues_data()
{
    // SQL that the other process runs without ending its transaction. The restore test uses the
    // same rows but reads only this column, since it expects a refusal for each of them.
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<bool>("copiee"); // for a backup: true, or refused as in use
    // The transaction's pages reach the file before its end: the engine's lock is
    // then exclusive.
    QTest::newRow("écriture jusque dans le fichier")
        << "PRAGMA cache_size = 2; BEGIN IMMEDIATE; DELETE FROM Ingre;" << false;
    // Deleting one line leaves the change in the other process's cache. BEGIN IMMEDIATE holds a
    // reserved lock, which still lets others read, so a backup can go through and must show the
    // book before the deletion.
    QTest::newRow("écriture encore en mémoire")
        << "BEGIN IMMEDIATE; DELETE FROM Ingre WHERE ordre = 1;" << true;
    // A plain BEGIN takes no lock; the SELECT takes a shared one and the open transaction keeps
    // it. Readers do not hinder each other, but a replacement of the file must wait.
    QTest::newRow("lecture") << "BEGIN; SELECT count(*) FROM Ingre;" << true;
}

// A book with one recipe, and a second folder for copies.
struct Livre
{
    BaseTemporaire base;
    QTemporaryDir ailleurs;
    // One recipe is enough to tell this book from a restored one, whose title differs or whose
    // list is longer.
    Livre()
    {
        base.executer("INSERT INTO Cocktails (Numero, Recette) VALUES (1, 'Gratin dauphinois');");
    }
    QString chemin() const { return base.parametres().chemin; }
};

} // namespace

// The transaction tests share one set of rows through lignesTenues_data. Each test builds its own
// folders, so files left by one cannot appear in the listings of another.
class TestCopieBase : public QObject
{
    Q_OBJECT

private slots:
    void sauvegarde_data();
    void sauvegarde();
    void sauvegardeSurLeLivreRefusee_data();
    void sauvegardeSurLeLivreRefusee();
    void sauvegardeEchoueeSignalee_data();
    void sauvegardeEchoueeSignalee();
    void restaurationRefusee_data();
    void restaurationRefusee();
    void restauration();
    void sauvegardeAncienneConvertie_data();
    void sauvegardeAncienneConvertie();
    void cleDeriveeSeulementSiLeSelChange_data();
    void cleDeriveeSeulementSiLeSelChange();
    void restaurationSurLuiMeme_data();
    void restaurationSurLuiMeme();
    void sauvegardePendantUneTransaction_data() { lignesTenues_data(); }
    void sauvegardePendantUneTransaction();
    void restaurationPendantUneTransaction_data() { lignesTenues_data(); }
    void restaurationPendantUneTransaction();
    void sauvegardeEndommageeRefusee();
    void restesDeRestaurationSupprimes();
    void copieTemporaireImpossible();
    void restaurationSchemaMisEnPageAutrement();
};

void TestCopieBase::sauvegarde_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("existante");
    QTest::newRow("autre dossier") << "sauvegarde.mdb" << false;
    // The book's own file name in another folder is a valid target: being the same file must not
    // be judged by the name.
    QTest::newRow("db.mdb d'un autre dossier") << "db.mdb" << false;
    QTest::newRow("remplace un fichier") << "ancienne.mdb" << true;
}

void TestCopieBase::sauvegarde()
{
    QFETCH(QString, nom);
    QFETCH(bool, existante);
    Livre livre;
    const QString cible = livre.ailleurs.filePath(nom);
    // The old target holds 100000 bytes of filler, so the byte comparison below would show any
    // part of it that survived.
    if (existante)
        QVERIFY(EcrireFichier(cible, QByteArray(100000, 'x')));
    const auto issue = SauvegarderFichierBase(cible);
    // The conditional keeps erreur() from being called on a result that holds no error.
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    // ok() alone is not enough here, because a target that is the book itself also gives ok(),
    // with FichierDeTravail.
    QCOMPARE(*issue, IssueSauvegarde::Copiee);
    QCOMPARE(ContenuFichier(cible), ContenuFichier(livre.chemin()));
    // The target must be the only file in the folder, so no working copy stays beside it.
    QCOMPARE(fichiers(livre.ailleurs.path()), QStringList{nom});
    // A plain copy: it opens with the password, as the book does.
    QCOMPARE(titres({cible, livre.base.parametres().motDePasse}), QStringList{"Gratin dauphinois"});
}

void TestCopieBase::sauvegardeSurLeLivreRefusee_data()
{
    // Each word selects a branch of the test; "dossier" is the one that falls through to the last
    // else.
    QTest::addColumn<QString>("acces");
    QTest::newRow("même chemin") << "meme";
    QTest::newRow("chemin détourné") << "detour";
    QTest::newRow("lien symbolique") << "symbolique";
    QTest::newRow("lien physique") << "physique";
    QTest::newRow("dossier lié") << "dossier";
}

void TestCopieBase::sauvegardeSurLeLivreRefusee()
{
    QFETCH(QString, acces);
    Livre livre;
    const QString dossier = livre.base.dossier();
    QString cible;
    if (acces == "meme") {
        cible = livre.chemin();
    } else if (acces == "detour") {
        // The folder must exist, because the system resolves "sous/.." only through a real folder.
        QVERIFY(QDir(dossier).mkdir("sous"));
        cible = dossier + "/./sous/../db.mdb";
    } else if (acces == "symbolique") {
        cible = livre.ailleurs.filePath("lien.mdb");
        QVERIFY(QFile::link(livre.chemin(), cible));
    } else if (acces == "physique") {
        cible = livre.ailleurs.filePath("dur.mdb");
        // A hard link is a second name for the same file, with nothing to resolve, so comparing
        // paths cannot reveal it; only the file's identity can. Such links work within one file
        // system, so both temporary folders must be on the same one.
        QCOMPARE(::link(QFile::encodeName(livre.chemin()).constData(),
                        QFile::encodeName(cible).constData()),
                 0);
    } else {
        cible = livre.ailleurs.filePath("programme");
        // Here the link is a folder in the middle of the path, and the last component, db.mdb, is
        // an ordinary file.
        QVERIFY(QFile::link(dossier, cible));
        cible += "/db.mdb";
    }
    const QByteArray avant = ContenuFichier(livre.chemin());
    const QStringList dansLeDossier = fichiers(dossier);
    const auto issue = SauvegarderFichierBase(cible);
    // Aiming at the book is an outcome and not an error: the result is ok() and its value says
    // that nothing was copied.
    QVERIFY(issue.ok());
    QCOMPARE(*issue, IssueSauvegarde::FichierDeTravail);
    QCOMPARE(ContenuFichier(livre.chemin()), avant);
    QCOMPARE(fichiers(dossier), dansLeDossier);
    // The link must remain a link; a copy put in its place would leave the book intact and still
    // lose what the user had there.
    if (acces == "symbolique")
        QVERIFY(QFileInfo(cible).isSymLink());
}

void TestCopieBase::sauvegardeEchoueeSignalee_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("extrait");
    QTest::newRow("dossier absent") << "absent"
                                    << "le dossier n'existe pas";
    QTest::newRow("cible qui est un dossier") << "dossier"
                                              << "est un dossier";
    QTest::newRow("livre absent") << "livre"
                                  << "introuvable";
}

void TestCopieBase::sauvegardeEchoueeSignalee()
{
    QFETCH(QString, cas);
    QFETCH(QString, extrait);
    Livre livre;
    // Default target, in a folder that is never created. The two other cases replace it with a
    // target whose folder exists, so that only their own cause can fail.
    QString cible = livre.ailleurs.filePath("absent/sauvegarde.mdb");
    if (cas == "dossier") {
        cible = livre.ailleurs.filePath("dossier.mdb");
        // A folder already bears the target's name.
        QVERIFY(QDir(livre.ailleurs.path()).mkdir("dossier.mdb"));
    } else if (cas == "livre") {
        cible = livre.ailleurs.filePath("sauvegarde.mdb");
        // Here the target is fine and the book itself is gone, so the failure comes from the
        // source.
        QVERIFY(QFile::remove(livre.chemin()));
    }
    const auto issue = SauvegarderFichierBase(cible);
    QVERIFY(!issue.ok());
    // The message quotes the target as it was given, and the cause follows; the two parts are
    // checked separately.
    QVERIFY2(issue.erreur().message.startsWith("La sauvegarde vers « " + cible + " » a échoué"),
             qPrintable(issue.erreur().message));
    QVERIFY2(issue.erreur().message.contains(extrait), qPrintable(issue.erreur().message));
    // isFile() and not exists(): in the case "dossier" the target does exist, as a folder. In all
    // cases no file may be left under that name.
    QVERIFY(!QFileInfo(cible).isFile());
}

void TestCopieBase::restaurationRefusee_data()
{
    // cas selects how the source file is built, extrait is the part of the message that names the
    // cause. The exact cause matters: a file refused for another reason would leave the intended
    // check untested.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("extrait");
    QTest::newRow("fichier texte") << "texte"
                                   << "n'est pas une base de recettes";
    QTest::newRow("fichier vide") << "vide"
                                  << "n'est pas une base de recettes";
    QTest::newRow("autre mot de passe") << "mdp"
                                        << "mot de passe";
    QTest::newRow("copie tronquée") << "tronquee"
                                    << "endommagé";
    QTest::newRow("table manquante") << "table"
                                     << "la table « Ingre »";
    QTest::newRow("champ manquant, ancien format") << "champ"
                                                   << "le champ « NDureeReal »";
    QTest::newRow("fichier absent") << "absent"
                                    << "introuvable";
    // Each of the following is refused by one check only: its own.
    QTest::newRow("champ manquant, format actuel")
        << "champ actuel"
        << "il manque le champ « Deco » à la table « Cocktails »";
    QTest::newRow("sans colonne de départage")
        << "departage"
        << "il manque le champ « ordre » à la table « Ingre »";
    QTest::newRow("index en décalage avec sa table") << "index decale"
                                                     << "endommagé";
    QTest::newRow("déclencheur étranger")
        << "declencheur"
        << "il contient le déclencheur « Vider », qui n'appartient pas à la base de recettes";
    QTest::newRow("vue à la place d'une table")
        << "vue"
        << "« Ingre » y est une vue, et non la table de la base de recettes";
    QTest::newRow("table étrangère")
        << "table etrangere"
        << "il contient la table « Notes », qui n'appartient pas à la base de recettes";
    QTest::newRow("déclencheur du programme changé")
        << "declencheur change"
        << "le déclencheur « Ingredient_tri_retrait » n'a pas la définition de la base de recettes";
    QTest::newRow("index du programme manquant")
        << "index manquant"
        << "l'index « CleTri_Ordre » de la base de recettes manque";
    QTest::newRow("ancien format avec un déclencheur")
        << "ancien declencheur"
        << "il contient le déclencheur « Vider », qui n'appartient pas à la base de recettes";
    QTest::newRow("version 1 avec un déclencheur")
        << "declencheur version 1"
        << "il contient le déclencheur « Vider », qui n'appartient pas à la base de recettes";
    QTest::newRow("version 1, déclencheur du programme changé")
        << "declencheur change version 1"
        << "le déclencheur « Ingredient_tri_retrait » n'a pas la définition de la base de recettes";
    // The file gets version 99 and is otherwise a current book, so the number alone must cause the
    // refusal.
    QTest::newRow("format plus récent") << "recent"
                                        << "plus récente";
}

void TestCopieBase::restaurationRefusee()
{
    QFETCH(QString, cas);
    QFETCH(QString, extrait);
    Livre livre;
    const QString source = livre.ailleurs.filePath("source.mdb");
    const QString mdp = livre.base.parametres().motDePasse;
    // Each branch leaves its file at the path source, except "absent", which matches none of them
    // and leaves nothing there. The common part after the chain then tries the restore.
    if (cas == "texte") {
        // The line has 44 bytes, so 200 of them make 8800, more than two pages of 4096: the text
        // is not refused merely for being short.
        QVERIFY(EcrireFichier(
            source, QByteArray("Gratin dauphinois : 1 kg de pommes de terre\n").repeated(200)));
    } else if (cas == "vide") {
        // SQLite takes an empty file for a valid database without tables, so this case does not
        // fail by itself when it is opened.
        QVERIFY(EcrireFichier(source, {}));
    } else if (cas == "mdp") {
        BaseTemporaire autre(QStringLiteral("PanaisDuJardin"));
        // The copy is made while autre still exists, since its book is a temporary one.
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        // Makes the test's own book current again; otherwise the restore would aim at the book of
        // autre.
        ParametresBase::definirCourants(livre.base.parametres());
    } else if (cas == "tronquee") {
        // Enough rows for several pages, then half of the file.
        QString lignes;
        // arg() fills both places: for 7 the row is (7, 'ingrédient numéro 7').
        for (int i = 0; i < 400; ++i)
            lignes += QString("INSERT INTO Ingredient VALUES (%1, 'ingrédient numéro %1');").arg(i);
        livre.base.executer(lignes);
        const QByteArray entier = ContenuFichier(livre.chemin());
        // With more than eight pages, the half that is kept still begins with whole pages. The
        // password is then accepted and the file must be reported as damaged, not as locked by
        // another password.
        QVERIFY(entier.size() > 8 * 4096);
        QVERIFY(EcrireFichier(source, entier.left(entier.size() / 2)));
    } else if (cas == "table") {
        BaseTemporaire autre(mdp);
        autre.executer("DROP TABLE Ingre;");
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        ParametresBase::definirCourants(livre.base.parametres());
    } else if (cas == "champ") {
        // All the columns of Cocktails but NDureeReal are there, and no user_version is set, so
        // the file counts as version 0 and its missing column must be found before a conversion.
        Connexion::creer({source, mdp})
            .executerScript("CREATE TABLE Cocktails (Numero INTEGER PRIMARY KEY, Recette TEXT, "
                            "NCategorie, Nverre, Photo, Nreal, preparation, Deco, Cout, "
                            "difficulte, Teneur);");
    } else if (cas == "champ actuel" || cas == "departage") {
        // Each text is a whole line of the current schema, with its spacing and its comment, so
        // that its removal leaves a valid CREATE TABLE. A change of layout in the schema must be
        // followed here.
        const QString ligne = cas == "departage"
                                  ? "    ordre     INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                  : "    Deco        TEXT,                     -- 7 complements, "
                                    "rich text\n";
        QString schema = ScriptSchema();
        // remove() does nothing when the text is absent, and the file would then be a sound book.
        QVERIFY(schema.contains(ligne));
        Connexion::creer({source, mdp}).executerScript(schema.remove(ligne));
    } else if (cas == "index decale") {
        // The index is made over another column, then given back its own definition:
        // the schema is the program's, the index no longer matches its table.
        {
            // NIngre holds 5, 6 and 7 and NMesure holds 1, 2 and 3: the two columns share no
            // value, so an index over one cannot pass for an index over the other.
            BaseTemporaire autre(mdp);
            autre.executer("INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES "
                           "(1, 0, 1, 5), (1, 0, 2, 6), (1, 0, 3, 7);");
            QVERIFY(QFile::copy(autre.parametres().chemin, source));
        }
        ParametresBase::definirCourants(livre.base.parametres());
        const QString definition = "CREATE INDEX Ingre_NIngre ON Ingre (NIngre)";
        // writable_schema allows the text in sqlite_master to be edited, which does not rebuild
        // the index. This connection has already read the schema, so the edit takes effect only
        // for the next one.
        Connexion::ouvrir({source, mdp})
            .executerScript("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                            "'CREATE INDEX Ingre_NIngre ON Ingre (NMesure)' WHERE name = "
                            "'Ingre_NIngre';");
        // A new connection reads the edited text and takes the index to be over NMesure. Its
        // update therefore writes values such as 1 + 40 = 41 into the index, while NIngre in that
        // row stays 5. The right definition is then put back over the wrong entries.
        Connexion::ouvrir({source, mdp})
            .executerScript("UPDATE Ingre SET NMesure = NMesure + 40; PRAGMA writable_schema = "
                            "ON; UPDATE sqlite_master SET sql = '" +
                            definition + "' WHERE name = 'Ingre_NIngre';");
        const JeuEnregistrements sql = Connexion::ouvrir({source, mdp})
                                           .selectionner("SELECT sql FROM sqlite_master WHERE "
                                                         "name = 'Ingre_NIngre'");
        // The definition must be the program's again, or the refusal could come from the
        // comparison of definitions instead of the integrity check.
        QCOMPARE(sql.champ(0).toString(), definition);
    } else if (cas == "ancien declencheur" || cas.endsWith("version 1")) {
        // The two cases that end in "version 1" take the version 1 book, "ancien declencheur" the
        // version 0 one.
        QVERIFY(QFile::copy(cas == "ancien declencheur" ? MIJOTINE_LIVRE_VERSION0
                                                        : MIJOTINE_LIVRE_VERSION1,
                            source));
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
        // Changed by the stock shell: opening the old book here would convert it.
        ShellTenant shell;
        // One script gives a trigger of the program another body under its own name; the other
        // adds a trigger with a foreign name. The first can be found only by comparing
        // definitions, the second by its name.
        QVERIFY(shell.demarrer(source, mdp,
                               cas == "declencheur change version 1"
                                   ? "DROP TRIGGER Ingredient_tri_retrait; CREATE TRIGGER "
                                     "Ingredient_tri_retrait AFTER DELETE ON Ingredient BEGIN "
                                     "DELETE FROM Ingre; END;"
                                   : "CREATE TRIGGER Vider AFTER UPDATE ON Cocktails BEGIN "
                                     "DELETE FROM Ingre; END;"));
        // The shell must have ended, without an error text, before the file is read by the
        // restore.
        QCOMPARE(shell.terminer(".quit"), QString());
    } else if (cas != "absent") {
        // The remaining cases alter a current book with the same password, so that neither the
        // version nor the password can explain a refusal, except for "recent", which changes the
        // version on purpose.
        BaseTemporaire autre(mdp);
        // The view offers the five columns of Ingre, ordre, Numero, NQuantite, NMesure and NIngre,
        // so a check of names and columns would accept it; only its kind gives it away.
        if (cas == "declencheur")
            autre.executer("CREATE TRIGGER Vider AFTER UPDATE ON Cocktails BEGIN DELETE FROM "
                           "Ingre; END;");
        else if (cas == "vue")
            autre.executer("DROP TABLE Ingre; CREATE VIEW Ingre AS SELECT NIngredient AS "
                           "ordre, NIngredient AS Numero, 0 AS NQuantite, 0 AS NMesure, "
                           "NIngredient AS NIngre FROM Ingredient;");
        else if (cas == "table etrangere")
            autre.executer("CREATE TABLE Notes (texte TEXT);");
        else if (cas == "declencheur change")
            autre.executer("DROP TRIGGER Ingredient_tri_retrait; CREATE TRIGGER "
                           "Ingredient_tri_retrait AFTER DELETE ON Ingredient BEGIN DELETE FROM "
                           "Ingre; END;");
        else if (cas == "index manquant")
            autre.executer("DROP INDEX CleTri_Ordre;");
        else if (cas == "recent")
            autre.executer("PRAGMA user_version = 99;");
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        ParametresBase::definirCourants(livre.base.parametres());
    }
    // Taken after the source is built, just before the call, so that any difference afterwards
    // comes from the restore.
    const QByteArray avant = ContenuFichier(livre.chemin());
    const QStringList dansLeDossier = fichiers(livre.base.dossier());
    const auto issue = RestaurerFichierBase(source);
    QVERIFY(!issue.ok());
    QVERIFY2(
        issue.erreur().message.startsWith("Le fichier « " + source + " » n'a pas été restauré : "),
        qPrintable(issue.erreur().message));
    QVERIFY2(issue.erreur().message.contains(extrait), qPrintable(issue.erreur().message));
    // A refusal must leave three things as they were: the bytes of the book, the list of files
    // around it, and its opening with the current parameters.
    QCOMPARE(ContenuFichier(livre.chemin()), avant);
    QCOMPARE(fichiers(livre.base.dossier()), dansLeDossier);
    QCOMPARE(titres(livre.base.parametres()), QStringList{"Gratin dauphinois"});
}

void TestCopieBase::restauration()
{
    Livre livre;
    const QString sauvegarde = livre.ailleurs.filePath("sauvegarde.mdb");
    QVERIFY(SauvegarderFichierBase(sauvegarde).ok());
    const QByteArray octets = ContenuFichier(sauvegarde);
    // Added after the backup, so a restore that did nothing would still show two recipes.
    livre.base.executer(
        "INSERT INTO Cocktails (Numero, Recette) VALUES (2, 'Tarte aux poireaux');");
    QCOMPARE(titres(livre.base.parametres()),
             (QStringList{"Gratin dauphinois", "Tarte aux poireaux"}));
    // A journal left by a crash of the old book must not be played into the new one.
    QVERIFY(EcrireFichier(livre.chemin() + "-journal", QByteArray(2048, '\x5a')));

    const auto issue = RestaurerFichierBase(sauvegarde);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(*issue, IssueRestauration::Remplacee);
    // The planted journal must be gone as well: SQLite finds a journal by the name of its database
    // and would try to roll it back into the new file.
    QCOMPARE(fichiers(livre.base.dossier()), QStringList{"db.mdb"});
    // A backup of the current version needs no conversion, so the book must become its exact copy.
    QCOMPARE(ContenuFichier(livre.chemin()), octets);
    QCOMPARE(titres(livre.base.parametres()), QStringList{"Gratin dauphinois"});
    // Expects one recipe and its title when the stock shell reads the restored book.
    const QString defaut = DefautShellStandard(livre.chemin(), livre.base.parametres().motDePasse,
                                               1, "Gratin dauphinois");
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    // The source is left as it was.
    QCOMPARE(ContenuFichier(sauvegarde), octets);
}

void TestCopieBase::sauvegardeAncienneConvertie_data()
{
    QTest::addColumn<QString>("ancienne");
    QTest::newRow("version 0") << QStringLiteral(MIJOTINE_LIVRE_VERSION0);
    QTest::newRow("version 1") << QStringLiteral(MIJOTINE_LIVRE_VERSION1);
}

void TestCopieBase::sauvegardeAncienneConvertie()
{
    // A backup made by an earlier build (schema version 0 or 1) is restored as the book
    // is opened: converted, and then readable by the stock shell.
    QFETCH(QString, ancienne);
    Livre livre;
    const QString source = livre.ailleurs.filePath("ancienne.mdb");
    QVERIFY(QFile::copy(ancienne, source));
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
    // Kept to show that the old backup is not converted itself: its bytes must be the same after
    // the restore, while the book that receives it is of the current version.
    const QByteArray octets = ContenuFichier(source);
    const auto issue = RestaurerFichierBase(source);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(*issue, IssueRestauration::Remplacee);
    QCOMPARE(ContenuFichier(source), octets);
    QCOMPARE(fichiers(livre.base.dossier()), QStringList{"db.mdb"});
    // The shipped old books hold nine recipes, against one in the book they replace.
    QCOMPARE(titres(livre.base.parametres()).size(), 9);
    const QString defaut = DefautShellStandard(livre.chemin(), livre.base.parametres().motDePasse,
                                               9, "VALUES(1,'Tarte aux pommes'");
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
}

void TestCopieBase::cleDeriveeSeulementSiLeSelChange_data()
{
    QTest::addColumn<bool>("autreLivre");
    // Number of key derivations expected. A backup is a byte copy and carries the book's salt, so
    // the key already known serves again: 0. Another book has its own salt and costs exactly 1.
    QTest::addColumn<int>("derivations");
    QTest::newRow("sauvegarde du livre: même sel") << false << 0;
    QTest::newRow("autre livre: autre sel") << true << 1;
}

void TestCopieBase::cleDeriveeSeulementSiLeSelChange()
{
    QFETCH(bool, autreLivre);
    QFETCH(int, derivations);
    Livre livre;
    const QString source = livre.ailleurs.filePath("source.mdb");
    if (autreLivre) {
        BaseTemporaire autre;
        autre.executer("INSERT INTO Cocktails (Numero, Recette) VALUES (7, 'Pot-au-feu');");
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        ParametresBase::definirCourants(livre.base.parametres());
    } else {
        QVERIFY(SauvegarderFichierBase(source).ok());
    }
    // Opens the book once before the counter is read, so that the derivation of its present key is
    // not counted.
    titres(livre.base.parametres());
    const int avant = NombreDerivations();
    QVERIFY(RestaurerFichierBase(source).ok());
    // The check derived the restored file's key; the book's openings reuse it.
    for (int i = 0; i < 3; ++i)
        titres(livre.base.parametres());
    // The counter keeps running across tests, so only the difference is compared.
    QCOMPARE(NombreDerivations() - avant, derivations);
}

void TestCopieBase::restaurationSurLuiMeme_data()
{
    QTest::addColumn<bool>("parUnLien");
    QTest::newRow("même chemin") << false;
    QTest::newRow("lien symbolique") << true;
}

void TestCopieBase::restaurationSurLuiMeme()
{
    QFETCH(bool, parUnLien);
    Livre livre;
    QString source = livre.chemin();
    if (parUnLien) {
        // The link lies in the other folder, so source and book have different paths and only
        // resolving the link shows that they are one file.
        source = livre.ailleurs.filePath("lien.mdb");
        QVERIFY(QFile::link(livre.chemin(), source));
    }
    const QByteArray avant = ContenuFichier(livre.chemin());
    const auto issue = RestaurerFichierBase(source);
    QVERIFY(issue.ok());
    // Restoring the book from itself is reported as an outcome, not an error, and the file must
    // not be replaced.
    QCOMPARE(*issue, IssueRestauration::MemeFichier);
    QCOMPARE(ContenuFichier(livre.chemin()), avant);
    QCOMPARE(fichiers(livre.base.dossier()), QStringList{"db.mdb"});
}

void TestCopieBase::sauvegardePendantUneTransaction()
{
    // The bytes were copied without the engine: a transaction of another process that
    // had reached the file gave a damaged copy, reported as done.
    QFETCH(QString, instructions);
    QFETCH(bool, copiee);
    LivreExemples livre;
    const QString cible = livre.ailleurs.filePath("sauvegarde.mdb");
    ShellTenant shell;
    // The shell keeps its transaction open while the backup is attempted, until terminer() below.
    QVERIFY(shell.demarrer(livre.chemin(), livre.motDePasse(), instructions));

    const auto issue = SauvegarderFichierBase(cible);
    if (copiee) {
        QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
        QCOMPARE(*issue, IssueSauvegarde::Copiee);
        QCOMPARE(fichiers(livre.ailleurs.path()), QStringList{"sauvegarde.mdb"});
    } else {
        // The other process holds an exclusive lock, so the book cannot be read at all; the
        // message must say that it is in use, and no partial copy may remain.
        QVERIFY(!issue.ok());
        QCOMPARE(issue.erreur().message,
                 "La sauvegarde vers « " + cible +
                     " » a échoué : la base de recettes est en cours d'utilisation.");
        QCOMPARE(fichiers(livre.ailleurs.path()), QStringList{});
    }
    // The rollback brings back every deleted line, so the last check finds 76 whichever row is
    // run.
    QCOMPARE(shell.terminer("ROLLBACK;"), QString());
    if (copiee) {
        // Whole, as the book was before the other process began.
        QCOMPARE(LancerShellStandard(cible, livre.motDePasse()).integrite, QString("ok"));
        // 76 and not 75: the copy must not contain a deletion that was never committed.
        QCOMPARE(lignes({cible, livre.motDePasse()}), 76);
    }
    QCOMPARE(lignes(livre.base.parametres()), 76);
}

void TestCopieBase::restaurationPendantUneTransaction()
{
    // The restore replaced the book under another process's transaction and removed
    // its journal: that process's work then went to a file no longer the book's.
    QFETCH(QString, instructions);
    LivreExemples livre;
    const QString sauvegarde = livre.ailleurs.filePath("sauvegarde.mdb");
    {
        // Same password and a sound book, so nothing but the open transaction can cause the
        // refusal.
        BaseTemporaire autre(livre.motDePasse());
        autre.executer("INSERT INTO Cocktails (Numero, Recette) VALUES (1, 'Pot-au-feu');");
        QVERIFY(QFile::copy(autre.parametres().chemin, sauvegarde));
    }
    ParametresBase::definirCourants(livre.base.parametres());
    ShellTenant shell;
    QVERIFY(shell.demarrer(livre.chemin(), livre.motDePasse(), instructions));
    // Listed once the shell is at work, because its transaction may have put a journal beside the
    // book; that journal must still be there after the refusal.
    const QStringList dansLeDossier = fichiers(livre.base.dossier());

    const auto issue = RestaurerFichierBase(sauvegarde);
    QVERIFY(!issue.ok());
    QCOMPARE(issue.erreur().message,
             "Le fichier « " + sauvegarde +
                 " » n'a pas été restauré : la base de recettes est en cours d'utilisation.");
    QCOMPARE(fichiers(livre.base.dossier()), dansLeDossier);
    // The other process ends its work on the book itself.
    QCOMPARE(shell.terminer("COMMIT;"), QString());
    // The semicolon tells the reader's "BEGIN;" from the "BEGIN IMMEDIATE;" of the writers.
    const bool lecture = instructions.startsWith("BEGIN;");
    // The commit must have reached the book: 76 lines after a mere read, 75 after the deletion of
    // the line with ordre 1, 0 after the deletion of the whole table.
    QCOMPARE(lignes(livre.base.parametres()), lecture                          ? 76
                                              : instructions.contains("ordre") ? 75
                                                                               : 0);
    QCOMPARE(LancerShellStandard(livre.chemin(), livre.motDePasse()).integrite, QString("ok"));
}

void TestCopieBase::sauvegardeEndommageeRefusee()
{
    // A book that opens but is damaged gives no backup: the copy fails its check, is
    // removed, and an older backup of that name stays.
    Livre livre;
    const QString definition = "CREATE INDEX Ingre_NIngre ON Ingre (NIngre)";
    // Two lines are enough: their NIngre values, 5 and 6, are what the index is first built from.
    livre.base.executer("INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES "
                        "(1, 0, 1, 5), (1, 0, 2, 6);");
    // The steps are separate calls because an edit of sqlite_master counts only for a connection
    // that reads the schema after it.
    livre.base.executer("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                        "'CREATE INDEX Ingre_NIngre ON Ingre (NMesure)' WHERE name = "
                        "'Ingre_NIngre';");
    // The index receives 41 and 42 from NMesure and then gets its definition over NIngre back, so
    // the schema looks right and only an integrity check sees the mismatch.
    livre.base.executer("UPDATE Ingre SET NMesure = NMesure + 40; PRAGMA writable_schema = ON; "
                        "UPDATE sqlite_master SET sql = '" +
                        definition + "' WHERE name = 'Ingre_NIngre';");
    const QString cible = livre.ailleurs.filePath("sauvegarde.mdb");
    // Plain text stands for the older backup, so that its survival can be checked byte for byte.
    QVERIFY(EcrireFichier(cible, "sauvegarde précédente"));

    const auto issue = SauvegarderFichierBase(cible);
    QVERIFY(!issue.ok());
    QCOMPARE(issue.erreur().message, "La sauvegarde vers « " + cible +
                                         " » a échoué : la copie n'a pas passé la vérification "
                                         "de son intégrité ; elle a été supprimée.");
    // One file under the expected name: the copy that failed its check must not stay under another
    // one.
    QCOMPARE(fichiers(livre.ailleurs.path()), QStringList{"sauvegarde.mdb"});
    QCOMPARE(ContenuFichier(cible), QByteArray("sauvegarde précédente"));
}

void TestCopieBase::restesDeRestaurationSupprimes()
{
    // An interrupted restore left its copy beside the book for ever.
    Livre livre;
    const QString sauvegarde = livre.ailleurs.filePath("sauvegarde.mdb");
    QVERIFY(SauvegarderFichierBase(sauvegarde).ok());
    // A leftover is a hidden file named after the book, followed by "-restauration-" and six
    // characters.
    const QString reste = livre.base.dossier() + "/.db.mdb-restauration-Ab12Cd";
    // Same ending but another stem: it does not belong to this book and must be spared both times.
    const QString autre = livre.base.dossier() + "/.notes-restauration-Ab12Cd";
    QVERIFY(EcrireFichier(reste, ContenuFichier(livre.chemin())));
    QVERIFY(EcrireFichier(autre, "à l'utilisateur"));
    // A restore that succeeds also clears the leftovers of earlier ones.
    QVERIFY(RestaurerFichierBase(sauvegarde).ok());
    QCOMPARE(fichiers(livre.base.dossier()), (QStringList{".notes-restauration-Ab12Cd", "db.mdb"}));

    QVERIFY(EcrireFichier(reste, "reste"));
    // The same cleaning without a restore. The leftover is now a short text, so it must be
    // recognised by its name and not by its content.
    SupprimerRestesRestauration(livre.chemin());
    QCOMPARE(fichiers(livre.base.dossier()), (QStringList{".notes-restauration-Ab12Cd", "db.mdb"}));
}

void TestCopieBase::copieTemporaireImpossible()
{
    // The message named the source as unopenable when the program folder refused the
    // temporary copy.
    Livre livre;
    const QString sauvegarde = livre.ailleurs.filePath("sauvegarde.mdb");
    QVERIFY(SauvegarderFichierBase(sauvegarde).ok());
    const QByteArray avant = ContenuFichier(livre.chemin());
    DossierEnLectureSeule lectureSeule(livre.base.dossier());
    // In a folder that still accepts files the restore would succeed, and the message could not be
    // tested.
    QVERIFY(lectureSeule.ok);
    const auto issue = RestaurerFichierBase(sauvegarde);
    QVERIFY(!issue.ok());
    // The message must name the folder that refused the copy, with a detail in parentheses whose
    // text is not compared.
    QVERIFY2(issue.erreur().message.startsWith(
                 "Le fichier « " + sauvegarde +
                 " » n'a pas été restauré : la copie temporaire ne peut pas être écrite dans le "
                 "dossier « " +
                 livre.base.dossier() + " » ("),
             qPrintable(issue.erreur().message));
    QCOMPARE(ContenuFichier(livre.chemin()), avant);
}

void TestCopieBase::restaurationSchemaMisEnPageAutrement()
{
    // The comments and the layout of the schema's text may change within a version.
    Livre livre;
    const QString source = livre.ailleurs.filePath("source.mdb");
    QString schema = ScriptSchema();
    // Without this check a changed comment in the schema would turn the replacement into nothing,
    // and the test would restore an ordinary book.
    QVERIFY(schema.contains("-- 1 title"));
    // SQLite stores a CREATE statement as it was typed, comments and spaces included, so the
    // stored texts differ from the program's while the tables are the same. A comparison letter by
    // letter would refuse this file.
    schema.replace("-- 1 title", "-- 1 the title of the recipe").replace("    ", "  ");
    {
        // The block ends the connection before the restore, which would otherwise read a file
        // still open here.
        Connexion c = Connexion::creer({source, livre.base.parametres().motDePasse});
        c.executerScript(schema);
        c.executerScript("INSERT INTO Cocktails (Numero, Recette) VALUES (5, 'Clafoutis');");
    }
    const auto issue = RestaurerFichierBase(source);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(titres(livre.base.parametres()), QStringList{"Clafoutis"});
}

// No display is needed to run these tests. The moc output must come after the class it describes.
QTEST_GUILESS_MAIN(TestCopieBase)
#include "tst_copie_base.moc"
