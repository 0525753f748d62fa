// The in-place editors of the recipe panel on a real display: their drop-down lists
// open at the first click on the arrow, as the user clicks.
#include "BancPrincipal.h"
#include "ControlesFrmmain.h"
#include "EntreeReelle.h"
#include "LivreTest.h"
#include "MainDeTest.h"
#include "commun/BoutonImage.h"
#include "principal/Frmmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

using namespace principal;

namespace {

// The editor a part of the panel opens, by the part's name.
QComboBox *editeurDe(Frmmain &f, const QString &partie)
{
    const QHash<QString, QComboBox *> editeurs{
        {"Data_0", LVerre(f)},     {"Data_1", LMateriel(f)},     {"Data_2", LCout(f)},
        {"Data_3", LDiff(f)},      {"Data_4", LTeneur(f)},       {"Data_5", LDureeReal(f)},
        {"Data_6", LCategorie(f)}, {"Quantite_0", LQuantite(f)}, {"Mesure_0", LMesure(f)},
        {"Ingre_0", LIngre(f)}};
    return editeurs.value(partie);
}

} // namespace

class TestEditeursXcb : public QObject
{
    Q_OBJECT

private slots:
    void listeOuverteAuPremierClic_data();
    void listeOuverteAuPremierClic();
    void perteDeFocusCache();
    void panneauImmobile();
};

void TestEditeursXcb::listeOuverteAuPremierClic_data()
{
    QTest::addColumn<QString>("partie");
    for (const char *p : {"Data_0", "Data_1", "Data_2", "Data_3", "Data_4", "Data_5", "Data_6",
                          "Quantite_0", "Mesure_0", "Ingre_0"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

// The first click on an editor's arrow hid the editor: its own list taking the focus
// counted as a loss of focus.
void TestEditeursXcb::listeOuverteAuPremierClic()
{
    QFETCH(QString, partie);
    LivreTest livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *champ = f.findChild<commun::BoutonImage *>(partie);
    QVERIFY(champ);
    Scroll0(f)->ensureWidgetVisible(champ);
    QComboBox *e = editeurDe(f, partie);
    CliquerReellement(champ, champ->rect().center());
    QTRY_VERIFY(e->isVisible());
    CliquerReellement(e, QPoint(e->width() - 6, e->height() / 2));
    QTRY_VERIFY(e->view()->isVisible());
    QVERIFY(e->isVisible());
}

// Its own list is no loss of focus, but the focus leaving the editor still hides it.
void TestEditeursXcb::perteDeFocusCache()
{
    LivreTest livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QString avant = Data(f, 6)->texte();
    CliquerReellement(Data(f, 6), Data(f, 6)->rect().center());
    QTRY_VERIFY(LCategorie(f)->isVisible());
    CliquerReellement(LCategorie(f),
                      QPoint(LCategorie(f)->width() - 6, LCategorie(f)->height() / 2));
    QTRY_VERIFY(LCategorie(f)->view()->isVisible());
    FrapperReellement(QStringLiteral("Escape"));
    QTRY_VERIFY(!LCategorie(f)->view()->isVisible());
    QVERIFY(LCategorie(f)->isVisible());
    FrapperReellement(QStringLiteral("Tab"));
    QTRY_VERIFY(!LCategorie(f)->isVisible());
    QCOMPARE(Data(f, 6)->texte(), avant);
}

// After a choice in the editor of a row at the panel's lower edge, the panel scrolled
// down: the editor kept the focus as it hid, and the panel brought it into view.
void TestEditeursXcb::panneauImmobile()
{
    LivreTest livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Row 1 stands half hidden under the panel's lower edge.
    commun::BoutonImage *partie = Quantite(f, 1);
    const QRect visible = partie->visibleRegion().boundingRect();
    QVERIFY(!visible.isEmpty());
    QVERIFY(visible.height() < partie->height());
    auto deuxCents = [&f] {
        int n = 0;
        for (int i = 0; i < nombreLignes(f); ++i)
            n += Quantite(f, i)->texte() == QStringLiteral("200");
        return n;
    };
    QCOMPARE(deuxCents(), 1);
    CliquerReellement(partie, visible.center());
    QTRY_VERIFY(LQuantite(f)->isVisible());
    CliquerReellement(LQuantite(f), QPoint(LQuantite(f)->width() - 6, visible.center().y()));
    QTRY_VERIFY(LQuantite(f)->view()->isVisible());
    // Its list opens on "1", the row's quantity; the next entry is "200".
    QCOMPARE(LQuantite(f)->view()->currentIndex().data().toString(), QStringLiteral("1"));
    FrapperReellement(QStringLiteral("Down"));
    FrapperReellement(QStringLiteral("Return"));
    QTRY_VERIFY(!LQuantite(f)->isVisible());
    // Stored: one more row shows "200", wherever the changed line now stands.
    QTRY_COMPARE(deuxCents(), 2);
    QCOMPARE(ContenuRecette(f)->pos(), QPoint(0, 0));
}

MIJOTINE_TEST_MAIN(TestEditeursXcb)

#include "tst_editeurs_xcb.moc"
