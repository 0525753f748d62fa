// The search behind the search window: what is a hit, in which order, with which key
// and icon, and what the filters keep.
#include "LivreRecherche.h"
#include "principal/Recherche.h"

#include <QTest>

using namespace principal;
using namespace base;

// Checks the hits of the search exactly, order included, against a book built once for the whole
// run. The table-driven test turns an option number into a table and an icon through
// CiblesRecherche, fills a CriteresRecherche and compares the texts found. The other tests pass
// literal criteria to Rechercher to check keys, icons, ignored filters and refused tables. The
// last one pins the target list itself, since the option numbers in the data rows depend on its
// order.
Q_DECLARE_METATYPE(std::optional<int>)

class TestRecherche : public QObject
{
    Q_OBJECT

private slots:
    // Rechercher is given only criteria, never this object. The member keeps the book alive across
    // the tests instead of letting it end with this function.
    void initTestCase() { m_livre = std::make_unique<LivreRecherche>(); }
    void touches_data();
    void touches();
    void clesEtIcones();
    void filtresIgnoresHorsRecettes();
    void tableInconnue();
    void ciblesDesOptions();

private:
    std::unique_ptr<LivreRecherche> m_livre;
};

void TestRecherche::touches_data()
{
    // An index into CiblesRecherche: 0 is Cocktails, 1 Categorie, 2 Verre, 3 Ingredient and 4
    // DureeReal.
    QTest::addColumn<int>("option");
    // True when the entry must begin with the text, false when the text may stand anywhere in it.
    QTest::addColumn<bool>("debut");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<std::optional<int>>("cout");
    QTest::addColumn<std::optional<int>>("difficulte");
    QTest::addColumn<QStringList>("attendus");
    // An empty optional means no filter, which is not the same as a filter of 0: the row with cost
    // 0 keeps a single recipe.
    const std::optional<int> aucun;
    QTest::newRow("commence par po, plus grand numéro d'abord")
        << 0 << true << "po" << aucun << aucun << QStringList{"pot-au-feu", "Poulet basquaise"};
    QTest::newRow("contient po") << 0 << false << "po" << aucun << aucun
                                 << QStringList{"Tarte aux poireaux", "pot-au-feu",
                                                "Compote de pommes", "Poulet basquaise"};
    QTest::newRow("casse ignorée")
        << 0 << true << "POT" << aucun << aucun << QStringList{"pot-au-feu"};
    QTest::newRow("é trouve Éclair")
        << 0 << true << "é" << aucun << aucun << QStringList{"Éclair au café"};
    // Accents count although case does not: "Poulet basquaise" and "Gratin" give no hit for é, nor
    // do the recipes that have only a plain e.
    QTest::newRow("é contenu") << 0 << false << "é" << aucun << aucun
                               << QStringList{"Éclair au café"};
    QTest::newRow("texte vide: tout sauf </")
        << 0 << true << "" << aucun << aucun
        << QStringList{"Gratin",     "Tarte aux poireaux", "Éclair au café",
                       "pot-au-feu", "Compote de pommes",  "Poulet basquaise"};
    QTest::newRow("</ jamais, même cherché")
        << 0 << false << "du jour" << aucun << aucun << QStringList{};
    QTest::newRow("coût 2") << 0 << false << "" << std::optional<int>(2) << aucun
                            << QStringList{"Gratin", "pot-au-feu", "Poulet basquaise"};
    // Both filters must hold: pot-au-feu passes cost 2 in the row above but drops out here on
    // difficulty.
    QTest::newRow("coût 2 et difficulté 3")
        << 0 << false << "" << std::optional<int>(2) << std::optional<int>(3)
        << QStringList{"Gratin", "Poulet basquaise"};
    QTest::newRow("coût 0 (Sans Commentaire)")
        << 0 << false << "" << std::optional<int>(0) << aucun << QStringList{"Tarte aux poireaux"};
    // A filter that matches nothing is a success with an empty list, not an error, because
    // touches() checks ok() first.
    QTest::newRow("coût 5, la ligne vide")
        << 0 << false << "" << std::optional<int>(5) << aucun << QStringList{};
    // The text alone would keep four recipes, as "o" also stands in Tarte aux poireaux, pot-au-feu
    // and Poulet basquaise; difficulty 1 leaves one.
    QTest::newRow("difficulté et texte")
        << 0 << false << "o" << aucun << std::optional<int>(1) << QStringList{"Compote de pommes"};
    // Échalote sorts as an e, between beurre and pommes. Ordering by character code would put it
    // last.
    QTest::newRow("ingrédients, ordre français, sans clé 0 ni sous-titre")
        << 3 << true << "" << aucun << aucun
        << QStringList{"beurre", "Échalote", "pommes", "poulet"};
    QTest::newRow("ingrédients commençant par po")
        << 3 << true << "po" << aucun << aucun << QStringList{"pommes", "poulet"};
    // The order is not by duration: 30 minutes is the shortest time and comes last.
    QTest::newRow("cuissons") << 1 << true << "" << aucun << aucun
                              << QStringList{"1 heure", "2 heures", "30 minutes"};
    QTest::newRow("personnes contenant 2")
        << 2 << false << "2" << aucun << aucun << QStringList{"2 personnes"};
    QTest::newRow("réalisations commençant par 1")
        << 4 << true << "1" << aucun << aucun << QStringList{"1 heure"};
}

void TestRecherche::touches()
{
    QFETCH(int, option);
    QFETCH(bool, debut);
    QFETCH(QString, texte);
    QFETCH(std::optional<int>, cout);
    QFETCH(std::optional<int>, difficulte);
    QFETCH(QStringList, attendus);
    const CibleRecherche &cible = CiblesRecherche().at(option);
    // The initialiser is positional, so these values must follow the order of the fields in
    // CriteresRecherche.
    CriteresRecherche c{cible.table, cible.icone, debut, texte, cout, difficulte};
    const auto touches = Rechercher(c);
    // The description may be built even when the check passes, so erreur() is asked for only after
    // a failure.
    QVERIFY2(touches.ok(), qPrintable(touches.ok() ? QString() : touches.erreur().message));
    QStringList textes;
    for (const EntreeAffichee &e : *touches)
        textes << e.texte;
    QCOMPARE(textes, attendus);
}

void TestRecherche::clesEtIcones()
{
    const auto recettes = Rechercher({QStringLiteral("Cocktails"), 1, true, QStringLiteral("pot")});
    QVERIFY(recettes.ok());
    // Entries are compared whole: text, key, then icon. The key has two spaces before the number,
    // and the icon is the one given in the criteria.
    QCOMPARE(*recettes,
             (QList<EntreeAffichee>{{QStringLiteral("pot-au-feu"), QStringLiteral("N  3"), 1}}));
    const auto ingredients =
        Rechercher({QStringLiteral("Ingredient"), 7, true, QStringLiteral("Éch")});
    QVERIFY(ingredients.ok());
    QCOMPARE(*ingredients,
             (QList<EntreeAffichee>{{QStringLiteral("Échalote"), QStringLiteral("N  4"), 7}}));
}

void TestRecherche::filtresIgnoresHorsRecettes()
{
    // The filters belong to recipes: a value list ignores them.
    const auto sans = Rechercher({QStringLiteral("Categorie"), 2, true, QString()});
    // The last two values, 4 and 5, are the cost and the difficulty.
    const auto avec = Rechercher({QStringLiteral("Categorie"), 2, true, QString(), 4, 5});
    QVERIFY(sans.ok() && avec.ok());
    // The count is fixed first, so that two empty lists cannot pass as equal.
    QCOMPARE(avec->size(), 3);
    QCOMPARE(*avec, *sans);
}

void TestRecherche::tableInconnue()
{
    // Only the five tables of the options are searched; no name reaches a statement.
    for (const QString &table :
         {QStringLiteral("VIN"), QStringLiteral("Cocktails; DROP TABLE Ingre"), QString()}) {
        // A name must match whole: one that merely starts with Cocktails is refused like an
        // unknown or an empty one, with an error and not an empty list.
        const auto r = Rechercher({table, 1, true, QString()});
        QVERIFY(!r.ok());
        QVERIFY(!r.erreur().message.isEmpty());
    }
}

void TestRecherche::ciblesDesOptions()
{
    const QList<CibleRecherche> &c = CiblesRecherche();
    // Checked before the loop, which indexes the list up to 4.
    QCOMPARE(c.size(), 5);
    const QStringList tables{"Cocktails", "Categorie", "Verre", "Ingredient", "DureeReal"};
    const QList<int> icones{1, 2, 3, 7, 8};
    const QList<ModeListe> modes{ModeListe::TrisRecettes, ModeListe::TrisDureeCuisson,
                                 ModeListe::TrisNbrePersonnes, ModeListe::TrisIngredient,
                                 ModeListe::TrisDureeRealisation};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(c[i].table, tables[i]);
        QCOMPARE(c[i].icone, icones[i]);
        QCOMPARE(c[i].mode, modes[i]);
        // The reverse lookup, from table name to list mode, must agree with the target list.
        QCOMPARE(ModeDeTableRecherche(tables[i]), std::optional<ModeListe>(modes[i]));
    }
    // An unknown table gives no mode at all instead of a default one.
    QCOMPARE(ModeDeTableRecherche(QStringLiteral("Realisation")), std::nullopt);
}

// No GUI application is created, so the search has to work without widgets or a display.
QTEST_GUILESS_MAIN(TestRecherche)
#include "tst_recherche.moc"
