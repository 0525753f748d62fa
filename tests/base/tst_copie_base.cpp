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
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A book with one recipe, and a second folder for copies.
struct Livre
{
    BaseTemporaire base;
    QTemporaryDir ailleurs;
    Livre()
    {
        base.executer("INSERT INTO Cocktails (Numero, Recette) VALUES (1, 'Gratin dauphinois');");
    }
    QString chemin() const { return base.parametres().chemin; }
};

} // namespace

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
    void sauvegardeAncienneConvertie();
    void cleDeriveeSeulementSiLeSelChange_data();
    void cleDeriveeSeulementSiLeSelChange();
    void restaurationSurLuiMeme_data();
    void restaurationSurLuiMeme();
};

void TestCopieBase::sauvegarde_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("existante");
    QTest::newRow("autre dossier") << "sauvegarde.mdb" << false;
    QTest::newRow("db.mdb d'un autre dossier") << "db.mdb" << false;
    QTest::newRow("remplace un fichier") << "ancienne.mdb" << true;
}

void TestCopieBase::sauvegarde()
{
    QFETCH(QString, nom);
    QFETCH(bool, existante);
    Livre livre;
    const QString cible = livre.ailleurs.filePath(nom);
    if (existante)
        QVERIFY(EcrireFichier(cible, QByteArray(100000, 'x')));
    const auto issue = SauvegarderFichierBase(cible);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(*issue, IssueSauvegarde::Copiee);
    QCOMPARE(ContenuFichier(cible), ContenuFichier(livre.chemin()));
    QCOMPARE(fichiers(livre.ailleurs.path()), QStringList{nom});
    // A plain copy: it opens with the password, as the book does.
    QCOMPARE(titres({cible, livre.base.parametres().motDePasse}), QStringList{"Gratin dauphinois"});
}

void TestCopieBase::sauvegardeSurLeLivreRefusee_data()
{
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
        QVERIFY(QDir(dossier).mkdir("sous"));
        cible = dossier + "/./sous/../db.mdb";
    } else if (acces == "symbolique") {
        cible = livre.ailleurs.filePath("lien.mdb");
        QVERIFY(QFile::link(livre.chemin(), cible));
    } else if (acces == "physique") {
        cible = livre.ailleurs.filePath("dur.mdb");
        QCOMPARE(::link(QFile::encodeName(livre.chemin()).constData(),
                        QFile::encodeName(cible).constData()),
                 0);
    } else {
        cible = livre.ailleurs.filePath("programme");
        QVERIFY(QFile::link(dossier, cible));
        cible += "/db.mdb";
    }
    const QByteArray avant = ContenuFichier(livre.chemin());
    const QStringList dansLeDossier = fichiers(dossier);
    const auto issue = SauvegarderFichierBase(cible);
    QVERIFY(issue.ok());
    QCOMPARE(*issue, IssueSauvegarde::FichierDeTravail);
    QCOMPARE(ContenuFichier(livre.chemin()), avant);
    QCOMPARE(fichiers(dossier), dansLeDossier);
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
    QString cible = livre.ailleurs.filePath("absent/sauvegarde.mdb");
    if (cas == "dossier") {
        cible = livre.ailleurs.filePath("dossier.mdb");
        QVERIFY(QDir(livre.ailleurs.path()).mkdir("dossier.mdb"));
    } else if (cas == "livre") {
        cible = livre.ailleurs.filePath("sauvegarde.mdb");
        QVERIFY(QFile::remove(livre.chemin()));
    }
    const auto issue = SauvegarderFichierBase(cible);
    QVERIFY(!issue.ok());
    QVERIFY2(issue.erreur().message.startsWith("La sauvegarde vers « " + cible + " » a échoué"),
             qPrintable(issue.erreur().message));
    QVERIFY2(issue.erreur().message.contains(extrait), qPrintable(issue.erreur().message));
    QVERIFY(!QFileInfo(cible).isFile());
}

void TestCopieBase::restaurationRefusee_data()
{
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
    QTest::newRow("champ manquant") << "champ"
                                    << "le champ « NDureeReal »";
    QTest::newRow("fichier absent") << "absent"
                                    << "introuvable";
}

void TestCopieBase::restaurationRefusee()
{
    QFETCH(QString, cas);
    QFETCH(QString, extrait);
    Livre livre;
    const QString source = livre.ailleurs.filePath("source.mdb");
    const QString mdp = livre.base.parametres().motDePasse;
    if (cas == "texte") {
        QVERIFY(EcrireFichier(
            source, QByteArray("Gratin dauphinois : 1 kg de pommes de terre\n").repeated(200)));
    } else if (cas == "vide") {
        QVERIFY(EcrireFichier(source, {}));
    } else if (cas == "mdp") {
        BaseTemporaire autre(QStringLiteral("PanaisDuJardin"));
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        ParametresBase::definirCourants(livre.base.parametres());
    } else if (cas == "tronquee") {
        // Enough rows for several pages, then half of the file.
        QString lignes;
        for (int i = 0; i < 400; ++i)
            lignes += QString("INSERT INTO Ingredient VALUES (%1, 'ingrédient numéro %1');").arg(i);
        livre.base.executer(lignes);
        const QByteArray entier = ContenuFichier(livre.chemin());
        QVERIFY(entier.size() > 8 * 4096);
        QVERIFY(EcrireFichier(source, entier.left(entier.size() / 2)));
    } else if (cas == "table") {
        BaseTemporaire autre(mdp);
        autre.executer("DROP TABLE Ingre;");
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        ParametresBase::definirCourants(livre.base.parametres());
    } else if (cas == "champ") {
        Connexion::creer({source, mdp})
            .executerScript("CREATE TABLE Cocktails (Numero INTEGER PRIMARY KEY, Recette TEXT, "
                            "NCategorie, Nverre, Photo, Nreal, preparation, Deco, Cout, "
                            "difficulte, Teneur);");
    }
    const QByteArray avant = ContenuFichier(livre.chemin());
    const QStringList dansLeDossier = fichiers(livre.base.dossier());
    const auto issue = RestaurerFichierBase(source);
    QVERIFY(!issue.ok());
    QVERIFY2(
        issue.erreur().message.startsWith("Le fichier « " + source + " » n'a pas été restauré : "),
        qPrintable(issue.erreur().message));
    QVERIFY2(issue.erreur().message.contains(extrait), qPrintable(issue.erreur().message));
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
    livre.base.executer(
        "INSERT INTO Cocktails (Numero, Recette) VALUES (2, 'Tarte aux poireaux');");
    QCOMPARE(titres(livre.base.parametres()),
             (QStringList{"Gratin dauphinois", "Tarte aux poireaux"}));
    // A journal left by a crash of the old book must not be played into the new one.
    QVERIFY(EcrireFichier(livre.chemin() + "-journal", QByteArray(2048, '\x5a')));

    const auto issue = RestaurerFichierBase(sauvegarde);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(*issue, IssueRestauration::Remplacee);
    QCOMPARE(fichiers(livre.base.dossier()), QStringList{"db.mdb"});
    QCOMPARE(ContenuFichier(livre.chemin()), octets);
    QCOMPARE(titres(livre.base.parametres()), QStringList{"Gratin dauphinois"});
    const QString defaut = DefautShellStandard(livre.chemin(), livre.base.parametres().motDePasse,
                                               1, "Gratin dauphinois");
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    // The source is left as it was.
    QCOMPARE(ContenuFichier(sauvegarde), octets);
}

void TestCopieBase::sauvegardeAncienneConvertie()
{
    // A backup made by an earlier build (schema version 0) is restored as the book is
    // opened: converted, and then readable by the stock shell.
    Livre livre;
    const QString source = livre.ailleurs.filePath("ancienne.mdb");
    QVERIFY(QFile::copy(MIJOTINE_LIVRE_VERSION0, source));
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray octets = ContenuFichier(source);
    const auto issue = RestaurerFichierBase(source);
    QVERIFY2(issue.ok(), issue.ok() ? "" : qPrintable(issue.erreur().message));
    QCOMPARE(*issue, IssueRestauration::Remplacee);
    QCOMPARE(ContenuFichier(source), octets);
    QCOMPARE(fichiers(livre.base.dossier()), QStringList{"db.mdb"});
    QCOMPARE(titres(livre.base.parametres()).size(), 9);
    const QString defaut = DefautShellStandard(livre.chemin(), livre.base.parametres().motDePasse,
                                               9, "VALUES(1,'Tarte aux pommes'");
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
}

void TestCopieBase::cleDeriveeSeulementSiLeSelChange_data()
{
    QTest::addColumn<bool>("autreLivre");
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
    titres(livre.base.parametres());
    const int avant = NombreDerivations();
    QVERIFY(RestaurerFichierBase(source).ok());
    // The check derived the restored file's key; the book's openings reuse it.
    for (int i = 0; i < 3; ++i)
        titres(livre.base.parametres());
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
        source = livre.ailleurs.filePath("lien.mdb");
        QVERIFY(QFile::link(livre.chemin(), source));
    }
    const QByteArray avant = ContenuFichier(livre.chemin());
    const auto issue = RestaurerFichierBase(source);
    QVERIFY(issue.ok());
    QCOMPARE(*issue, IssueRestauration::MemeFichier);
    QCOMPARE(ContenuFichier(livre.chemin()), avant);
    QCOMPARE(fichiers(livre.base.dossier()), QStringList{"db.mdb"});
}

QTEST_GUILESS_MAIN(TestCopieBase)
#include "tst_copie_base.moc"
