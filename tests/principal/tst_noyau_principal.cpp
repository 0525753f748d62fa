/*
 * Checks the functions that read a recipe book and prepare its texts for display: list keys, the
 * top and bottom lists, ingredient lines, recipe values and picture paths. A test that needs a
 * book builds its own LivreTest first, so it can insert rows or remove the file without touching
 * the next case. Where a test has several cases, a _data function feeds them as rows to the test
 * of the same name. The labels are set up before those rows are built, since some expected values
 * are read from them.
 */
#include "LivreTest.h"
#include "base/DossierProgramme.h"
#include "base/Libelles.h"
#include "base/Texte.h"
#include "principal/LectureRecette.h"
#include "principal/RemplissageListes.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <limits>

using namespace principal;
using namespace base;

namespace {

QStringList textes(const QList<EntreeAffichee> &entrees)
{
    QStringList t;
    for (const auto &e : entrees)
        t << e.texte;
    return t;
}

} // namespace

class TestNoyauPrincipal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the _data functions, so LibellesDifficulte() and Pointilles() are
    // first called there once InitLibelles() has run.
    void initTestCase() { InitLibelles(); }
    void clesDesEntrees_data();
    void clesDesEntrees();
    void listeHaute_data();
    void listeHaute();
    void progressionSuitLesLignes();
    void listeEnParties_data();
    void listeEnParties();
    void recettesLiees_data();
    void recettesLiees();
    void baseAbsenteEstUneErreur();
    void ingredients();
    void recetteSansLigne();
    void valeursRecette_data();
    void valeursRecette();
    void recetteAbsente();
    void cheminPhoto_data();
    void cheminPhoto();
};

// A key is N, a blank, a place for the sign, then the digits. The sign place holds a blank for
// zero and above and a minus below: 12 gives "N  12" with two blanks, -3 gives "N -3" with one.
void TestNoyauPrincipal::clesDesEntrees_data()
{
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("cle");
    QTest::newRow("zéro") << qint64(0) << "N  0";
    QTest::newRow("douze") << qint64(12) << "N  12";
    QTest::newRow("négatif") << qint64(-3) << "N -3";
    QTest::newRow("plus grand") << std::numeric_limits<qint64>::max() << "N  9223372036854775807";
    QTest::newRow("plus petit") << std::numeric_limits<qint64>::min() << "N -9223372036854775808";
}

void TestNoyauPrincipal::clesDesEntrees()
{
    QFETCH(qint64, numero);
    QFETCH(QString, cle);
    QCOMPARE(CleListe(numero), cle);
    // The way back must return the same number at both ends of the range. The digits of the
    // smallest value, read without their minus, would not fit in a qint64.
    QCOMPARE(NumeroDeCle(cle), std::optional<qint64>(numero));
}

void TestNoyauPrincipal::listeHaute_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QString>("compte");
    QTest::addColumn<int>("icone");
    // Case and accents do not split the order. By character code "abricots rôtis" would follow
    // "Tarte fine" and "Écrevisses à la nage" would come last.
    QTest::newRow("0 recettes, ordre français")
        << 0
        << QStringList{"abricots rôtis", "Écrevisses à la nage", "Poulet basquaise", "Tarte fine"}
        << " 4 Recette(s) ..." << 1;
    // Labels keep their blanks here, and a leading blank sorts before a digit. A label made of
    // blanks is still listed and counted.
    QTest::newRow("1 cuissons") << 1 << QStringList{"   ", " 2 heures ", "1 heure", "30 minutes"}
                                << " 4 Durée(s)  de Cuisson ..." << 2;
    // Costs and difficulties come from fixed words in the order of their codes, so "Sans
    // Commentaire" stays ahead of "Cher", and the count caption is empty.
    QTest::newRow("3 coûts, ordre des codes")
        << 3 << QStringList{"Sans Commentaire", "Peu Cher", "Moyen", "Cher", "Très Cher"} << ""
        << 4;
    QTest::newRow("4 difficultés") << 4 << LibellesDifficulte() << "" << 5;
    QTest::newRow("5 types de plats, compte seul")
        << 5 << QStringList{"Dessert", "Entrée", "Plat principal"} << " 3" << 6;
    // Five entries against a count of 6: the sub-heading is counted but not listed.
    QTest::newRow("6 ingrédients sans sous-titre")
        << 6 << QStringList{"  tomate ", "abricot", "beurre", "Écrevisse", "poulet"}
        << " 6 Ingrédient(s) ..." << 7; // the blank entry of key 0 is storage, not an entry
}

void TestNoyauPrincipal::listeHaute()
{
    QFETCH(int, mode);
    QFETCH(QStringList, attendus);
    QFETCH(QString, compte);
    QFETCH(int, icone);
    LivreTest livre;
    const auto contenu = LireListeHaute(ModeListe(mode));
    QVERIFY(contenu.ok());
    QCOMPARE(textes(contenu->entrees), attendus);
    QCOMPARE(contenu->compte, compte);
    for (const auto &e : contenu->entrees)
        QCOMPARE(e.icone, icone);
    // The two blanks after N mean a number of zero or more. Taking the first entry is possible
    // because no row expects an empty list.
    QVERIFY(contenu->entrees.first().cle.startsWith("N  "));
}

void TestNoyauPrincipal::progressionSuitLesLignes()
{
    LivreTest livre;
    QList<int> etapes;
    // The callback receives a percentage for each row read, not for each entry listed, so the
    // sub-heading also makes a step and the last step is 100.
    QVERIFY(LireListeHaute(ModeListe::TrisIngredient, [&](int p) { etapes << p; }).ok());
    QCOMPARE(etapes.size(), 6); // every row but the blank entry of key 0
    QCOMPARE(etapes.last(), 100);
}

void TestNoyauPrincipal::listeEnParties_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("partie");
    // Parts of 1 cut the list after every row, while 50 is more than any of these lists holds and
    // reads it in one go. Mode 3 has no table behind it and must still work in parts.
    for (int mode : {0, 1, 3, 6}) {
        for (int partie : {1, 2, 3, 50})
            QTest::addRow("mode %d, parties de %d", mode, partie) << mode << partie;
    }
}

void TestNoyauPrincipal::listeEnParties()
{
    // Read in parts, a list is the list read whole: same entries in the same order, same
    // count, also where a part ends inside a run of equal sort keys.
    QFETCH(int, mode);
    QFETCH(int, partie);
    LivreTest livre;
    // The new recipes repeat "Tarte fine" in other cases and once with another accent, so the
    // position handed from part to part must also tell equal titles apart. Recipe 6 and category 6
    // have no label.
    livre.executer(QStringLiteral(
        "INSERT INTO Cocktails (Numero, Recette) VALUES (5, 'tarte FINE'), (6, NULL), "
        "(7, 'Tarte fine'), (8, 'Tarte finé');"
        "INSERT INTO Categorie VALUES (5, '1 HEURE'), (6, NULL), (7, '1 heure');"));
    const auto entier = LireListeHaute(ModeListe(mode));
    QVERIFY(entier.ok());
    const auto debut = LireDebutListeHaute(ModeListe(mode), QStringLiteral(" suffixe"), partie);
    QVERIFY(debut.ok());
    QList<EntreeAffichee> lues = debut->contenu.entrees;
    int lignes = debut->lus;
    std::optional<PositionListe> suite = debut->suite;
    while (suite) {
        const auto suivante = LireSuiteListeHaute(ModeListe(mode), *suite, partie);
        QVERIFY(suivante.ok());
        // The limit is on rows read, not on entries: in mode 6 the sub-heading takes a place in a
        // part without giving an entry.
        QVERIFY(suivante->lus <= partie);
        lues += suivante->entrees;
        lignes += suivante->lus;
        suite = suivante->suite;
    }
    QCOMPARE(lues, entier->entrees);
    if (mode == 3)
        return; // the cost words: no table, no count
    QCOMPARE(debut->contenu.compte, AvecSigne(debut->total) + QStringLiteral(" suffixe"));
    QCOMPARE(AvecSigne(debut->total) + DefinitionTris().at(mode).suffixe.value_or(QString()),
             entier->compte);
    // The total counts the row without label, but reading skips it. In mode 0 the book has 4 + 4 =
    // 8 recipes, so 7 rows are read; in mode 1 it has 4 + 3 = 7 categories, so 6 are read.
    QCOMPARE(lignes, debut->total - (mode == 0 ? 1 : mode == 1 ? 1 : 0)); // rows without label
}

// Rows by cooking time and by duration put the higher recipe number first. The ingredient row does
// the reverse, recipe 2 before recipe 3; the two lines of recipe 3 give one entry and the missing
// recipe 77 gives none.
void TestNoyauPrincipal::recettesLiees_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("groupe");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("cuisson 1, plus récente d'abord")
        << 1 << 1 << QStringList{"abricots rôtis", "Poulet basquaise"};
    QTest::newRow("coût 0") << 3 << 0 << QStringList{"Écrevisses à la nage"};
    QTest::newRow("difficulté 5") << 4 << 5 << QStringList{"Écrevisses à la nage"};
    QTest::newRow("type de plat sans recette") << 5 << 9 << QStringList{};
    QTest::newRow("durée 1") << 7 << 1 << QStringList{"Tarte fine", "abricots rôtis"};
    // Beurre: two lines in recipe 3, one in 2, one of a missing recipe 77.
    QTest::newRow("ingrédient, une fois par recette")
        << 6 << 5 << QStringList{"Écrevisses à la nage", "abricots rôtis"};
}

void TestNoyauPrincipal::recettesLiees()
{
    QFETCH(int, mode);
    QFETCH(int, groupe);
    QFETCH(QStringList, attendus);
    LivreTest livre;
    const auto liste = ListerRecettesLiees(ModeListe(mode), groupe);
    QVERIFY(liste.ok());
    QCOMPARE(textes(*liste), attendus);
    for (const auto &e : *liste)
        QCOMPARE(e.icone, 1);
}

void TestNoyauPrincipal::baseAbsenteEstUneErreur()
{
    LivreTest livre;
    QFile::remove(livre.parametres().chemin);
    const auto contenu = LireListeHaute(ModeListe::TrisRecettes);
    QVERIFY(!contenu.ok());
    QVERIFY(contenu.erreur().message.contains("introuvable"));
    // These two return a plain list with no error to carry, so a missing book looks the same to
    // the caller as a recipe without lines.
    QVERIFY(ListerRecettesParIngredient(5).isEmpty());
    QVERIFY(LireIngredients(1).isEmpty());
}

void TestNoyauPrincipal::ingredients()
{
    LivreTest livre;
    const QList<LigneAffichee> lignes = LireIngredients(1);
    QCOMPARE(lignes.size(), 4); // three lines and the spare row
    // Stored order: the first form row was stored last and comes first.
    QCOMPARE(lignes[0].ingredient, (PartieLigne{"poulet", "poulet", false}));
    // The three parts are the caption, the tool tip and the underline. The outer parentheses are
    // needed because QCOMPARE is a macro and would split its arguments at the commas inside the
    // braces.
    QCOMPARE(lignes[0].quantite, (PartieLigne{"1", "1", false}));
    QCOMPARE(lignes[0].mesure, (PartieLigne{Pointilles(), " ", false}));
    // A sub-heading shows without its marks, underlined.
    QCOMPARE(lignes[1].ingredient, (PartieLigne{"Pour la sauce :", "Pour la sauce :", true}));
    QCOMPARE(lignes[1].quantite, (PartieLigne{Pointilles(), " ", false}));
    // Blanks around a label: the caption loses them, the tool tip keeps them.
    QCOMPARE(lignes[2].ingredient, (PartieLigne{"tomate", "  tomate ", false}));
    QCOMPARE(lignes[2].mesure, (PartieLigne{"g", "g", false}));
    // In the spare row the tool tip is empty, whereas a value missing from a stored line has a
    // single blank as its tool tip.
    const PartieLigne vide{Pointilles(), QString(), false};
    QCOMPARE(lignes[3], (LigneAffichee{vide, vide, vide}));
}

void TestNoyauPrincipal::recetteSansLigne()
{
    LivreTest livre;
    // Recipe 4 exists but has no lines, and then not even the spare row is added.
    QVERIFY(LireIngredients(4).isEmpty());
}

void TestNoyauPrincipal::valeursRecette_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QStringList>("data");
    const QString p = Pointilles();
    QTest::newRow("toutes les valeurs")
        << 1 << QStringList{"4 personnes", "Plat principal", "Moyen",     "Moyen",
                            "Rouge léger", "45 minutes",     "30 minutes"};
    // A missing or dead link gives the dots, but cost and difficulty come from codes and still
    // give their words.
    QTest::newRow("liens absents ou morts")
        << 2 << QStringList{p, "Entrée", "Sans Commentaire", "Très Difficile", p, p, p};
    // A cost or difficulty code outside its list gives an empty text, not the dots; a label made
    // of blanks does give the dots.
    QTest::newRow("libellé de blancs, codes hors liste")
        << 4 << QStringList{"2 personnes", "Dessert", "", "", p, "20 minutes", p};
}

void TestNoyauPrincipal::valeursRecette()
{
    QFETCH(int, numero);
    QFETCH(QStringList, data);
    LivreTest livre;
    const auto valeurs = LireRecette(numero);
    QVERIFY(valeurs.ok());
    QVERIFY(valeurs->has_value());
    QCOMPARE(QStringList((*valeurs)->data.begin(), (*valeurs)->data.end()), data);
}

void TestNoyauPrincipal::recetteAbsente()
{
    LivreTest livre;
    // An unknown number is a successful read with no value, unlike a missing book, which is an
    // error.
    const auto valeurs = LireRecette(42);
    QVERIFY(valeurs.ok());
    QVERIFY(!valeurs->has_value());
}

void TestNoyauPrincipal::cheminPhoto_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu"); // relative to the program folder, "" for none
    QTest::newRow("fichier de photos") << "poulet.jpg"
                                       << "photos/poulet.jpg";
    QTest::newRow("blancs autour") << "  poulet.jpg "
                                   << "photos/poulet.jpg";
    // The mark is removed in capitals only. In small letters it stays part of the name, and no
    // such file is found.
    QTest::newRow("<BR> retiré") << "poulet.jpg<BR>"
                                 << "photos/poulet.jpg";
    QTest::newRow("<br> reste") << "poulet.jpg<br>"
                                << "";
    // The @ stands for the temporary folder, which is not known until the test has built its book.
    QTest::newRow("chemin complet") << "@/ailleurs/tarte.png"
                                    << "ailleurs/tarte.png";
    QTest::newRow("blanc") << " "
                           << "";
    QTest::newRow("vide") << ""
                          << "";
    QTest::newRow("fichier absent") << "absent.jpg"
                                    << "";
}

void TestNoyauPrincipal::cheminPhoto()
{
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    LivreTest livre;
    DefinirDossierProgramme(livre.dossier());
    QDir(livre.dossier()).mkpath("photos");
    QDir(livre.dossier()).mkpath("ailleurs");
    // Empty files are enough, because the path depends on whether the file exists and not on its
    // content.
    for (const QString f : {"photos/poulet.jpg", "ailleurs/tarte.png"}) {
        QFile fichier(livre.dossier() + "/" + f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    nom.replace("@", livre.dossier());
    QCOMPARE(CheminPhoto(nom), attendu.isEmpty() ? QString() : livre.dossier() + "/" + attendu);
}

// No widget is created, so the tests run without a display.
QTEST_GUILESS_MAIN(TestNoyauPrincipal)
#include "tst_noyau_principal.moc"
