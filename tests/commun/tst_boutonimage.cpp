/*
 * Drives a BoutonImage with simulated mouse and hover events, and from code, then checks its
 * pressed state, the clic signals it raises, and the picture and text colour it shows. The button
 * is a toggle that signals each change of state, and connecterAction() builds a push button on top
 * of that. init() gives each test a fresh window with one released button, and cleanup() destroys
 * both, so no state passes from one test to the next. Clicks go through QTest, while entering and
 * leaving are sent as events without moving the real pointer.
 */
#include "DoubleClic.h"
#include "commun/BoutonImage.h"
#include "commun/Panneau.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace commun;

namespace {

// Each call creates a new pixmap with its own cacheKey(). The tests can therefore tell two
// pictures apart by key without comparing pixels.
QPixmap uni(const QColor &couleur)
{
    QPixmap p(8, 8);
    p.fill(couleur);
    return p;
}

// sendEvent() delivers at once, so the button has already reacted when this returns. The three
// points are the local, window and global positions.
void entrer(QWidget &w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&w, &e);
}

void sortir(QWidget &w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &e);
}

} // namespace

class TestBoutonImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clicUtilisateurBascule();
    void relacheHorsDuBouton();
    void doubleClicUnSeulClic();
    void boutonDesactive();
    void enfoncerDepuisLeCode_data();
    void enfoncerDepuisLeCode();
    void actionSeulementEnfonce_data();
    void actionSeulementEnfonce();
    void actionQuiEchoue();
    void survol_data();
    void survol();
    void imageNormaleSousLePointeur();

private:
    // Owns the window, and through Qt's parenting the button too. m_bouton must not be deleted by
    // hand and dangles between cleanup() and the next init().
    std::unique_ptr<QWidget> m_fenetre;
    BoutonImage *m_bouton = nullptr;
};

void TestBoutonImage::init()
{
    m_fenetre = std::make_unique<QWidget>();
    m_fenetre->resize(200, 100);
    m_bouton = new BoutonImage(m_fenetre.get());
    m_bouton->setGeometry(10, 10, 80, 40);
    m_fenetre->show();
    // The wait makes sure the window is on screen before a test sends it mouse events.
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
}

void TestBoutonImage::cleanup()
{
    // Deleting the button also drops its connections. The tests connect lambdas that hold
    // references to their own local variables, with the longer-lived test object as context, so a
    // connection that outlived its test would refer to dead variables.
    m_fenetre.reset();
}

void TestBoutonImage::clicUtilisateurBascule()
{
    QList<bool> vus;
    // Stores the state seen inside each signal, so the list gives both the number of clicks and
    // the order of the states.
    connect(m_bouton, &BoutonImage::clic, this, [&] { vus << m_bouton->estEnfonce(); });
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    QCOMPARE(vus, QList<bool>{true});
    QVERIFY(m_bouton->estEnfonce());
    // A click on a pressed button releases it: the sort button of the mode in force
    // only toggles.
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(vus, (QList<bool>{true, false}));
    QVERIFY(!m_bouton->estEnfonce());
    QTest::mouseClick(m_bouton, Qt::RightButton);
    // The size stays at 2: a right click neither signals nor toggles.
    QCOMPARE(vus.size(), 2);
}

// A double click once ran a button's action twice (a sort button ended up pressed)
// and a caption panel's click twice.
void TestBoutonImage::doubleClicUnSeulClic()
{
    QSignalSpy clics(m_bouton, &BoutonImage::clic);
    DoubleCliquer(m_bouton);
    QCOMPARE(clics.count(), 1);
    // One toggle from released leaves the button pressed; two would leave it released again, which
    // the click count alone would not show.
    QVERIFY(m_bouton->estEnfonce());

    // The window owns the panel, so cleanup() deletes it. It starts at x = 100, clear of the
    // button, which ends before x = 90.
    auto *panneau = new Panneau(m_fenetre.get());
    panneau->setGeometry(100, 10, 80, 40);
    panneau->show();
    QSignalSpy clicsPanneau(panneau, &Panneau::clic);
    QSignalSpy doubles(panneau, &Panneau::doubleClic);
    DoubleCliquer(panneau);
    QCOMPARE(clicsPanneau.count(), 1);
    QCOMPARE(doubles.count(), 1);
    // The next click is a click again.
    QTest::mouseClick(panneau, Qt::LeftButton);
    QCOMPARE(clicsPanneau.count(), 2);
}

void TestBoutonImage::relacheHorsDuBouton()
{
    QSignalSpy clics(m_bouton, &BoutonImage::clic);
    QTest::mousePress(m_bouton, Qt::LeftButton, {}, QPoint(5, 5));
    // The position is relative to the button, which is 80 x 40, so (150, 80) lies outside it. The
    // release still goes to the button, as it does for a widget that holds the mouse after a
    // press.
    QTest::mouseRelease(m_bouton, Qt::LeftButton, {}, QPoint(150, 80));
    QCOMPARE(clics.count(), 0);
    QVERIFY(!m_bouton->estEnfonce());
    // The next real click still works.
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    QCOMPARE(clics.count(), 1);
}

void TestBoutonImage::boutonDesactive()
{
    QSignalSpy clics(m_bouton, &BoutonImage::clic);
    m_bouton->setEnabled(false);
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    QCOMPARE(clics.count(), 0);
    m_bouton->setEnabled(true);
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    // A total of 1 also shows that the click made while the button was disabled was not kept for
    // later.
    QCOMPARE(clics.count(), 1);
}

// A click is expected exactly when the state changes: false to true and true to false give 1, and
// asking for the state already in force gives 0.
void TestBoutonImage::enfoncerDepuisLeCode_data()
{
    QTest::addColumn<bool>("depart");
    QTest::addColumn<bool>("demande");
    QTest::addColumn<int>("clics");
    QTest::newRow("enfoncer un bouton relâché") << false << true << 1;
    QTest::newRow("relâcher un bouton enfoncé") << true << false << 1;
    QTest::newRow("enfoncer un bouton enfoncé") << true << true << 0;
    QTest::newRow("relâcher un bouton relâché") << false << false << 0;
}

void TestBoutonImage::enfoncerDepuisLeCode()
{
    QFETCH(bool, depart);
    QFETCH(bool, demande);
    QFETCH(int, clics);
    // The starting state is set before the handler is connected; otherwise the click raised for a
    // row that starts pressed would be counted too.
    m_bouton->setEnfonce(depart);
    QList<bool> vus;
    connect(m_bouton, &BoutonImage::clic, this, [&] { vus << m_bouton->estEnfonce(); });
    m_bouton->setEnfonce(demande);
    QCOMPARE(vus.size(), clics);
    // On the rows without a click the list is empty, and first() may not be called on an empty
    // list.
    if (clics > 0) {
        // The handler already sees the new state.
        QCOMPARE(vus.first(), demande);
    }
    QCOMPARE(m_bouton->estEnfonce(), demande);
}

void TestBoutonImage::actionSeulementEnfonce_data()
{
    QTest::addColumn<bool>("parLeCode");
    QTest::newRow("clic de l'utilisateur") << false;
    // The caption panel of a tool presses the tool: the same action runs.
    QTest::newRow("enfoncé par le code") << true;
}

void TestBoutonImage::actionSeulementEnfonce()
{
    QFETCH(bool, parLeCode);
    int actions = 0;
    bool enfonceDurantAction = false;
    QSignalSpy clics(m_bouton, &BoutonImage::clic);
    // The action reads the state while it runs, to show that the button is still pressed then and
    // is released only afterwards. In sequence: press, first clic, action with the state true,
    // release, second clic with no action.
    m_bouton->connecterAction(this, [&] {
        ++actions;
        enfonceDurantAction = m_bouton->estEnfonce();
    });
    if (parLeCode) {
        // Pressing from code must give the same result as the mouse click in the other branch, so
        // the checks below are shared.
        m_bouton->setEnfonce(true);
    } else {
        QTest::mouseClick(m_bouton, Qt::LeftButton);
    }
    QCOMPARE(actions, 1);
    QVERIFY(enfonceDurantAction);
    QVERIFY(!m_bouton->estEnfonce());
    // The press and the release each raised the click; the second did nothing.
    QCOMPARE(clics.count(), 2);
    // Releasing an already released button runs nothing.
    m_bouton->setEnfonce(false);
    QCOMPARE(actions, 1);
}

void TestBoutonImage::actionQuiEchoue()
{
    int actions = 0;
    m_bouton->connecterAction(this, [&] {
        ++actions;
        // The exception must not come out of mouseClick(): Qt does not support exceptions thrown
        // through its event handling, and here one would also end the test.
        throw std::runtime_error("base absente");
    });
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    QCOMPARE(actions, 1);
    QVERIFY(!m_bouton->estEnfonce());
    QTest::mouseClick(m_bouton, Qt::LeftButton);
    // The second click can run the action only if the button was released after the failure. Had
    // it stayed pressed, this click would have released it and the count would still be 1.
    QCOMPARE(actions, 2);
}

// An invalid QColor() as hover colour means that none is set, and the expected colour is then the
// colour at rest. In the same way, a button without a hover picture keeps its normal one.
void TestBoutonImage::survol_data()
{
    QTest::addColumn<bool>("avecImageSurvol");
    QTest::addColumn<QColor>("couleurRepos");
    QTest::addColumn<QColor>("couleurSurvol");
    QTest::addColumn<QColor>("attendueSurvol");
    QTest::newRow("bouton de fermeture")
        << true << QColor(Qt::black) << QColor() << QColor(Qt::black);
    QTest::newRow("bouton de tri au repos")
        << false << QColor(Qt::white) << QColor(Qt::yellow) << QColor(Qt::yellow);
    // The caption of the mode in force is black and keeps its colour under the pointer.
    QTest::newRow("bouton du tri en vigueur")
        << false << QColor(Qt::black) << QColor() << QColor(Qt::black);
}

void TestBoutonImage::survol()
{
    QFETCH(bool, avecImageSurvol);
    QFETCH(QColor, couleurRepos);
    QFETCH(QColor, couleurSurvol);
    QFETCH(QColor, attendueSurvol);
    const QPixmap normale = uni(Qt::red);
    const QPixmap dessus = uni(Qt::blue);
    m_bouton->setImageNormale(normale);
    if (avecImageSurvol) {
        m_bouton->setImageSurvol(dessus);
    }
    m_bouton->setTexte(QStringLiteral("Recettes"));
    m_bouton->setCouleurTexte(couleurRepos);
    m_bouton->setCouleurTexteSurvol(couleurSurvol);
    QSignalSpy entrees(m_bouton, &BoutonImage::entree);
    QSignalSpy sorties(m_bouton, &BoutonImage::sortie);

    entrer(*m_bouton);
    QCOMPARE(entrees.count(), 1);
    // Copies of a pixmap share its cache key, so equal keys mean the button shows the very picture
    // it was given.
    QCOMPARE(m_bouton->image().cacheKey(), (avecImageSurvol ? dessus : normale).cacheKey());
    QCOMPARE(m_bouton->couleurAffichee(), attendueSurvol);

    sortir(*m_bouton);
    QCOMPARE(sorties.count(), 1);
    QCOMPARE(m_bouton->image().cacheKey(), normale.cacheKey());
    QCOMPARE(m_bouton->couleurAffichee(), couleurRepos);
}

void TestBoutonImage::imageNormaleSousLePointeur()
{
    // The minimise and close buttons show their normal picture once released, while
    // the pointer is still over them; leaving keeps it.
    const QPixmap normale = uni(Qt::red);
    m_bouton->setImageNormale(normale);
    m_bouton->setImageSurvol(uni(Qt::blue));
    entrer(*m_bouton);
    // Called between entering and leaving, so the normal picture has to replace the hover picture
    // while the pointer still counts as inside. The second entry below shows that the change lasts
    // for one hover, not for good.
    m_bouton->afficherImageNormale();
    QCOMPARE(m_bouton->image().cacheKey(), normale.cacheKey());
    sortir(*m_bouton);
    QCOMPARE(m_bouton->image().cacheKey(), normale.cacheKey());
    entrer(*m_bouton);
    QCOMPARE(m_bouton->image().cacheKey(), m_bouton->imageSurvol().cacheKey());
}

QTEST_MAIN(TestBoutonImage)
#include "tst_boutonimage.moc"
