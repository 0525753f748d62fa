// The recipe writer of both creation windows, without a window: validation, numbers,
// find-or-create of lookup values, codes, lines, the one transaction and the picture.
#include "BaseTemporaire.h"
#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"
#include "base/Libelles.h"
#include "base/Texte.h"
#include "creation/EcritureRecette.h"
#include "creation/NomFichierPhoto.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTest>

using namespace creation;

// Both enums are columns in the data tables, and addColumn and QFETCH need them known as
// metatypes.
Q_DECLARE_METATYPE(creation::Variante)
Q_DECLARE_METATYPE(creation::ChampRefuse)

namespace {

// The table name is joined to the SQL as it stands, so callers must pass a plain table name.
qint64 compter(const BaseTemporaire &base, const QString &table)
{
    return lignesDe(base, QStringLiteral("SELECT count(*) FROM ") + table).at(0).at(0).toLongLong();
}

// Every row of every table, to show that a failed run left the book as it was.
QString contenu(const BaseTemporaire &base)
{
    // Each table starts with its name and ends with a newline, so a row that moved from one table
    // to another would still change the text. Two results are comparable only within the same
    // book, since the rows come without a fixed order.
    QString tout;
    for (const char *t : {"Cocktails", "Ingre", "Categorie", "DureeReal", "Verre", "Realisation",
                          "VIN", "Quantite", "Mesure", "Ingredient"}) {
        tout += QLatin1String(t) + QLatin1Char(':');
        for (const QVariantList &l :
             lignesDe(base, QStringLiteral("SELECT * FROM ") + QLatin1String(t)))
            for (const QVariant &v : l)
                tout += v.toString() + QLatin1Char('|');
        tout += QLatin1Char('\n');
    }
    return tout;
}

// Title and cooking time are the two fields a recipe is refused without. Everything else stays
// empty, so a test adds only what it is about.
RecetteSaisie saisieMinimale(const QString &titre = QStringLiteral("Gratin"))
{
    RecetteSaisie s;
    s.titre = titre;
    s.dureeCuisson = QStringLiteral("30 minutes");
    return s;
}

QStringList fichiersSous(const QString &dossier)
{
    QStringList fichiers;
    // Hidden files and subfolders are included so that a temporary file left behind, or a picture
    // written in the wrong folder, shows up in the comparison.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers.append(QDir(dossier).relativeFilePath(it.next()));
    // The order in which a folder is read is not fixed, and the tests compare whole lists.
    fichiers.sort();
    return fichiers;
}

// A stored picture is a JPEG: its colours come back close, not exact.
bool proche(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

QImage image(QColor couleur)
{
    // A new QImage of a given size holds undefined pixels until it is filled. 40 by 30 leaves room
    // for the pixel (5, 5) that the tests read back.
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(couleur);
    return i;
}

} // namespace

// Each test that writes makes its own BaseTemporaire and its own picture folder, so no test sees
// the rows or files of another. CreerRecette is not handed the book: the BaseTemporaire must be
// alive before the call and until the last check.
class TstEcritureRecette : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all the tests, some of which read the cost and difficulty labels or the
    // placeholder from base.
    void initTestCase() { base::InitLibelles(); }

    // QtTest pairs the two by name: refus() runs once for each row that refus_data() adds, with a
    // fresh book each time.
    void refus_data();
    void refus();
    void creationDansUnLivreVide();
    void valeursRetrouveesSansEgardALaCasse();
    void ingredientNouveauDeuxFois();
    void motsEnCodes_data();
    void motsEnCodes();
    void titreStocke_data();
    void titreStocke();
    void variantes();
    void lignesLaisseesParUneRecetteSupprimee();
    void echecAuMilieu_data();
    void echecAuMilieu();
    void nomsDePhoto_data();
    void nomsDePhoto();
    void photosDeTitresVoisins_data();
    void photosDeTitresVoisins();
    void photoRemplaceeEtSansPhoto();
};

void TstEcritureRecette::refus_data()
{
    QTest::addColumn<Variante>("variante");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<ChampRefuse>("champ");
    QTest::addColumn<QString>("message");

    const QString t = MessageTitreManquant;
    const QString d = MessageDureeManquante;
    QTest::newRow("titre vide") << Variante::Manuelle << ""
                                << "1 heure" << ChampRefuse::Titre << t;
    // Both fields are missing here, and only the title is reported: it is checked before the
    // cooking time.
    QTest::newRow("titre de blancs, durée vide") << Variante::Manuelle << "   "
                                                 << "" << ChampRefuse::Titre << t;
    // Quotes are removed before the check, which leaves a single blank and so no title.
    QTest::newRow("titre de guillemets seuls") << Variante::Manuelle << "\" \""
                                               << "1 heure" << ChampRefuse::Titre << t;
    // The web variant turns both kinds of slash into blanks, so nothing is left of this title. The
    // manual variant keeps slashes in titles, which is why the row is for the web only.
    QTest::newRow("web: titre de barres seules") << Variante::Web << "/ \\"
                                                 << "1 heure" << ChampRefuse::Titre << t;
    QTest::newRow("durée vide") << Variante::Manuelle << "Gratin"
                                << "" << ChampRefuse::DureeCuisson << d;
    QTest::newRow("durée de blancs") << Variante::Web << "Gratin"
                                     << "  " << ChampRefuse::DureeCuisson << d;
}

void TstEcritureRecette::refus()
{
    QFETCH(Variante, variante);
    QFETCH(QString, titre);
    QFETCH(QString, duree);
    QFETCH(ChampRefuse, champ);
    QFETCH(QString, message);
    BaseTemporaire base;
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale(titre);
    s.dureeCuisson = duree;
    // The dish type, the line and the picture are all valid, so a refusal that came after the
    // first write would leave a row or a file for the checks below to find.
    s.typePlat = QStringLiteral("Plat");
    s.lignes = {{QStringLiteral("1"), {}, QStringLiteral("oeuf")}};
    s.image = image(Qt::red);

    const ResultatCreation r = CreerRecette(s, variante, photos.path());
    QCOMPARE(r.issue, Issue::Refusee);
    QCOMPARE(r.champ, champ);
    QCOMPARE(r.message, message);
    // A refusal hands the title back as typed, with its blanks, quotes and slashes.
    QCOMPARE(r.titre, titre);
    for (const char *table : {"Cocktails", "Ingre", "Realisation", "Quantite", "Ingredient"})
        QCOMPARE(compter(base, QLatin1String(table)), 0);
    QVERIFY(fichiersSous(photos.path()).isEmpty());
}

void TstEcritureRecette::creationDansUnLivreVide()
{
    BaseTemporaire base;
    QTemporaryDir photos;
    RecetteSaisie s;
    s.titre = QStringLiteral("Le poulet");
    s.dureeCuisson = QStringLiteral("1 heure");
    s.dureeRealisation = QStringLiteral("20 minutes");
    s.nombrePersonnes = QStringLiteral("4 personnes");
    s.typePlat = QStringLiteral("Plat principal");
    // The blanks around the word must not matter: it is expected to give code 2 below, as "Très
    // Difficile" gives 5.
    s.cout = QStringLiteral(" moyen ");
    s.difficulte = QStringLiteral("Très Difficile");
    s.conseilVin = QStringLiteral("Vin d'Alsace");
    s.preparation = QStringLiteral("<p>Dorer.</p>");
    s.complements = QStringLiteral("<p>Servir.</p>");
    // Eleven rows with only 0, 2, 4 and 6 filled: the gaps must neither stop the writer nor
    // produce lines.
    s.lignes.resize(11);
    s.lignes[0] = {QStringLiteral("1"), QStringLiteral("kg"), QStringLiteral("poulet")};
    s.lignes[2] = {QStringLiteral("2"), QString(), QStringLiteral("oignons")};
    s.lignes[4] = {QString(), QString(), QStringLiteral("sel")};
    s.lignes[6] = {QStringLiteral(" "), QString(), QString()};

    const ResultatCreation r = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r.issue, Issue::Creee);
    QCOMPARE(r.numero, 1);
    // No picture was given, yet the recipe already names the file its title would have.
    QCOMPARE(r.photo, QStringLiteral("Le poulet.jpg"));
    QCOMPARE(r.titre, QStringLiteral("Le poulet"));

    const QList<QVariantList> recettes = lignesDe(base, QStringLiteral("SELECT * FROM Cocktails"));
    QCOMPARE(recettes.size(), 1);
    const QVariantList &c = recettes.at(0);
    QCOMPARE(c.at(0).toLongLong(), 1);
    // Only the stored title has its article moved to the end. The title in the result and the
    // picture name keep the typed order.
    QCOMPARE(c.at(1).toString(), QStringLiteral("poulet (Le)"));
    QCOMPARE(c.at(2).toLongLong(), 1); // each first entry of its table gets the key 1
    QCOMPARE(c.at(3).toLongLong(), 1);
    QCOMPARE(c.at(4).toString(), QStringLiteral("Le poulet.jpg"));
    QCOMPARE(c.at(5).toLongLong(), 1);
    QCOMPARE(c.at(6).toString(), QStringLiteral("<p>Dorer.</p>"));
    QCOMPARE(c.at(7).toString(), QStringLiteral("<p>Servir.</p>"));
    QCOMPARE(c.at(8).toLongLong(), 2);
    QCOMPARE(c.at(9).toLongLong(), 5);
    QCOMPARE(c.at(10).toLongLong(), 1);
    QCOMPARE(c.at(11).toLongLong(), 1);
    QCOMPARE(lignesDe(base, QStringLiteral("SELECT VIN FROM VIN")).at(0).at(0).toString(),
             QStringLiteral("Vin d'Alsace"));
    // The entry added for "4 personnes" fills only its label and leaves this column NULL.
    QCOMPARE(lignesDe(base, QStringLiteral("SELECT Complement1 FROM Verre")).at(0).at(0),
             QVariant());

    // Lines in insertion order, from the last filled row to the first; the row whose
    // quantity is one blank is written; empty rows give nothing.
    const QList<QVariantList> lignes =
        lignesDe(base, QStringLiteral("SELECT q.Quantite, m.Mesure, g.Ingredient FROM Ingre i "
                                      "LEFT JOIN Quantite q ON q.NQuantite = i.NQuantite "
                                      "LEFT JOIN Mesure m ON m.NMesure = i.NMesure "
                                      "LEFT JOIN Ingredient g ON g.NIngredient = i.NIngre "
                                      "WHERE i.Numero = 1 ORDER BY i.ordre DESC"));
    // Rows are written from 6 up to 0, so descending insertion order gives them back as typed:
    // poulet first, the blank quantity last. An empty QVariant stands for a value with no lookup
    // entry.
    const QList<QVariantList> attendues = {
        {QStringLiteral("1"), QStringLiteral("kg"), QStringLiteral("poulet")},
        {QStringLiteral("2"), QVariant(), QStringLiteral("oignons")},
        {QVariant(), QVariant(), QStringLiteral("sel")},
        {QStringLiteral(" "), QVariant(), QVariant()},
    };
    // The sizes are compared first so that the indexes in the loop stay in range.
    QCOMPARE(lignes.size(), attendues.size());
    // Comparing as text makes the NULL of a missing join equal to the empty QVariant expected.
    for (int i = 0; i < lignes.size(); ++i)
        for (int k = 0; k < 3; ++k)
            QCOMPARE(lignes.at(i).at(k).toString(), attendues.at(i).at(k).toString());
    // This is the "sel" line: a missing quantity or measure is stored as 0, not NULL. Its
    // ingredient has key 1 because row 6 has no ingredient, so "sel" is the first one added.
    QCOMPARE(lignesDe(base, QStringLiteral("SELECT count(*) FROM Ingre WHERE NQuantite = 0 AND "
                                           "NMesure = 0 AND NIngre = 1"))
                 .at(0)
                 .at(0)
                 .toInt(),
             1);
    // The lists follow the order of writing, from the last row to the first: " " from row 6,
    // nothing from row 4, then "2" and "1".
    QCOMPARE(r.nouvellesQuantites,
             (QStringList{QStringLiteral(" "), QStringLiteral("2"), QStringLiteral("1")}));
    QCOMPARE(r.nouvellesMesures, QStringList{QStringLiteral("kg")});
    QCOMPARE(r.nouveauxIngredients, (QStringList{QStringLiteral("sel"), QStringLiteral("oignons"),
                                                 QStringLiteral("poulet")}));
}

void TstEcritureRecette::valeursRetrouveesSansEgardALaCasse()
{
    BaseTemporaire base;
    // The keys 4, 7 and 5 are unlike those a new entry would get in an empty table, so finding
    // them in the recipe proves that the existing entries were used. Recipe 41 makes the next
    // number 42.
    base.executer(QStringLiteral("INSERT INTO Categorie VALUES (4, '30 minutes');"
                                 "INSERT INTO VIN VALUES (7, 'Vin d''Alsace');"
                                 "INSERT INTO Ingredient VALUES (0, ' '), (5, 'Crème');"
                                 "INSERT INTO Cocktails (Numero, Recette) VALUES (41, 'x');"));
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale();
    s.dureeCuisson = QStringLiteral("30 MINUTES");
    s.conseilVin = QStringLiteral("VIN D'ALSACE");
    s.nombrePersonnes = base::Pointilles();
    // È must match è, so the comparison has to fold accented letters too and not only A to Z.
    s.lignes = {{QString(), QString(), QStringLiteral("CRÈME")}};
    const ResultatCreation r1 = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r1.issue, Issue::Creee);
    QCOMPARE(r1.numero, 42);
    QVERIFY(r1.nouveauxIngredients.isEmpty());

    // The second recipe repeats the same values, to show that the blank entry added by the first
    // is found again.
    s.nombrePersonnes = base::Pointilles();
    const ResultatCreation r2 = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r2.numero, 43);
    QCOMPARE(compter(base, QStringLiteral("Categorie")), 1);
    QCOMPARE(compter(base, QStringLiteral("VIN")), 1);
    // The two entries are the blank one and "Crème", both there from the start.
    QCOMPARE(compter(base, QStringLiteral("Ingredient")), 2);
    // The placeholder links to the blank entry, added once, never a label of dots.
    QCOMPARE(lignesDe(base, QStringLiteral("SELECT NVerre, Verre FROM Verre")),
             (QList<QVariantList>{{qlonglong(1), QStringLiteral(" ")}}));
    // DISTINCT reduces recipes 42 and 43 to one row only if both hold the same three keys, so this
    // single row checks both.
    QCOMPARE(lignesDe(base, QStringLiteral("SELECT DISTINCT NCategorie, Teneur, Nverre FROM "
                                           "Cocktails WHERE Numero > 41")),
             (QList<QVariantList>{{qlonglong(4), qlonglong(7), qlonglong(1)}}));
    QCOMPARE(lignesDe(base, QStringLiteral("SELECT DISTINCT NIngre FROM Ingre")),
             (QList<QVariantList>{{qlonglong(5)}}));
}

void TstEcritureRecette::ingredientNouveauDeuxFois()
{
    BaseTemporaire base;
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale();
    // The second line must find the entry that the first has just added, before the transaction is
    // committed. Otherwise "beurre" would be added and reported twice. The lines themselves are
    // not merged: both are kept.
    s.lignes = {{QStringLiteral("1"), QString(), QStringLiteral("beurre")},
                {QStringLiteral("2"), QString(), QStringLiteral("beurre")}};
    const ResultatCreation r = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r.nouveauxIngredients, QStringList{QStringLiteral("beurre")});
    QCOMPARE(compter(base, QStringLiteral("Ingredient")), 1);
    QCOMPARE(compter(base, QStringLiteral("Ingre")), 2);
}

void TstEcritureRecette::motsEnCodes_data()
{
    QTest::addColumn<bool>("cout");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<int>("code");
    QTest::newRow("coût moyen entre blancs") << true << " moyen " << 2;
    // A word outside the list is no error: like an empty one, it gives 0.
    QTest::newRow("coût inconnu") << true << "Pas cher" << 0;
    QTest::newRow("coût vide") << true << "" << 0;
    // Case is ignored for accented letters as well.
    QTest::newRow("coût très cher") << true << "TRÈS CHER" << 4;
    QTest::newRow("difficulté très difficile") << false << "Très Difficile" << 5;
    QTest::newRow("difficulté sans commentaire") << false << "sans commentaire" << 0;
}

void TstEcritureRecette::motsEnCodes()
{
    QFETCH(bool, cout);
    QFETCH(QString, mot);
    QFETCH(int, code);
    // The same word list function serves both fields; only the labels passed to it differ.
    QCOMPARE(CodeDuMot(mot, cout ? base::LibellesCout() : base::LibellesDifficulte()), code);
}

void TstEcritureRecette::titreStocke_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("Le poulet") << "Le poulet"
                               << "poulet (Le)";
    // Any case of the article is accepted and it comes back as "Le". The blanks after it and at
    // the end of the title go: "LE  poulet " gives "poulet (Le)".
    QTest::newRow("LE, deux blancs, blanc final") << "LE  poulet "
                                                  << "poulet (Le)";
    QTest::newRow("le en minuscules") << "le gratin"
                                      << "gratin (Le)";
    // The article counts only when a blank follows it.
    QTest::newRow("Lequel") << "Lequel"
                            << "Lequel";
    // "La" and "L'" stay in front: only "Le" is moved.
    QTest::newRow("La") << "La tarte"
                        << "La tarte";
    QTest::newRow("L'") << "L'omelette"
                        << "L'omelette";
    // A leading blank hides the article, and the title is then stored untouched, its outer blanks
    // included.
    QTest::newRow("blanc en tête, sans rognage") << " Le poulet "
                                                 << " Le poulet ";
}

void TstEcritureRecette::titreStocke()
{
    QFETCH(QString, titre);
    QFETCH(QString, stocke);
    QCOMPARE(TitreStocke(titre), stocke);
}

void TstEcritureRecette::variantes()
{
    BaseTemporaire base;
    QTemporaryDir photos;
    // One title holds quotes, a slash and a line break tag, so the two variants can be compared on
    // the same input. Both drop the quotes. The web turns the slash into a blank and the manual
    // variant keeps it.
    RecetteSaisie s = saisieMinimale(QStringLiteral("Tarte \"1/2\" sel<BR>"));
    s.dureeRealisation = QStringLiteral("<B>20 min</B>");
    s.conseilVin = QStringLiteral("Vin d'Alsace");

    const ResultatCreation web = CreerRecette(s, Variante::Web, photos.path());
    // The title in the result loses its <BR>, while the Cocktails row checked below keeps it.
    QCOMPARE(web.titre, QStringLiteral("Tarte 1 2 sel"));
    QCOMPARE(web.photo, QStringLiteral("Tarte 1 2 sel.jpg"));
    QCOMPARE(web.dureeRealisation, QStringLiteral("<B>20 min</B>"));

    const ResultatCreation manuelle = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(manuelle.titre, QStringLiteral("Tarte 1/2 sel"));
    // The slash cannot stay in a file name, so it becomes a blank and a suffix is added. Without
    // the suffix this recipe would share "Tarte 1 2 sel.jpg" with the web one, whose title had no
    // slash left by then.
    QCOMPARE(manuelle.photo, QStringLiteral("Tarte 1 2 sel 4348f159.jpg"));
    // The manual variant replaces each tag by a blank, hence the blanks on both sides. The web
    // variant leaves this field as it is.
    QCOMPARE(manuelle.dureeRealisation, QStringLiteral(" 20 min "));

    QCOMPARE(
        lignesDe(base, QStringLiteral("SELECT Recette, Photo FROM Cocktails ORDER BY Numero")),
        (QList<QVariantList>{
            {QStringLiteral("Tarte 1 2 sel<BR>"), QStringLiteral("Tarte 1 2 sel.jpg")},
            {QStringLiteral("Tarte 1/2 sel<BR>"), QStringLiteral("Tarte 1 2 sel 4348f159.jpg")}}));
    // The web variant drops the apostrophe. The two texts then differ, so the second recipe finds
    // no match and adds its own entry.
    QCOMPARE(
        lignesDe(base, QStringLiteral("SELECT VIN FROM VIN ORDER BY NVIN")),
        (QList<QVariantList>{{QStringLiteral("Vin dAlsace")}, {QStringLiteral("Vin d'Alsace")}}));
    QCOMPARE(
        lignesDe(base, QStringLiteral("SELECT DureeReal FROM DureeReal ORDER BY NDureeReal")),
        (QList<QVariantList>{{QStringLiteral("<B>20 min</B>")}, {QStringLiteral(" 20 min ")}}));
}

void TstEcritureRecette::lignesLaisseesParUneRecetteSupprimee()
{
    // Recipe 5 was deleted and its lines stayed: the next recipe takes number 5.
    BaseTemporaire base;
    // The highest recipe is 4, so the new one takes number 5, which two old lines still carry. The
    // line of recipe 4 must survive.
    base.executer(QStringLiteral("INSERT INTO Cocktails (Numero, Recette) VALUES (4, 'x');"
                                 "INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES "
                                 "(5, 9, 9, 9), (5, 8, 8, 8), (4, 1, 1, 1);"));
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale();
    s.lignes = {{QString(), QString(), QStringLiteral("farine")}};
    const ResultatCreation r = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r.numero, 5);
    // Had the old lines stayed, the new recipe would show their ingredients as its own. The one
    // row left is "farine", with 0 for the absent quantity and measure.
    QCOMPARE(lignesDe(base, QStringLiteral(
                                "SELECT NQuantite, NMesure, NIngre FROM Ingre WHERE Numero = 5")),
             (QList<QVariantList>{{qlonglong(0), qlonglong(0), qlonglong(1)}}));
    // One line of recipe 4 and one of recipe 5: the clean-up touched only the reused number.
    QCOMPARE(compter(base, QStringLiteral("Ingre")), 2);
}

void TstEcritureRecette::echecAuMilieu_data()
{
    QTest::addColumn<QString>("table");
    // Refused after the lookup entries were added, then after the recipe row.
    QTest::newRow("ligne de recette refusée") << "Cocktails";
    QTest::newRow("ligne d'ingrédient refusée") << "Ingre";
}

void TstEcritureRecette::echecAuMilieu()
{
    QFETCH(QString, table);
    BaseTemporaire base;
    // The trigger comes last in the script: created earlier, it would refuse the setup's own
    // insert into Cocktails. From then on every insert into the chosen table aborts.
    base.executer(QStringLiteral("INSERT INTO Categorie VALUES (1, 'Longue');"
                                 "INSERT INTO Cocktails (Numero, Recette) VALUES (1, 'x');"
                                 "CREATE TRIGGER refus BEFORE INSERT ON %1 "
                                 "BEGIN SELECT RAISE(ABORT, 'refus'); END;")
                      .arg(table));
    // The snapshot is taken after the setup, so it holds exactly what the failed run must leave.
    const QString avant = contenu(base);
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale();
    // "Nouvelle" is not in Categorie, so a lookup entry is added before the refusal, and the
    // rollback has something to undo.
    s.dureeCuisson = QStringLiteral("Nouvelle");
    s.typePlat = QStringLiteral("Plat");
    s.lignes = {{QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("sucre")}};
    s.image = image(Qt::blue);

    const ResultatCreation r = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r.issue, Issue::Echouee);
    // Only the start is fixed; what follows may depend on the error.
    QVERIFY2(r.message.startsWith(QStringLiteral("La recette n'a pas été créée.")),
             qPrintable(r.message));
    // "sucre" must not be reported as new, since its entry was rolled back with the rest.
    QVERIFY(r.nouveauxIngredients.isEmpty());
    // An equal snapshot covers the lookup tables too, not just the recipe and its lines.
    QCOMPARE(contenu(base), avant);
    QVERIFY(fichiersSous(photos.path()).isEmpty());
}

void TstEcritureRecette::nomsDePhoto_data()
{
    QTest::addColumn<Variante>("variante");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("fichier");
    // Slashes become blanks, then leading dots and blanks are dropped: "../../x" becomes ".. ..
    // x", then "x". Because the name no longer says all that the title did, eight hexadecimal
    // digits are added to tell it from the plain title "x".
    QTest::newRow("remontée de dossiers") << Variante::Manuelle << "../../x"
                                          << "x 9bdbf20b.jpg";
    // Nothing is left once the dots are dropped, so "photo" takes the place of the name.
    QTest::newRow("deux points seuls") << Variante::Manuelle << ".."
                                       << "photo 9d891e73.jpg";
    QTest::newRow("point seul entre blancs") << Variante::Web << " . "
                                             << "photo 3a52ce78.jpg";
    QTest::newRow("chemin absolu") << Variante::Manuelle << "/etc/passwd"
                                   << "etc passwd b5cc3f67.jpg";
    // Dots are dropped only at the start. Between blanks they are harmless and stay.
    QTest::newRow("barre inverse") << Variante::Manuelle << "a\\..\\b"
                                   << "a .. b e08c1cfd.jpg";
    // Removing quotes adds no suffix, and neither does removing the <BR> further down.
    QTest::newRow("guillemets") << Variante::Manuelle << "\"Tarte\" fine"
                                << "Tarte fine.jpg";
    // The tab and the newline each become a blank, which counts as a change and brings the suffix.
    QTest::newRow("caractères de contrôle") << Variante::Manuelle << "Pot\tau\nfeu"
                                            << "Pot au feu d1eb337d.jpg";
    QTest::newRow("deux-points et point d'interrogation") << Variante::Manuelle << "Quoi : ?"
                                                          << "Quoi : ?.jpg";
    QTest::newRow("saut de ligne HTML") << Variante::Manuelle << "Gratin<BR>"
                                        << "Gratin.jpg";
    QTest::newRow("fichier caché") << Variante::Manuelle << ".cache"
                                   << "cache f5cdc887.jpg";
    // The length is counted in bytes of UTF-8, not in letters: 95 é take 190 bytes, and the blank
    // with its eight digits brings the name to 199 before ".jpg".
    QTest::newRow("titre très long") << Variante::Manuelle << QString(300, QChar(0xE9))
                                     << QString(95, QChar(0xE9)) + QStringLiteral(" b99897d5.jpg");
}

void TstEcritureRecette::nomsDePhoto()
{
    QFETCH(Variante, variante);
    QFETCH(QString, titre);
    QFETCH(QString, fichier);
    BaseTemporaire base;
    QTemporaryDir racine;
    // The picture folder lies two levels below the temporary root, so a title such as "../../x"
    // used as it stands would write into that root, where the listing below would find it.
    const QString photos = racine.filePath(QStringLiteral("programme/photos"));
    QVERIFY(QDir().mkpath(photos));
    RecetteSaisie s = saisieMinimale(titre);
    s.image = image(Qt::green);

    const ResultatCreation r = CreerRecette(s, variante, photos);
    QCOMPARE(r.issue, Issue::Creee);
    QCOMPARE(r.photo, fichier);
    // Listing from the root proves two things at once: the picture is in its folder under the
    // expected name, and there is no other file anywhere.
    QCOMPARE(fichiersSous(racine.path()),
             QStringList{QStringLiteral("programme/photos/") + fichier});
    // Reading the file back shows that it holds the picture given and is not just an empty file.
    QVERIFY(proche(QImage(photos + QLatin1Char('/') + fichier).pixelColor(5, 5), Qt::green));
}

void TstEcritureRecette::photosDeTitresVoisins_data()
{
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("partage");
    const QString debut(250, QLatin1Char('A'));
    // The titles differ only in their 251st character, which the cut removes. Only the suffix,
    // which depends on the whole title, keeps the files apart.
    QTest::newRow("longs titres au même début") << debut + "1" << debut + "2" << false;
    QTest::newRow("même long titre") << debut + "1" << debut + "1" << true;
    // The first title becomes "Tarte 1 2" plus a suffix, the second is "Tarte 1 2" without one.
    QTest::newRow("barre contre blanc") << "Tarte 1/2"
                                        << "Tarte 1 2" << false;
    QTest::newRow("point initial contre sans") << ".x"
                                               << "x" << false;
    // Both titles fall back to "photo", so here again the suffix alone separates them.
    QTest::newRow("point contre deux points") << "."
                                              << ".." << false;
    // Outer blanks do not make another title: both recipes use "Gratin.jpg".
    QTest::newRow("même titre entre blancs") << " Gratin "
                                             << "Gratin" << true;
}

void TstEcritureRecette::photosDeTitresVoisins()
{
    // Two long titles cut to the same name shared one file: the second picture replaced
    // the first recipe's.
    QFETCH(QString, premier);
    QFETCH(QString, second);
    QFETCH(bool, partage);
    BaseTemporaire base;
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale(premier);
    s.image = image(Qt::red);
    // The red picture is written before the blue one, so the colour found later tells which recipe
    // wrote a file last.
    const ResultatCreation un = CreerRecette(s, Variante::Manuelle, photos.path());
    s = saisieMinimale(second);
    s.image = image(Qt::blue);
    const ResultatCreation deux = CreerRecette(s, Variante::Manuelle, photos.path());

    QCOMPARE(un.photo == deux.photo, partage);
    for (const QString &nom : {un.photo, deux.photo}) {
        QVERIFY2(!nom.startsWith(QLatin1Char('.')), qPrintable(nom));
        // OctetsMaximum limits the name without its extension; the 4 is for ".jpg".
        QVERIFY2(nom.toUtf8().size() <= OctetsMaximum + 4, qPrintable(nom));
    }
    // With a shared name the second picture has replaced the first, so even the first recipe shows
    // blue. Otherwise its own red must still be there.
    QVERIFY(
        proche(QImage(photos.filePath(un.photo)).pixelColor(5, 5), partage ? Qt::blue : Qt::red));
    QVERIFY(proche(QImage(photos.filePath(deux.photo)).pixelColor(5, 5), Qt::blue));
}

void TstEcritureRecette::photoRemplaceeEtSansPhoto()
{
    BaseTemporaire base;
    QTemporaryDir photos;
    RecetteSaisie s = saisieMinimale(QStringLiteral(" Gratin "));
    s.image = image(Qt::red);
    // The same title twice is no reason for a refusal: the second call creates another recipe and
    // overwrites the picture.
    QCOMPARE(CreerRecette(s, Variante::Manuelle, photos.path()).issue, Issue::Creee);
    s.image = image(Qt::blue);
    QCOMPARE(CreerRecette(s, Variante::Manuelle, photos.path()).issue, Issue::Creee);
    const QString chemin = photos.filePath(QStringLiteral("Gratin.jpg"));
    QVERIFY(proche(QImage(chemin).pixelColor(5, 5), Qt::blue));

    // Without a picture nothing is written, and the recipe still names the title's file.
    s.image = QImage();
    // This third recipe names a file it did not write, so it shows the blue picture of the one
    // before.
    const ResultatCreation r = CreerRecette(s, Variante::Manuelle, photos.path());
    QCOMPARE(r.photo, QStringLiteral("Gratin.jpg"));
    QVERIFY(proche(QImage(chemin).pixelColor(5, 5), Qt::blue));
    // Replacing the picture must leave neither a second copy nor a temporary file.
    QCOMPARE(fichiersSous(photos.path()), QStringList{QStringLiteral("Gratin.jpg")});
}

QTEST_GUILESS_MAIN(TstEcritureRecette)
#include "tst_ecriture_recette.moc"
