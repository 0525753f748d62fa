// The one picture reader: by content whatever the name, metafiles through the
// converter, and every failure a null picture.
#include "Metafichier.h"
#include "commun/LectureImage.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace commun;

namespace {

// PATH for one test, restored after it.
class CheminExecutables
{
public:
    explicit CheminExecutables(const QByteArray &chemin) : m_ancien(qgetenv("PATH"))
    {
        qputenv("PATH", chemin);
    }
    ~CheminExecutables() { qputenv("PATH", m_ancien); }
    CheminExecutables(const CheminExecutables &) = delete;
    CheminExecutables &operator=(const CheminExecutables &) = delete;

private:
    QByteArray m_ancien;
};

bool ecrireScript(const QString &chemin, const QByteArray &texte)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size())
        return false;
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestLectureImage : public QObject
{
    Q_OBJECT

private slots:
    void parLeContenu_data();
    void parLeContenu();
    void metafichier_data();
    void metafichier();
    void metafichierIllisible_data();
    void metafichierIllisible();
    void convertisseurEnDefaut_data();
    void convertisseurEnDefaut();
    void echecs();
    void plusGrandeQueLaLimiteParDefaut();
};

void TestLectureImage::parLeContenu_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap sous .jpg") << "tarte.jpg" << QByteArray("BMP");
    QTest::newRow("png sous .wmf") << "tarte.wmf" << QByteArray("PNG");
    QTest::newRow("jpeg sans extension") << "tarte" << QByteArray("JPEG");
}

void TestLectureImage::parLeContenu()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, format);
    QTemporaryDir dossier;
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    const QString chemin = dossier.filePath(nom);
    QVERIFY(image.save(chemin, format.constData()));
    const QImage lue = LireImage(chemin);
    QCOMPARE(lue.size(), QSize(12, 8));
    const QRgb p = lue.pixel(6, 4);
    QVERIFY(qBlue(p) > 240 && qRed(p) < 15 && qGreen(p) < 15);
}

void TestLectureImage::metafichier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("entetePlacable");
    QTest::newRow("dessin.wmf") << "dessin.wmf" << true;
    QTest::newRow("sous un nom .jpg") << "dessin.jpg" << true;
    QTest::newRow("nom commençant par un tiret") << "-o dessin.wmf" << true;
    QTest::newRow("sans en-tête placable") << "simple.wmf" << false;
}

// The drawing of the metafile, checked by its pixels: the red rectangle on its white
// ground, at its place.
void TestLectureImage::metafichier()
{
    QFETCH(QString, nom);
    QFETCH(bool, entetePlacable);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    const QByteArray octets = metafichier::RectangleRouge();
    QVERIFY(metafichier::Ecrire(chemin, entetePlacable ? octets : octets.mid(22)));

    const QImage lue = LireImage(chemin);
    QVERIFY(!lue.isNull());
    // Without its placeable header the picture is sized from its window: a pixel more.
    QVERIFY(qAbs(lue.width() - metafichier::Largeur) <= 1);
    QVERIFY(qAbs(lue.height() - metafichier::Hauteur) <= 1);
    const QRect r = metafichier::Rectangle;
    for (const QPoint &p : {r.center(), r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2)})
        QCOMPARE(lue.pixel(p), qRgb(255, 0, 0));
    for (const QPoint &p :
         {QPoint(5, 5), QPoint(r.left() - 3, r.center().y()), QPoint(r.right() + 3, r.center().y()),
          QPoint(r.center().x(), r.top() - 3), QPoint(r.center().x(), r.bottom() + 3),
          QPoint(95, 55)})
        QCOMPARE(lue.pixel(p), qRgb(255, 255, 255));
    // Nothing of the conversion is left beside the file.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{nom});
}

void TestLectureImage::metafichierIllisible_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("en-têtes seuls") << metafichier::Tronque(22 + 18);
    QTest::newRow("coupé au milieu d'un enregistrement") << metafichier::Tronque(60);
    QByteArray bruit = metafichier::RectangleRouge().left(22);
    for (int i = 0; i < 300; ++i)
        bruit.append(char((i * 73 + 41) & 0xFF));
    QTest::newRow("en-tête placable puis du bruit") << bruit;
}

// A metafile the converter cannot read gives no picture, and the program goes on.
void TestLectureImage::metafichierIllisible()
{
    QFETCH(QByteArray, contenu);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("casse.wmf"));
    QVERIFY(metafichier::Ecrire(chemin, contenu));
    QVERIFY(LireImage(chemin).isNull());
}

void TestLectureImage::convertisseurEnDefaut_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no converter on PATH at all
    QTest::newRow("absent") << QByteArray();
    QTest::newRow("qui plante") << QByteArray("#!/bin/sh\nkill -SEGV $$\n");
    QTest::newRow("qui échoue") << QByteArray("#!/bin/sh\nexit 3\n");
    QTest::newRow("qui écrit autre chose que du SVG")
        << QByteArray("#!/bin/sh\nfor a; do dernier=$prec; prec=$a; done\n"
                      "echo 'pas du svg' > \"$dernier\"\n");
}

// The converter missing, crashing or failing: no picture, and no crash of ours.
void TestLectureImage::convertisseurEnDefaut()
{
    QFETCH(QByteArray, script);
    QTemporaryDir dossier;
    const QString outils = dossier.filePath(QStringLiteral("outils"));
    QVERIFY(QDir().mkpath(outils));
    if (!script.isEmpty())
        QVERIFY(ecrireScript(outils + QStringLiteral("/wmf2svg"), script));
    const QString chemin = dossier.filePath(QStringLiteral("dessin.wmf"));
    QVERIFY(metafichier::Ecrire(chemin, metafichier::RectangleRouge()));
    CheminExecutables path(QFile::encodeName(outils));
    QVERIFY(LireImage(chemin).isNull());
}

void TestLectureImage::echecs()
{
    QTemporaryDir dossier;
    const QString texte = dossier.filePath(QStringLiteral("texte.bmp"));
    QFile f(texte);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    QVERIFY(LireImage(texte).isNull());
    QVERIFY(LireImage(dossier.filePath(QStringLiteral("absent.bmp"))).isNull());
    QVERIFY(LireImage(dossier.path()).isNull());
    QVERIFY(LireImage(QString()).isNull());
}

// Qt refuses pictures above its allocation limit (256 MB by default). A limit of 1 MB
// stands for it here, so that the test needs no picture of 256 MB.
void TestLectureImage::plusGrandeQueLaLimiteParDefaut()
{
    QTemporaryDir dossier;
    QImage grande(1200, 1000, QImage::Format_RGB32);
    grande.fill(qRgb(250, 240, 230));
    grande.setPixel(1199, 999, qRgb(1, 2, 3));
    const QString chemin = dossier.filePath(QStringLiteral("grande.png"));
    QVERIFY(grande.save(chemin, "PNG"));

    QImageReader::setAllocationLimit(1);
    QVERIFY(QImageReader(chemin).read().isNull()); // refused as Qt stands
    const QImage lue = LireImage(chemin);
    QCOMPARE(lue.size(), QSize(1200, 1000));
    QCOMPARE(lue.pixel(1199, 999), qRgb(1, 2, 3));
    QCOMPARE(QImageReader::allocationLimit(), limiteAllocationMo());
    QVERIFY(limiteAllocationMo() == 0 || limiteAllocationMo() > 256);
}

QTEST_GUILESS_MAIN(TestLectureImage)
#include "tst_lecture_image.moc"
