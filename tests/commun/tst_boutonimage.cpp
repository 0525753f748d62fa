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

QPixmap uni(const QColor &couleur)
{
    QPixmap p(8, 8);
    p.fill(couleur);
    return p;
}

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
    std::unique_ptr<QWidget> fenetre_;
    BoutonImage *bouton_ = nullptr;
};

void TestBoutonImage::init()
{
    fenetre_ = std::make_unique<QWidget>();
    fenetre_->resize(200, 100);
    bouton_ = new BoutonImage(fenetre_.get());
    bouton_->setGeometry(10, 10, 80, 40);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
}

void TestBoutonImage::cleanup()
{
    fenetre_.reset();
}

void TestBoutonImage::clicUtilisateurBascule()
{
    QList<bool> vus;
    connect(bouton_, &BoutonImage::clic, this, [&] { vus << bouton_->estEnfonce(); });
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(vus, QList<bool>{true});
    QVERIFY(bouton_->estEnfonce());
    // A click on a pressed button releases it: the sort button of the mode in force
    // only toggles.
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(vus, (QList<bool>{true, false}));
    QVERIFY(!bouton_->estEnfonce());
    QTest::mouseClick(bouton_, Qt::RightButton);
    QCOMPARE(vus.size(), 2);
}

// A double click once ran a button's action twice (a sort button ended up pressed)
// and a caption panel's click twice.
void TestBoutonImage::doubleClicUnSeulClic()
{
    QSignalSpy clics(bouton_, &BoutonImage::clic);
    DoubleCliquer(bouton_);
    QCOMPARE(clics.count(), 1);
    QVERIFY(bouton_->estEnfonce());

    auto *panneau = new Panneau(fenetre_.get());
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
    QSignalSpy clics(bouton_, &BoutonImage::clic);
    QTest::mousePress(bouton_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(bouton_, Qt::LeftButton, {}, QPoint(150, 80));
    QCOMPARE(clics.count(), 0);
    QVERIFY(!bouton_->estEnfonce());
    // The next real click still works.
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(clics.count(), 1);
}

void TestBoutonImage::boutonDesactive()
{
    QSignalSpy clics(bouton_, &BoutonImage::clic);
    bouton_->setEnabled(false);
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(clics.count(), 0);
    bouton_->setEnabled(true);
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(clics.count(), 1);
}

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
    bouton_->setEnfonce(depart);
    QList<bool> vus;
    connect(bouton_, &BoutonImage::clic, this, [&] { vus << bouton_->estEnfonce(); });
    bouton_->setEnfonce(demande);
    QCOMPARE(vus.size(), clics);
    if (clics > 0) {
        // The handler already sees the new state.
        QCOMPARE(vus.first(), demande);
    }
    QCOMPARE(bouton_->estEnfonce(), demande);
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
    QSignalSpy clics(bouton_, &BoutonImage::clic);
    bouton_->connecterAction(this, [&] {
        ++actions;
        enfonceDurantAction = bouton_->estEnfonce();
    });
    if (parLeCode) {
        bouton_->setEnfonce(true);
    } else {
        QTest::mouseClick(bouton_, Qt::LeftButton);
    }
    QCOMPARE(actions, 1);
    QVERIFY(enfonceDurantAction);
    QVERIFY(!bouton_->estEnfonce());
    // The press and the release each raised the click; the second did nothing.
    QCOMPARE(clics.count(), 2);
    // Releasing an already released button runs nothing.
    bouton_->setEnfonce(false);
    QCOMPARE(actions, 1);
}

void TestBoutonImage::actionQuiEchoue()
{
    int actions = 0;
    bouton_->connecterAction(this, [&] {
        ++actions;
        throw std::runtime_error("base absente");
    });
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(actions, 1);
    QVERIFY(!bouton_->estEnfonce());
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QCOMPARE(actions, 2);
}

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
    bouton_->setImageNormale(normale);
    if (avecImageSurvol) {
        bouton_->setImageSurvol(dessus);
    }
    bouton_->setTexte(QStringLiteral("Recettes"));
    bouton_->setCouleurTexte(couleurRepos);
    bouton_->setCouleurTexteSurvol(couleurSurvol);
    QSignalSpy entrees(bouton_, &BoutonImage::entree);
    QSignalSpy sorties(bouton_, &BoutonImage::sortie);

    entrer(*bouton_);
    QCOMPARE(entrees.count(), 1);
    QCOMPARE(bouton_->image().cacheKey(), (avecImageSurvol ? dessus : normale).cacheKey());
    QCOMPARE(bouton_->couleurAffichee(), attendueSurvol);

    sortir(*bouton_);
    QCOMPARE(sorties.count(), 1);
    QCOMPARE(bouton_->image().cacheKey(), normale.cacheKey());
    QCOMPARE(bouton_->couleurAffichee(), couleurRepos);
}

void TestBoutonImage::imageNormaleSousLePointeur()
{
    // The minimise and close buttons show their normal picture once released, while
    // the pointer is still over them; leaving keeps it.
    const QPixmap normale = uni(Qt::red);
    bouton_->setImageNormale(normale);
    bouton_->setImageSurvol(uni(Qt::blue));
    entrer(*bouton_);
    bouton_->afficherImageNormale();
    QCOMPARE(bouton_->image().cacheKey(), normale.cacheKey());
    sortir(*bouton_);
    QCOMPARE(bouton_->image().cacheKey(), normale.cacheKey());
    entrer(*bouton_);
    QCOMPARE(bouton_->image().cacheKey(), bouton_->imageSurvol().cacheKey());
}

QTEST_MAIN(TestBoutonImage)
#include "tst_boutonimage.moc"
