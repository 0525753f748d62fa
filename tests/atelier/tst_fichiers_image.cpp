/*
 * Checks how pictures are named, written to disk and read back as bitmaps. In the cases that
 * write, a small picture is built in memory, enregistrerBitmap or passerParFichier puts it inside
 * a QTemporaryDir, and the pixels that return are compared with known values. Reading goes through
 * commun::LireImage, so writer and reader are tested together. Slots that write make their own
 * folder, so no state passes between cases.
 */
#include "DisqueTransparent.h"
#include "atelier/FichiersImage.h"
#include "commun/LectureImage.h"

#include <QFile>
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
    void transparenceSurFondBlanc();
};

void TestFichiersImage::nomBitmap_data()
{
    // Column names and types have to match the QFETCH lines in nomBitmap(), which runs once per
    // row.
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
    // Without the dot, or with .jpg in a folder name as in the next row, there is no extension to
    // replace.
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
    // The largest values are 22 * 11 = 242, 16 * 15 = 240 and 38 * 3 = 114, so no channel wraps.
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            image.setPixel(x, y, qRgb(x * 11, y * 15, (x + y) * 3));
    const QString chemin = dossier.filePath(QStringLiteral("essai.bmp"));
    QVERIFY(enregistrerBitmap(image, chemin));
    const QImage relue = commun::LireImage(chemin);
    QCOMPARE(relue.size(), image.size());
    // QImage equality covers the format as well, so the picture read back is brought to RGB32
    // first.
    QCOMPARE(relue.convertToFormat(QImage::Format_RGB32), image);

    // Replacing a file writes the new picture whole.
    const QImage petite = image.copy(0, 0, 3, 2);
    // The new picture is much smaller than the old one, 3 x 2 against 23 x 17, so an old size
    // would show.
    QVERIFY(enregistrerBitmap(petite, chemin));
    QCOMPARE(commun::LireImage(chemin).convertToFormat(QImage::Format_RGB32), petite);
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
        // BM is the two-byte signature that opens a bitmap; the suffix has no say in it.
        QCOMPARE(f.read(2), QByteArray("BM"));
        QCOMPARE(commun::LireImage(chemin).pixel(2, 2), qRgb(10, 200, 30));
    }
}

void TestFichiersImage::echecs()
{
    QTemporaryDir dossier;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(!enregistrerBitmap(image, dossier.filePath(QStringLiteral("absent/a.bmp"))));
    // A null picture has to fail too, and without leaving an empty a.bmp behind.
    QVERIFY(!enregistrerBitmap(QImage(), dossier.filePath(QStringLiteral("a.bmp"))));
    QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("a.bmp"))));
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
    // (4, 2) is the last pixel of a 5 x 3 picture, and qRgb gives it full alpha, so nothing is
    // blended.
    QCOMPARE(passee.pixel(4, 2), qRgb(1, 2, 3));
    QCOMPARE(passee.size(), image.size());

    // The folder is not there, so the write fails; the result has to equal the picture passed in,
    // format included.
    const QImage gardee = passerParFichier(image, dossier.filePath(QStringLiteral("absent/t.bmp")));
    QCOMPARE(gardee, image);
}

// A bitmap has no alpha channel: the transparent ground went black and the disc solid.
// Both are composed on the window's colour, white, in the picture and in its file.
void TestFichiersImage::transparenceSurFondBlanc()
{
    const QImage disque = DisqueTransparent(20, 20);
    const QImage composee = surFondFenetre(disque);
    QVERIFY(!composee.hasAlphaChannel());
    QCOMPARE(composee.pixel(0, 0), qRgb(255, 255, 255));
    QVERIFY(RougeSurBlanc(composee.pixel(10, 10)));

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("disque.bmp"));
    // The disc itself is saved, not composee, so enregistrerBitmap has to lay it on white on its
    // own.
    QVERIFY(enregistrerBitmap(disque, chemin));
    const QImage relue = commun::LireImage(chemin);
    QCOMPARE(relue.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(relue.pixel(19, 19), qRgb(255, 255, 255));
    QVERIFY(RougeSurBlanc(relue.pixel(10, 10)));
    QCOMPARE(passerParFichier(disque, chemin).pixel(1, 1), qRgb(255, 255, 255));

    // An opaque picture is left as it is.
    QImage opaque(3, 3, QImage::Format_RGB32);
    opaque.fill(qRgb(9, 8, 7));
    // Equality here includes the format, so an opaque picture may not come back converted.
    QCOMPARE(surFondFenetre(opaque), opaque);
}

QTEST_GUILESS_MAIN(TestFichiersImage)
#include "tst_fichiers_image.moc"
