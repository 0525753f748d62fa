/*
 * Walks through one full visit to the acquisition window: a tool button of the main window opens
 * it, the main window hides meanwhile and returns when Quit is pressed, and a second opening
 * starts with no picture. Settings folder, labels, database and program folder are set up before
 * Frmmain is built.
 */
#include "BaseTemporaire.h"
#include "ControlesFrmmain.h"
#include "atelier/Acquisition.h"
#include "atelier/OutilAcquisition.h"
#include "base/DossierProgramme.h"
#include "base/Libelles.h"
#include "commun/BoutonImage.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace atelier;
using namespace principal;

// Tool 3 of the main window opens a new workshop in its place; leaving the workshop
// brings the main window back and the next opening starts without a picture.
class TestOutilAcquisition : public QObject
{
    Q_OBJECT

private slots:
    void outilTrois();
};

void TestOutilAcquisition::outilTrois()
{
    QTemporaryDir reglages;
    // Set before any window exists, so settings placed under XDG_CONFIG_HOME go to the temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
    base::InitLibelles();
    BaseTemporaire livre;
    base::DefinirDossierProgramme(livre.dossier());
    Frmmain principale;
    FenetresOutils::enregistrer(3, AfficherAcquisition);
    principale.show();

    Outils(principale, 3)->setEnfonce(true);
    QPointer<Acquisition> atelier = qobject_cast<Acquisition *>(FenetresOutils::derniere(3));
    QVERIFY(atelier);
    QVERIFY(atelier->isVisible());
    QVERIFY(atelier->isModal());
    QVERIFY(!principale.isVisible());
    QCOMPARE(atelier->windowIcon().cacheKey(), principale.windowIcon().cacheKey());

    atelier->Quit->setEnfonce(true);
    QVERIFY(principale.isVisible());
    // The QPointer turns null once the window is destroyed; QTRY_VERIFY runs the event loop
    // meanwhile, which a deferred deletion needs.
    QTRY_VERIFY(atelier.isNull());

    Outils(principale, 3)->setEnfonce(true);
    atelier = qobject_cast<Acquisition *>(FenetresOutils::derniere(3));
    QVERIFY(atelier);
    QVERIFY(atelier->imageApercu().isNull());
    QVERIFY(!atelier->Btn_ScanS[0]->isEnabled());
    atelier->Quit->setEnfonce(true);
    QTRY_VERIFY(atelier.isNull());
    // Made through a static call, the registration is not tied to principale, so an empty opener
    // replaces it.
    FenetresOutils::enregistrer(3, {});
}

QTEST_MAIN(TestOutilAcquisition)
#include "tst_outil_acquisition.moc"
