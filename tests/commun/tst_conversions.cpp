/*
 * Table-driven checks of the pure conversion functions: twips to pixels and back, colour numbers
 * to QColor, and stored text to what a label, a button or a tool tip needs in order to show it
 * literally. Each _data slot fills the rows and the slot of the same base name runs once per row.
 * Nothing is shared between the tests, so their order does not matter.
 */
#include "commun/Couleurs.h"
#include "commun/TexteAffiche.h"
#include "commun/Twips.h"

#include <QTest>
#include <QTextDocument>

using namespace commun;

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void twipsEnPixels_data();
    void twipsEnPixels();
    void pixelsEnTwips();
    void rectangleDeTwips();
    void couleursBgr_data();
    void couleursBgr();
    void textesLitteraux_data();
    void textesLitteraux();
    void infoBulleLitterale_data();
    void infoBulleLitterale();
};

// A pixel is 15 twips. The integer conversion rounds to the nearest pixel: 400 / 15 = 26.67 gives
// 27. A whole number of twips never falls on an exact half, because 15 is odd, so no tie has to be
// decided.
void TestConversions::twipsEnPixels_data()
{
    // The figures of the layouts: a place in twips, the pixel it lands on, and the exact
    // pixel count a stretched picture or a printout is drawn at.
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("exact");
    QTest::newRow("zéro") << 0 << 0 << 0.0;
    QTest::newRow("un pixel") << 15 << 1 << 1.0;
    QTest::newRow("moins d'un demi") << 7 << 0 << 0.46667;
    QTest::newRow("plus d'un demi") << 8 << 1 << 0.53333;
    QTest::newRow("marge de l'image") << 400 << 27 << 26.66667;
    QTest::newRow("largeur de la fenêtre") << 15360 << 1024 << 1024.0;
    QTest::newRow("hauteur de la fenêtre") << 11565 << 771 << 771.0;
    QTest::newRow("écran minimum") << 12000 << 800 << 800.0;
    // Rounding works the same way below zero: -66.67 gives -67, where truncation would give -66,
    // and -0.47 gives 0.
    QTest::newRow("fenêtre parquée hors écran") << -1000 << -67 << -66.66667;
    QTest::newRow("négatif moins d'un demi") << -7 << 0 << -0.46667;
}

void TestConversions::twipsEnPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QFETCH(double, exact);
    QCOMPARE(twips::versPixels(twips), pixels);
    // The cast to double selects the overload that does not round. The tolerance covers the five
    // decimals of the table: 26.66667 differs from 400 / 15 by about 0.000003.
    QVERIFY2(qAbs(twips::versPixels(double(twips)) - exact) < 1e-4,
             qPrintable(QString::number(twips::versPixels(double(twips)))));
}

void TestConversions::pixelsEnTwips()
{
    QCOMPARE(twips::depuisPixels(800), 12000);
    QCOMPARE(twips::depuisPixels(-67), -1005);
    // The double overload keeps the fraction: 2.5 x 15 = 37.5.
    QCOMPARE(twips::depuisPixels(2.5), 37.5);
    // A place stored in twips comes back to the same pixel.
    for (int px = -100; px <= 1100; ++px) {
        QCOMPARE(twips::versPixels(twips::depuisPixels(px)), px);
    }
}

// The sizes are rounded like the positions: 795 / 15 is exactly 53, while 700 / 15 = 46.67 becomes
// 47.
void TestConversions::rectangleDeTwips()
{
    // Tool 0 of the main window: 600, 750; 795 x 700.
    QCOMPARE(twips::rectangle(600, 750, 795, 700), QRect(40, 50, 53, 47));
    QCOMPARE(twips::point(-1000, -1000), QPoint(-67, -67));
    QCOMPARE(twips::taille(15360, 11565), QSize(1024, 771));
}

// The low byte is red, the middle one green and the high one blue, the reverse of the usual
// RRGGBB. For 0xD6AD94, red is 0x94 = 148, green 0xAD = 173 and blue 0xD6 = 214.
void TestConversions::couleursBgr_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("bleu") << 0xFF0000u << QColor(0, 0, 255);
    QTest::newRow("jaune") << 0xFFFFu << QColor(255, 255, 0);
    QTest::newRow("rouge") << 0xFFu << QColor(255, 0, 0);
    QTest::newRow("bleu marine") << 0x800000u << QColor(0, 0, 128);
    QTest::newRow("fond du panneau") << 0xD6AD94u << QColor(148, 173, 214);
    QTest::newRow("texte des éditeurs") << 0xC0FFC0u << QColor(192, 255, 192);
}

void TestConversions::couleursBgr()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, couleur);
    QCOMPARE(couleurBgr(bgr), couleur);
}

void TestConversions::textesLitteraux_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("sauts");
    QTest::addColumn<QString>("bouton");
    const QString refus =
        QStringLiteral("  Mijotine est en cours d'utilsation sur votre machine\r\r"
                       "Pour pouvoir l'utiliser de nouveau !");
    // A carriage return on its own counts as a line break, so two of them become two newlines. The
    // button version leaves them as they are, since it changes just the ampersands.
    QTest::newRow("deux CR seuls")
        << refus
        << QStringLiteral("  Mijotine est en cours d'utilsation sur votre machine\n\n"
                          "Pour pouvoir l'utiliser de nouveau !")
        << refus;
    // The pair is a single break: one newline comes out, not two.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb")
                           << QStringLiteral("a\r\nb");
    // In a button text Qt takes a single & as the mark of a shortcut letter and shows && as one &,
    // hence the doubling.
    QTest::newRow("esperluette") << QStringLiteral("Sel & Poivre") << QStringLiteral("Sel & Poivre")
                                 << QStringLiteral("Sel && Poivre");
    QTest::newRow("rien à changer")
        << QStringLiteral("Mode 1") << QStringLiteral("Mode 1") << QStringLiteral("Mode 1");
}

void TestConversions::textesLitteraux()
{
    QFETCH(QString, texte);
    QFETCH(QString, sauts);
    QFETCH(QString, bouton);
    QCOMPARE(avecSautsDeLigne(texte), sauts);
    QCOMPARE(texteBoutonLitteral(texte), bouton);
}

void TestConversions::infoBulleLitterale_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("balise stockée") << QStringLiteral("<B>Tarte</B> & crème");
    // HTML collapses a run of spaces into one, so escaping the markup alone would not bring this
    // text back unchanged.
    QTest::newRow("blancs multiples") << QStringLiteral("<i>Site du          partenaire");
    QTest::newRow("texte ordinaire") << QStringLiteral("Revenir au menu principal");
}

void TestConversions::infoBulleLitterale()
{
    QFETCH(QString, texte);
    // The namespace is needed despite the using directive: inside this member function the bare
    // name finds the test slot, which takes no argument and hides the free function.
    const QString bulle = commun::infoBulleLitterale(texte);
    // Text that Qt would show as plain must come back untouched, because escapes added to it would
    // appear on screen as written.
    if (!Qt::mightBeRichText(texte)) {
        QCOMPARE(bulle, texte);
        return;
    }
    // A tool tip that looks like markup is rendered as rich text: what it shows must
    // be the stored text.
    QTextDocument rendu;
    rendu.setHtml(bulle);
    QCOMPARE(rendu.toPlainText(), texte);
}

QTEST_MAIN(TestConversions)
#include "tst_conversions.moc"
