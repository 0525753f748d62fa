/*
 * Checks quarter turns, mirror and flip by stating, for each result pixel, which source pixel it
 * must come from. distincte() paints the source, the operation runs, and ecart() walks the result,
 * asking a lambda for the source position and naming the first mismatch. memesPixels() serves the
 * round trips, where the picture must return to its start. The same mappings run over several
 * sizes and then several pixel formats; the remaining cases cover progress reports, resolution and
 * null pictures.
 */
#include "atelier/OperationsImage.h"

#include <QTest>

using namespace atelier;

namespace {

// Every pixel a colour of its own, so a pixel landing in the wrong place shows.
QImage distincte(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    // Painted in RGB32 and converted afterwards, since setPixel takes a palette index in indexed
    // formats. The x >> 8 term keeps wide pictures distinct: at (256, 0) red and green wrap to 0,
    // as at (0, 0), but blue is 31.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((x * 7 + y * 13) & 0xFF, x & 0xFF, (y + (x >> 8) * 31) & 0xFF));
    return format == QImage::Format_RGB32 ? image : image.convertToFormat(format);
}

// The first pixel where got differs from source read through `depuis`, or "".
template <typename F> QString ecart(const QImage &obtenue, const QImage &source, F depuis)
{
    // The loops follow the result, and a null one has no pixels and gives "" as well, so a match
    // alone does not prove that a picture came back.
    for (int y = 0; y < obtenue.height(); ++y)
        for (int x = 0; x < obtenue.width(); ++x) {
            const QPoint p = depuis(x, y);
            if (obtenue.pixelColor(x, y) != source.pixelColor(p))
                return QStringLiteral("(%1, %2) devrait venir de (%3, %4)")
                    .arg(x)
                    .arg(y)
                    .arg(p.x())
                    .arg(p.y());
        }
    return {};
}

bool memesPixels(const QImage &a, const QImage &b)
{
    // Sizes first, or the loops could read outside b. Format is left out, unlike in QImage's own
    // equality.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y))
                return false;
    return true;
}

} // namespace

class TestOperationsImage : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void formats_data();
    void formats();
    void progression();
    void resolutionsEchangees();
    void imageNulle();
};

void TestOperationsImage::operations_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("1 x 1") << QSize(1, 1);
    QTest::newRow("2 x 1") << QSize(2, 1);
    QTest::newRow("3 x 2") << QSize(3, 2);
    QTest::newRow("4 x 3") << QSize(4, 3);
    QTest::newRow("157 x 196") << QSize(157, 196);
    QTest::newRow("plus large qu'une tuile") << QSize(130, 67);
}

// Turns, mirror and flip pixel for pixel, and the round trips that give the picture back.
void TestOperationsImage::operations()
{
    QFETCH(QSize, taille);
    const int w = taille.width(), h = taille.height();
    const QImage source = distincte(w, h);

    const QImage gauche = pivoterGauche(source);
    // A quarter turn swaps the sides. For a 3 x 2 source the left turn is 2 x 3, and its pixel (0,
    // 0) comes from (3 - 1 - 0, 0) = (2, 0), the top right corner.
    QCOMPARE(gauche.size(), QSize(h, w));
    QCOMPARE(ecart(gauche, source, [&](int x, int y) { return QPoint(w - 1 - y, x); }), QString());

    const QImage droite = pivoterDroite(source);
    QCOMPARE(droite.size(), QSize(h, w));
    // For the same 3 x 2 source, the right turn takes (0, 0) from (0, 2 - 1 - 0) = (0, 1), the
    // bottom left corner.
    QCOMPARE(ecart(droite, source, [&](int x, int y) { return QPoint(y, h - 1 - x); }), QString());

    const QImage miroir = miroirHorizontal(source);
    QCOMPARE(miroir.size(), source.size());
    QCOMPARE(ecart(miroir, source, [&](int x, int y) { return QPoint(w - 1 - x, y); }), QString());

    const QImage retournee = miroirVertical(source);
    QCOMPARE(retournee.size(), source.size());
    QCOMPARE(ecart(retournee, source, [&](int x, int y) { return QPoint(x, h - 1 - y); }),
             QString());

    // gauche is already turned once, so three more left turns make the full circle.
    QVERIFY(memesPixels(pivoterGauche(pivoterGauche(pivoterGauche(gauche))), source));
    QVERIFY(memesPixels(pivoterDroite(gauche), source));
    QVERIFY(memesPixels(miroirHorizontal(miroir), source));
    QVERIFY(memesPixels(miroirVertical(retournee), source));
}

void TestOperationsImage::formats_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("1 bit") << QImage::Format_Mono;
    QTest::newRow("indexé 8 bits") << QImage::Format_Indexed8;
    QTest::newRow("gris 8 bits") << QImage::Format_Grayscale8;
    QTest::newRow("gris 16 bits") << QImage::Format_Grayscale16;
    QTest::newRow("RVB 16 bits") << QImage::Format_RGB16;
    QTest::newRow("RVB 24 bits") << QImage::Format_RGB888;
    QTest::newRow("ARVB 32 bits") << QImage::Format_ARGB32;
    QTest::newRow("RVB 48 bits") << QImage::Format_RGBX64;
    QTest::newRow("RVBA 64 bits") << QImage::Format_RGBA64;
    QTest::newRow("RVBA flottant 128 bits") << QImage::Format_RGBA32FPx4;
}

// Each pixel size is turned and mirrored as a whole pixel, colours kept.
void TestOperationsImage::formats()
{
    QFETCH(QImage::Format, format);
    // At 1 bit, 37 pixels fill 4 bytes and 5 bits of a fifth, and a turned row of 11 fills 1 byte
    // and 3 bits, so rows ending inside a byte are covered both ways.
    const int w = 37, h = 11;
    const QImage source = distincte(w, h, format);
    QVERIFY(!source.isNull());

    const QImage gauche = pivoterGauche(source);
    QVERIFY(!gauche.isNull());
    QCOMPARE(ecart(gauche, source, [&](int x, int y) { return QPoint(w - 1 - y, x); }), QString());
    const QImage droite = pivoterDroite(source);
    QCOMPARE(ecart(droite, source, [&](int x, int y) { return QPoint(y, h - 1 - x); }), QString());
    const QImage miroir = miroirHorizontal(source);
    QCOMPARE(ecart(miroir, source, [&](int x, int y) { return QPoint(w - 1 - x, y); }), QString());
    const QImage retournee = miroirVertical(source);
    QCOMPARE(ecart(retournee, source, [&](int x, int y) { return QPoint(x, h - 1 - y); }),
             QString());
    // Below 8 bits a pixel, as in the 1 bit row, the result may use another format; its colours
    // alone are compared.
    if (source.depth() >= 8) {
        QCOMPARE(gauche.format(), format);
        QCOMPARE(miroir.format(), format);
        QCOMPARE(retournee.format(), format);
    }
}

// The turn reports growing counts that end on the whole height of the result.
void TestOperationsImage::progression()
{
    const QImage source = distincte(300, 130);
    QList<int> faits;
    int totalVu = -1;
    pivoterDroite(source, [&](int fait, int total) {
        faits.append(fait);
        totalVu = total;
    });
    // The source is 300 x 130, so the turned picture is 130 x 300 and the total is the old width.
    QCOMPARE(totalVu, 300);
    QVERIFY(faits.size() > 1);
    QCOMPARE(faits.back(), 300);
    for (int i = 1; i < faits.size(); ++i)
        QVERIFY(faits[i] > faits[i - 1]);
}

void TestOperationsImage::resolutionsEchangees()
{
    QImage source = distincte(5, 3);
    source.setDotsPerMeterX(1000);
    source.setDotsPerMeterY(2000);
    const QImage tournee = pivoterGauche(source);
    // Resolution follows its axis. 5 dots at 1000 per metre are 5 mm wide before the turn and 5 mm
    // high after it; without the swap the height would be 2.5 mm.
    QCOMPARE(tournee.dotsPerMeterX(), 2000);
    QCOMPARE(tournee.dotsPerMeterY(), 1000);
    QCOMPARE(miroirHorizontal(source).dotsPerMeterX(), 1000);
}

void TestOperationsImage::imageNulle()
{
    QVERIFY(pivoterGauche(QImage()).isNull());
    QVERIFY(pivoterDroite(QImage()).isNull());
    QVERIFY(miroirHorizontal(QImage()).isNull());
    QVERIFY(miroirVertical(QImage()).isNull());
}

QTEST_GUILESS_MAIN(TestOperationsImage)
#include "tst_operations_image.moc"
