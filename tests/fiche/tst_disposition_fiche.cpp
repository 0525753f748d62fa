// The card's vertical layout and its navigation enabling, without a window.
#include "fiche/DispositionFiche.h"

#include <QTest>

using namespace fiche;

// Lets a list of row positions serve as a column of the test table.
Q_DECLARE_METATYPE(QList<int>)

class TestDispositionFiche : public QObject
{
    Q_OBJECT

private slots:
    void disposition_data();
    void disposition();
    void navigation_data();
    void navigation();
};

// One line, worked through: the row at 5280 is 375 high, so "Préparation" is at 5280 + 375 + 400 =
// 6055. Its heading of 240, a box of 4455 and a gap of 400 lead to 11150; then 240, a box of 1815
// and a last 400 give a content height of 13605.
void TestDispositionFiche::disposition_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QList<int>>("hauts");
    QTest::addColumn<int>("libelle3");
    QTest::addColumn<int>("libelle5");
    QTest::addColumn<int>("contenu");

    // Rows 475 apart; "Préparation" 400 under the last row, its box under it, then
    // "Compléments" 400 under the box.
    QTest::newRow("une ligne") << 1 << QList<int>{5280} << 6055 << 11150 << 13605;
    QTest::newRow("deux lignes") << 2 << QList<int>{5280, 5755} << 6530 << 11625 << 14080;
    QList<int> douze;
    // The twelfth row is at 5280 + 11 * 475 = 10505.
    for (int i = 0; i < 12; ++i)
        douze.append(5280 + i * 475);
    QTest::newRow("douze lignes, la dernière à 10505") << 12 << douze << 11280 << 16375 << 18830;
    // Without a line, nothing stands between "Ingrédients" and "Préparation".
    QTest::newRow("sans ligne") << 0 << QList<int>{} << 5680 << 10775 << 13230;
}

void TestDispositionFiche::disposition()
{
    QFETCH(int, lignes);
    QFETCH(QList<int>, hauts);
    QFETCH(int, libelle3);
    QFETCH(int, libelle5);
    QFETCH(int, contenu);

    const DispositionFiche d = DisposerFiche(lignes);
    QCOMPARE(d.hautsLignes, hauts);
    QCOMPARE(d.hautLibelle3, libelle3);
    // Each box starts right under its heading, which is 240 high.
    QCOMPARE(d.hautPrepa, libelle3 + 240);
    QCOMPARE(d.hautLibelle5, libelle5);
    QCOMPARE(d.hautDeco, libelle5 + 240);
    QCOMPARE(d.hauteurContenu, contenu);
}

// Positions count from 1, and 0 means that nothing is selected. Both directions are then off, even
// when the list has entries.
void TestDispositionFiche::navigation_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<bool>("precedent");
    QTest::addColumn<bool>("suivant");

    QTest::newRow("première") << 1 << 4 << false << true;
    QTest::newRow("milieu") << 2 << 4 << true << true;
    QTest::newRow("dernière") << 4 << 4 << true << false;
    QTest::newRow("seule entrée") << 1 << 1 << false << false;
    QTest::newRow("aucune sélection") << 0 << 4 << false << false;
    QTest::newRow("liste vide") << 0 << 0 << false << false;
}

void TestDispositionFiche::navigation()
{
    QFETCH(int, position);
    QFETCH(int, nombre);
    QFETCH(bool, precedent);
    QFETCH(bool, suivant);
    // Both directions are compared at once, so a failure does not say which one differs.
    QCOMPARE(NavigationFiche(position, nombre), (Navigation{precedent, suivant}));
}

// No widget is created, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestDispositionFiche)
#include "tst_disposition_fiche.moc"
