#include "atelier/FichiersImage.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace atelier;

class TestFichiersImage : public QObject
{
    Q_OBJECT

private slots:
    void nomBitmap_data();
    void nomBitmap();
    void allerRetourBitmap();
    void bitmapQuelQueSoitLeNom();
    void echecs();
    void fichierTravail();
    void plusGrandeQueLaLimiteParDefaut();
};

void TestFichiersImage::nomBitmap_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("jpg") << "/a/tarte.jpg"
                         << "/a/tarte.bmp";
    QTest::newRow("JPG") << "/a/tarte.JPG"
                         << "/a/tarte.bmp";
    QTest::newRow("jpeg") << "/a/tarte.jpeg"
                          << "/a/tarte.bmp";
    QTest::newRow("JpEg") << "/a/tarte.JpEg"
                          << "/a/tarte.bmp";
    QTest::newRow("bmp gardé") << "/a/tarte.bmp"
                               << "/a/tarte.bmp";
    QTest::newRow("ico gardé") << "/a/tarte.ico"
                               << "/a/tarte.ico";
    QTest::newRow("jpg sans point") << "/a/tartejpg"
                                    << "/a/tartejpg";
    QTest::newRow("jpg dans le dossier") << "/a.jpg/tarte"
                                         << "/a.jpg/tarte";
    QTest::newRow("vide") << ""
                          << "";
}

void TestFichiersImage::nomBitmap()
{
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QCOMPARE(atelier::nomBitmap(nom), attendu);
}

void TestFichiersImage::allerRetourBitmap()
{
    QTemporaryDir dossier;
    QImage image(23, 17, QImage::Format_RGB32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            image.setPixel(x, y, qRgb(x * 11, y * 15, (x + y) * 3));
    const QString chemin = dossier.filePath(QStringLiteral("essai.bmp"));
    QVERIFY(enregistrerBitmap(image, chemin));
    const QImage relue = chargerImage(chemin);
    QCOMPARE(relue.size(), image.size());
    QCOMPARE(relue.convertToFormat(QImage::Format_RGB32), image);

    // Replacing a file writes the new picture whole.
    const QImage petite = image.copy(0, 0, 3, 2);
    QVERIFY(enregistrerBitmap(petite, chemin));
    QCOMPARE(chargerImage(chemin).convertToFormat(QImage::Format_RGB32), petite);
}

// The content is a bitmap whatever the name says, and it is read back by content.
void TestFichiersImage::bitmapQuelQueSoitLeNom()
{
    QTemporaryDir dossier;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    for (const char *nom : {"a.wmf", "a.ico", "a.jpg", "sans-extension"}) {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        QVERIFY(enregistrerBitmap(image, chemin));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(2), QByteArray("BM"));
        QCOMPARE(chargerImage(chemin).pixel(2, 2), qRgb(10, 200, 30));
    }
}

void TestFichiersImage::echecs()
{
    QTemporaryDir dossier;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(!enregistrerBitmap(image, dossier.filePath(QStringLiteral("absent/a.bmp"))));
    QVERIFY(!enregistrerBitmap(QImage(), dossier.filePath(QStringLiteral("a.bmp"))));
    QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("a.bmp"))));

    const QString texte = dossier.filePath(QStringLiteral("texte.bmp"));
    QFile f(texte);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    QVERIFY(chargerImage(texte).isNull());
    QVERIFY(chargerImage(dossier.filePath(QStringLiteral("absent.bmp"))).isNull());
    QVERIFY(chargerImage(QString()).isNull());
}

// The work file gives back the picture as read from it, or the picture itself when it
// cannot be written.
void TestFichiersImage::fichierTravail()
{
    QTemporaryDir dossier;
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgb(1, 2, 3));
    const QString chemin = dossier.filePath(QStringLiteral("temp.bmp"));
    const QImage passee = passerParFichier(image, chemin);
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(passee.pixel(4, 2), qRgb(1, 2, 3));
    QCOMPARE(passee.size(), image.size());

    const QImage gardee = passerParFichier(image, dossier.filePath(QStringLiteral("absent/t.bmp")));
    QCOMPARE(gardee, image);
}

// Qt refuses pictures above its allocation limit (256 MB by default). A limit of 1 MB
// stands for it here, so that the test needs no picture of 256 MB.
void TestFichiersImage::plusGrandeQueLaLimiteParDefaut()
{
    QTemporaryDir dossier;
    QImage grande(1200, 1000, QImage::Format_RGB32);
    grande.fill(qRgb(250, 240, 230));
    grande.setPixel(1199, 999, qRgb(1, 2, 3));
    const QString chemin = dossier.filePath(QStringLiteral("grande.png"));
    QVERIFY(grande.save(chemin, "PNG"));

    QImageReader::setAllocationLimit(1);
    QVERIFY(QImageReader(chemin).read().isNull()); // refused as Qt stands
    const QImage lue = chargerImage(chemin);
    QCOMPARE(lue.size(), QSize(1200, 1000));
    QCOMPARE(lue.pixel(1199, 999), qRgb(1, 2, 3));
    QCOMPARE(QImageReader::allocationLimit(), limiteAllocationMo());
    QVERIFY(limiteAllocationMo() == 0 || limiteAllocationMo() > 256);
}

QTEST_GUILESS_MAIN(TestFichiersImage)
#include "tst_fichiers_image.moc"
