// The task-bar restore on a real display: the tool window it brings back, kept loaded
// or loaded anew, stands over the visible main window, active, and answers the user's
// clicks.
#include "BancPrincipal.h"
#include "ControlesFrmmain.h"
#include "EntreeReelle.h"
#include "LivreTest.h"
#include "MainDeTest.h"
#include "QuandModal.h"
#include "commun/BoutonImage.h"
#include "principal/EtatProgramme.h"
#include "principal/FenetresOutils.h"
#include "principal/FenetresPrincipal.h"
#include "principal/FrmFind.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace principal;

namespace {

// A tool window that is no dialog, of the main window's size: one button, which hides
// it, as the tool windows' own close buttons do.
void enregistrerFenetreNonModale(int outil)
{
    FenetresOutils::enregistrer(outil, [](Frmmain &principale) -> QWidget * {
        auto *fenetre = new QWidget(&principale, Qt::Window | Qt::FramelessWindowHint);
        fenetre->resize(principale.size());
        auto *quitter = new QPushButton(QStringLiteral("Fermer"), fenetre);
        quitter->setObjectName(QStringLiteral("Quit"));
        quitter->setGeometry(fenetre->rect().adjusted(100, 100, -100, -100));
        QObject::connect(quitter, &QPushButton::clicked, fenetre, &QWidget::hide);
        return FenetresOutils::afficherALaPlace(fenetre, principale);
    });
}

} // namespace

class TestRestaurationXcb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fenetreRouverteAuDessus_data();
    void fenetreRouverteAuDessus();
};

void TestRestaurationXcb::initTestCase()
{
    // Each row clicks the same close button soon after the last: a click of its own,
    // never the second half of a double click.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

void TestRestaurationXcb::init()
{
    etat::EcranCourant = etat::EcranPrincipal;
    EnregistrerFenetresPrincipal();
    enregistrerFenetreNonModale(0);
}

void TestRestaurationXcb::fenetreRouverteAuDessus_data()
{
    QTest::addColumn<int>("outil");
    QTest::addColumn<bool>("chargee"); // left loaded by the tool's last showing
    QTest::newRow("recherche laissée chargée") << 4 << true;
    QTest::newRow("recherche chargée à neuf") << 4 << false;
    QTest::newRow("fenêtre non modale laissée chargée") << 0 << true;
    QTest::newRow("fenêtre non modale chargée à neuf") << 0 << false;
}

// Restored after the search window's Quit, the search window came back under the main
// window and no click reached either: the program looked frozen. A window loaded anew
// by the restore hid the main window.
void TestRestaurationXcb::fenetreRouverteAuDessus()
{
    QFETCH(int, outil);
    QFETCH(bool, chargee);
    LivreTest livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The button that closes a tool window.
    auto fermer = [](QWidget *fenetre) {
        return fenetre->findChild<QWidget *>(QStringLiteral("Quit"));
    };
    if (chargee) {
        QuandModal([&](QWidget *modal) { QTest::mouseClick(fermer(modal), Qt::LeftButton); });
        Outils(f, outil)->setEnfonce(true);
        QTRY_VERIFY(FenetresOutils::derniere(outil) &&
                    !FenetresOutils::derniere(outil)->isVisible());
        QTRY_VERIFY(f.isVisible());
    } else {
        etat::EcranCourant = qint16(outil);
    }
    QPointer<QWidget> avant = FenetresOutils::derniere(outil);
    pop(f)->showMinimized();
    QVERIFY(!f.isVisible());

    // What the user finds, looked at from inside the window's loop when it has one.
    QPointer<QWidget> ouverte;
    bool principaleVisible = false, active = false, fermeeParLeClic = false, fait = false;
    QuandModal([&](QWidget *modal) {
        ouverte = modal;
        principaleVisible = f.isVisible();
        // The keyboard goes to it.
        active = QTest::qWaitFor(
            [modal] { return QGuiApplication::focusWindow() == modal->windowHandle(); });
        if (QWidget *bouton = fermer(modal))
            CliquerReellement(bouton, bouton->rect().center());
        fermeeParLeClic = QTest::qWaitFor([modal] { return !modal->isVisible(); });
        // A window the click missed would hold the test in its loop.
        if (!fermeeParLeClic)
            modal->hide();
        fait = true;
    });
    pop(f)->showNormal();
    QTRY_VERIFY(fait);
    QVERIFY(ouverte);
    QCOMPARE(ouverte.data(), FenetresOutils::derniere(outil));
    QCOMPARE(chargee, ouverte == avant);
    QVERIFY(principaleVisible);
    QVERIFY(active);
    QVERIFY(fermeeParLeClic);
    QVERIFY(f.isVisible());
    QCOMPARE(etat::EcranCourant, qint16(outil));
}

MIJOTINE_TEST_MAIN(TestRestaurationXcb)

#include "tst_restauration_xcb.moc"
