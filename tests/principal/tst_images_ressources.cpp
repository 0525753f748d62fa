// The raw twins of the resources' pictures: every picture has one, it holds the same
// pixels, and the pictures of the main window use it in place, nothing decoded.
#include "ControlesFrmmain.h"
#include "commun/BoutonImage.h"
#include "commun/ImageRessource.h"
#include "commun/Peau.h"
#include "principal/Frmmain.h"

#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

using namespace principal;
using namespace commun;

namespace {

const QString Brut = QStringLiteral(":/brut");

bool dansLeJumeau(const QPixmap &image, const QString &chemin)
{
    const QResource jumeau(Brut + chemin.mid(1));
    const uchar *pixels = image.toImage().constBits();
    return jumeau.isValid() && pixels >= jumeau.data() && pixels < jumeau.data() + jumeau.size();
}

// True when the pixels of `image` lie in one of the raw twins: nothing was decoded.
bool enPlace(const QPixmap &image)
{
    QDirIterator it(Brut, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (dansLeJumeau(image, QLatin1Char(':') + it.next().mid(Brut.size())))
            return true;
    return false;
}

bool opaque(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

} // namespace

class TestImagesRessources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jumeaux_data();
    void jumeaux();
    void imageHorsRessources();
    void fenetrePrincipaleSansDecodage();
};

void TestImagesRessources::initTestCase()
{
    // The pictures live in the main window's static library, registered by its window.
    Frmmain f;
}

void TestImagesRessources::jumeaux_data()
{
    QTest::addColumn<QString>("chemin");
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int images = 0;
    while (it.hasNext()) {
        const QString chemin = it.next();
        if (chemin.startsWith(Brut + QLatin1Char('/')) ||
            chemin.startsWith(QLatin1String(":/qt-project.org/")))
            continue;
        QTest::newRow(qPrintable(chemin)) << chemin;
        ++images;
    }
    QVERIFY(images > 0);
}

void TestImagesRessources::jumeaux()
{
    QFETCH(QString, chemin);
    const QPixmap image = ImageRessource(chemin);
    QVERIFY2(dansLeJumeau(image, chemin), "copie brute absente ou recopiée");
    const QImage attendue(chemin);
    QVERIFY(!attendue.isNull());
    const QImage obtenue = image.toImage();
    // Opaque pictures are drawn without blending, the others premultiplied.
    QCOMPARE(obtenue.format(),
             opaque(attendue) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(obtenue, attendue.convertToFormat(obtenue.format()));
    QCOMPARE(IconeRessource(chemin).pixmap(attendue.size()).toImage(), obtenue);
}

void TestImagesRessources::imageHorsRessources()
{
    // A picture without a twin is decoded from its file.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("carre.png"));
    QImage carre(7, 5, QImage::Format_ARGB32);
    carre.fill(QColor(10, 200, 30));
    carre.setPixel(3, 2, qRgba(0, 0, 0, 0));
    QVERIFY(carre.save(chemin));
    QCOMPARE(ImageRessource(chemin).toImage().convertToFormat(QImage::Format_ARGB32), carre);
    QVERIFY(ImageRessource(QStringLiteral(":/absente.png")).isNull());
}

void TestImagesRessources::fenetrePrincipaleSansDecodage()
{
    Frmmain f;
    QVERIFY(dansLeJumeau(SSSplash1(f)->image(), QStringLiteral(":/peaux/principal.png")));
    int images = 0;
    for (const BoutonImage *b : f.findChildren<BoutonImage *>()) {
        for (const QPixmap &p : {b->imageNormale(), b->imageSurvol()}) {
            if (p.isNull())
                continue;
            QVERIFY2(enPlace(p), qPrintable(b->objectName()));
            ++images;
        }
    }
    // 11 tools, 8 sort buttons, the frame's two buttons with their hover pictures.
    QVERIFY(images >= 23);
}

QTEST_MAIN(TestImagesRessources)
#include "tst_images_ressources.moc"
