/*
 * Scans from SANE's virtual test device and checks that the frames it sends become the right
 * pictures. A SessionSane opens the device, definirOption sets mode, depth and pattern, and
 * numeriser returns a picture or an error; the helper of the same name chains these steps for
 * several tests. Solid patterns give known colours, and a colour pattern compares one pass with
 * three. assemblageRefuse needs no scanner: it hands frames built in memory straight to
 * assemblerImage.
 */
#include "ConfigurationSane.h"
#include "atelier/ImageNumerisee.h"
#include "atelier/ScannerSane.h"

#include <QTest>

using namespace atelier;

Q_DECLARE_METATYPE(QImage::Format)

namespace {

// The virtual scanner's default area, 80 x 100 mm at 50 dpi.
const QSize TailleParDefaut(157, 196);

struct Reglage
{
    const char *option;
    QVariant valeur;
};

// Opens the device anew for each call, applies the settings in list order, then scans. Order
// counts, since some options stay inactive until others are set. The first failure ends the call,
// and a refused option is named in the error.
base::Resultat<QImage> numeriser(const SessionSane &session, const QList<Reglage> &reglages)
{
    auto appareil = session.ouvrir(QStringLiteral("test:0"));
    if (!appareil)
        return appareil.erreur();
    for (const Reglage &r : reglages)
        if (!appareil.valeur()->definirOption(r.option, r.valeur))
            return base::Erreur{QStringLiteral("option refusée : ") + QLatin1String(r.option)};
    return appareil.valeur()->numeriser();
}

} // namespace

class TestScannerSane : public QObject
{
    Q_OBJECT

private slots:
    // The library reads its configuration once per process, so the test device has to be declared
    // before the first SessionSane; Qt Test runs initTestCase ahead of the other slots.
    void initTestCase() { utiliserScannerDeTest(); }
    void peripheriques();
    void numerisation_data();
    void numerisation();
    void troisPassesCommeUnePasse_data();
    void troisPassesCommeUnePasse();
    void hauteurInconnue();
    void echecs();
    void assemblageRefuse();
};

void TestScannerSane::peripheriques()
{
    SessionSane session;
    QVERIFY(session.prete());
    const QList<Peripherique> liste = session.peripheriques();
    QVERIFY(!liste.isEmpty());
    QCOMPARE(liste.front().nom, QStringLiteral("test:0"));
    QVERIFY(!liste.front().modele.isEmpty());
}

void TestScannerSane::numerisation_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("profondeur");
    QTest::addColumn<bool>("troisPasses");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("couleur");

    const QColor noir(0, 0, 0), blanc(255, 255, 255);
    QTest::newRow("gris 1 bit noir")
        << "Gray" << 1 << false << "Solid black" << QImage::Format_Mono << noir;
    QTest::newRow("gris 1 bit blanc")
        << "Gray" << 1 << false << "Solid white" << QImage::Format_Mono << blanc;
    QTest::newRow("gris 8 bits blanc")
        << "Gray" << 8 << false << "Solid white" << QImage::Format_Grayscale8 << blanc;
    QTest::newRow("gris 16 bits noir")
        << "Gray" << 16 << false << "Solid black" << QImage::Format_Grayscale16 << noir;
    QTest::newRow("gris 16 bits blanc")
        << "Gray" << 16 << false << "Solid white" << QImage::Format_Grayscale16 << blanc;
    // One-bit colour is expected as 8 bits a channel, and 16-bit colour as RGBX64; the three-pass
    // rows below expect the same formats.
    QTest::newRow("couleur 1 bit blanc")
        << "Color" << 1 << false << "Solid white" << QImage::Format_RGB888 << blanc;
    QTest::newRow("couleur 8 bits noir")
        << "Color" << 8 << false << "Solid black" << QImage::Format_RGB888 << noir;
    QTest::newRow("couleur 16 bits blanc")
        << "Color" << 16 << false << "Solid white" << QImage::Format_RGBX64 << blanc;
    QTest::newRow("trois passes 8 bits blanc")
        << "Color" << 8 << true << "Solid white" << QImage::Format_RGB888 << blanc;
    QTest::newRow("trois passes 16 bits noir")
        << "Color" << 16 << true << "Solid black" << QImage::Format_RGBX64 << noir;
    QTest::newRow("trois passes 1 bit blanc")
        << "Color" << 1 << true << "Solid white" << QImage::Format_RGB888 << blanc;
}

// Every layout the scanner sends becomes a picture of its size, its depth and its colour.
void TestScannerSane::numerisation()
{
    QFETCH(QString, mode);
    QFETCH(int, profondeur);
    QFETCH(bool, troisPasses);
    QFETCH(QString, motif);
    QFETCH(QImage::Format, format);
    QFETCH(QColor, couleur);

    SessionSane session;
    QList<Reglage> reglages{{"mode", mode}, {"depth", profondeur}, {"test-picture", motif}};
    if (troisPasses)
        reglages.append({"three-pass", true});
    const auto image = numeriser(session, reglages);
    QVERIFY2(image.ok(), image.ok() ? "" : qPrintable(image.erreur().message));
    // 80 mm at 50 dpi is 80 / 25.4 * 50 = 157.48 dots and 100 mm is 196.85; both are cut down, to
    // 157 x 196.
    QCOMPARE(image->size(), TailleParDefaut);
    QCOMPARE(image->format(), format);
    // Three corners and the middle. Column 156 is the last one: at 1 bit it lies in a byte with 5
    // bits in use, since 157 = 19 * 8 + 5.
    for (const QPoint p : {QPoint(0, 0), QPoint(156, 0), QPoint(78, 98), QPoint(156, 195)})
        QCOMPARE(image->pixelColor(p).toRgb(), couleur);
}

void TestScannerSane::troisPassesCommeUnePasse_data()
{
    QTest::addColumn<int>("profondeur");
    QTest::addColumn<QString>("ordre");
    // Three of the four orders differ from RGB, so channels filed by arrival instead of by frame
    // kind would be caught.
    QTest::newRow("8 bits RGB") << 8 << "RGB";
    QTest::newRow("8 bits BGR") << 8 << "BGR";
    QTest::newRow("16 bits GRB") << 16 << "GRB";
    QTest::newRow("1 bit RBG") << 1 << "RBG";
}

// The colour pattern comes out the same from one frame as from three, in any order:
// each channel lands in its own place.
void TestScannerSane::troisPassesCommeUnePasse()
{
    QFETCH(int, profondeur);
    QFETCH(QString, ordre);
    SessionSane session;
    const QList<Reglage> communs{{"mode", QStringLiteral("Color")},
                                 {"depth", profondeur},
                                 {"test-picture", QStringLiteral("Color pattern")}};
    const auto unePasse = numeriser(session, communs);
    QVERIFY(unePasse.ok());
    // The added options come after mode and depth because three-pass-order is refused until
    // three-pass colour is on.
    const auto troisPasses = numeriser(
        session, communs + QList<Reglage>{{"three-pass", true}, {"three-pass-order", ordre}});
    QVERIFY(troisPasses.ok());
    QCOMPARE(troisPasses->size(), unePasse->size());
    for (int y = 0; y < unePasse->height(); ++y)
        for (int x = 0; x < unePasse->width(); ++x)
            if (troisPasses->pixelColor(x, y) != unePasse->pixelColor(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) diffère").arg(x).arg(y)));
    // The pattern is not one colour: a swapped channel would show.
    QSet<QRgb> couleurs;
    for (int y = 0; y < unePasse->height(); y += 3)
        for (int x = 0; x < unePasse->width(); x += 3)
            couleurs.insert(unePasse->pixel(x, y));
    QVERIFY(couleurs.size() > 3);
}

// A hand scanner tells no height beforehand: the picture takes the lines that came.
void TestScannerSane::hauteurInconnue()
{
    SessionSane session;
    const auto image =
        numeriser(session, {{"mode", QStringLiteral("Gray")}, {"hand-scanner", true}});
    QVERIFY(image.ok());
    // No exact height is expected, as it depends on how many lines arrive.
    QVERIFY(image->width() > 0);
    QVERIFY(image->height() > 0);
}

void TestScannerSane::echecs()
{
    SessionSane session;
    QVERIFY(!session.ouvrir(QStringLiteral("absent:9")).ok());
    auto appareil = session.ouvrir(QStringLiteral("test:0"));
    QVERIFY(appareil.ok());
    QVERIFY(!appareil.valeur()->definirOption("pas-une-option", 1));
    QVERIFY(!appareil.valeur()->definirOption("mode", QStringLiteral("Arc-en-ciel")));
    // Inactive until three-pass colour is chosen.
    QVERIFY(!appareil.valeur()->definirOption("three-pass-order", QStringLiteral("RGB")));

    // The virtual feeder is empty after ten pages: the next scan fails, as a scan.
    QVERIFY(
        appareil.valeur()->definirOption("source", QStringLiteral("Automatic Document Feeder")));
    // 5 dpi makes each page tiny, about 15 x 19 dots for 80 x 100 mm, so emptying the feeder is
    // quick.
    QVERIFY(appareil.valeur()->definirOption("resolution", 5));
    int pages = 0;
    // The limit of 20 ends the loop should scans keep succeeding; pages counts the successful
    // ones.
    while (pages < 20 && appareil.valeur()->numeriser().ok())
        ++pages;
    QCOMPARE(pages, 10);
}

void TestScannerSane::assemblageRefuse()
{
    using S = CadreNumerise::Sorte;
    // Depth 8, 2 pixels wide, 2 bytes a line: 4 bytes of data make two lines.
    const CadreNumerise rouge{S::Rouge, 8, 2, 2, QByteArray(4, '\x10')};
    const CadreNumerise vert{S::Vert, 8, 2, 2, QByteArray(4, '\x20')};
    const CadreNumerise bleu{S::Bleu, 8, 2, 2, QByteArray(4, '\x30')};
    QVERIFY(!assemblerImage({rouge, vert, bleu}).isNull());
    QCOMPARE(assemblerImage({bleu, rouge, vert}).pixel(1, 1), qRgb(0x10, 0x20, 0x30));
    QVERIFY(assemblerImage({}).isNull());
    // Refused in turn: red alone, blue missing, red twice with no green.
    QVERIFY(assemblerImage({rouge}).isNull());
    QVERIFY(assemblerImage({rouge, vert}).isNull());
    QVERIFY(assemblerImage({rouge, rouge, bleu}).isNull());
    // Blue has 2 bytes, one line, where red and green have two.
    QVERIFY(
        assemblerImage({rouge, vert, CadreNumerise{S::Bleu, 8, 2, 2, QByteArray(2, 0)}}).isNull());
    // Depth 4 is not accepted, though the data fill two lines.
    QVERIFY(assemblerImage({CadreNumerise{S::Gris, 4, 2, 1, QByteArray(2, 0)}}).isNull());
    // Two RGB pixels of 8 bits need 6 bytes a line; 5 are announced.
    QVERIFY(assemblerImage({CadreNumerise{S::Rvb, 8, 2, 5, QByteArray(10, 0)}}).isNull());
    // Colour at depth 1: red, green and blue bytes for each group of 8 pixels.
    const QImage bits =
        assemblerImage({CadreNumerise{S::Rvb, 1, 9, 6, QByteArray("\x80\x00\x01\x00\x80\x80", 6)}});
    // The first group is red 0x80, green 0x00, blue 0x01: the high bit is pixel 0, so red, and the
    // low bit is pixel 7, so blue. The second group, 0x00, 0x80, 0x80, makes pixel 8 green plus
    // blue.
    QCOMPARE(bits.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(bits.pixel(7, 0), qRgb(0, 0, 255));
    QCOMPARE(bits.pixel(8, 0), qRgb(0, 255, 255));
    // One byte cannot fill a line of 2, so there is no whole line to show.
    QVERIFY(assemblerImage({CadreNumerise{S::Gris, 8, 2, 2, QByteArray(1, 0)}}).isNull());
}

QTEST_GUILESS_MAIN(TestScannerSane)
#include "tst_scanner_sane.moc"
