/*
 * Tests two scope guards, one that shows the hourglass cursor and one that shows a panel during
 * some work. Each acts in its constructor and undoes it in its destructor, so the checks sit
 * inside the block, after its normal end and after an exception has left it. Qt's stack of
 * override cursors is global, so each cursor test must leave it empty for the next.
 */
#include "commun/AffichageTemporaire.h"
#include "commun/CurseurSablier.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <stdexcept>

using namespace commun;

class TestGardes : public QObject
{
    Q_OBJECT

private slots:
    void sablierRestaure();
    void sablierApresException();
    void panneauAfficheLeTempsDuTravail();
};

namespace {

Qt::CursorShape curseur()
{
    // The pointer is null when no override cursor is set, and the arrow then stands for that case.
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

} // namespace

void TestGardes::sablierRestaure()
{
    QVERIFY(!QGuiApplication::overrideCursor());
    // Puts another cursor underneath, to show that the guards remove just their own entries and do
    // not empty the stack.
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    {
        CurseurSablier dehors;
        QCOMPARE(curseur(), Qt::WaitCursor);
        {
            // A list fill inside a restore: both set the hourglass.
            CurseurSablier dedans;
            QCOMPARE(curseur(), Qt::WaitCursor);
        }
        QCOMPARE(curseur(), Qt::WaitCursor);
    }
    QCOMPARE(curseur(), Qt::PointingHandCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestGardes::sablierApresException()
{
    try {
        CurseurSablier sablier;
        throw std::runtime_error("base illisible");
    } catch (const std::runtime_error &) {
    }
    // The guard was destroyed while the exception left the try block, so the cursor is already
    // gone here.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestGardes::panneauAfficheLeTempsDuTravail()
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto *chargement = new QLabel(QStringLiteral("Chargement ..."), &fenetre);
    auto *liste = new QLabel(&fenetre); // created later, so it lies over the panel
    chargement->hide();
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    try {
        AffichageTemporaire affichage(chargement);
        QVERIFY(chargement->isVisible());
        // Brought to the front of its siblings.
        QCOMPARE(fenetre.children().last(), chargement);
        throw std::runtime_error("remplissage interrompu");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(chargement->isHidden());
    QVERIFY(liste->isVisible());

    // A panel deleted during the work is left alone.
    {
        AffichageTemporaire affichage(chargement);
        // Deleting the panel also removes it from its parent. The guard's destructor runs after
        // this and must notice that the panel no longer exists.
        delete chargement;
    }
}

QTEST_MAIN(TestGardes)
#include "tst_gardes.moc"
