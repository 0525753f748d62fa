#include "commun/Peau.h"

#include <QPainter>
#include <QTest>

using namespace commun;

class TestPeau : public QObject
{
    Q_OBJECT

private slots:
    void modesAffichage_data();
    void modesAffichage();
    void retourDuMode2();
};

namespace {

// 4 x 2: red on the left half, blue on the right half.
QPixmap deuxCouleurs()
{
    QImage image(4, 2, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 2, 2, Qt::red);
    p.fillRect(2, 0, 2, 2, Qt::blue);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

void TestPeau::modesAffichage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QColor>("hautGauche");   // pixel (0, 0)
    QTest::addColumn<QColor>("milieuDroite"); // pixel (3, 1): the picture's blue half
    QTest::addColumn<QColor>("basDroite");    // pixel of the widget's far corner
    const QColor rien;                        // nothing painted: the window's background
    QTest::newRow("0 taille naturelle")
        << 0 << QSize(40, 20) << QColor(Qt::red) << QColor(Qt::blue) << rien;
    QTest::newRow("1 étirée") << 1 << QSize(40, 20) << QColor(Qt::red) << QColor(Qt::red)
                              << QColor(Qt::blue);
    QTest::newRow("2 taille de l'image")
        << 2 << QSize(4, 2) << QColor(Qt::red) << QColor(Qt::blue) << QColor(Qt::blue);
    QTest::newRow("mode inconnu peint comme 0")
        << 7 << QSize(40, 20) << QColor(Qt::red) << QColor(Qt::blue) << rien;
}

void TestPeau::modesAffichage()
{
    QFETCH(int, mode);
    QFETCH(QSize, taille);
    QFETCH(QColor, hautGauche);
    QFETCH(QColor, milieuDroite);
    QFETCH(QColor, basDroite);
    Peau peau;
    peau.resize(40, 20);
    peau.setImage(deuxCouleurs());
    peau.setModeAffichage(mode);
    QCOMPARE(peau.modeAffichage(), mode);
    QCOMPARE(peau.size(), taille);

    const QImage rendu = peau.grab().toImage();
    const QColor fond = peau.palette().color(QPalette::Window);
    QCOMPARE(rendu.pixelColor(0, 0), hautGauche);
    QCOMPARE(rendu.pixelColor(3, 1), milieuDroite);
    const QPoint coin(taille.width() - 1, taille.height() - 1);
    QCOMPARE(rendu.pixelColor(coin), basDroite.isValid() ? basDroite : fond);
}

void TestPeau::retourDuMode2()
{
    // The display-mode dialog lets the user try the modes one after the other on the
    // main window: after mode 2 the skin covers the window again, controls in place.
    Peau peau;
    peau.resize(40, 20);
    auto *enfant = new QWidget(&peau);
    enfant->setGeometry(5, 6, 7, 8);
    peau.setImage(deuxCouleurs());
    peau.setModeAffichage(2);
    peau.setModeAffichage(1);
    QCOMPARE(peau.size(), QSize(40, 20));
    QCOMPARE(peau.grab().toImage().pixelColor(39, 19), QColor(Qt::blue));
    QCOMPARE(enfant->geometry(), QRect(5, 6, 7, 8));
}

QTEST_MAIN(TestPeau)
#include "tst_peau.moc"
