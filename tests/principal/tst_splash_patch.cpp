// The splash and about window and the display-mode dialog, driven through their named
// controls over a main window started on the search book: the start-up splash, tool 9,
// the check box's setting, the maker's pages, and the three display modes.
#include "BancPrincipal.h"
#include "ControlesFrmmain.h"
#include "LivreRecherche.h"
#include "MainDeTest.h"
#include "QuandModal.h"
#include "base/DossierProgramme.h"
#include "commun/BoutonImage.h"
#include "commun/BoutonOption.h"
#include "commun/CaseACocher.h"
#include "commun/Couleurs.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/TexteAffiche.h"
#include "principal/EtatProgramme.h"
#include "principal/FenetresOutils.h"
#include "principal/FenetresPrincipal.h"
#include "principal/Frmmain.h"
#include "principal/Patch.h"
#include "principal/Splash.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace principal;
using namespace commun;

namespace {

// Drives the splash window and the display-mode dialog with mouse and hover events, then reads the
// outcome from the controls, the stored settings, or the addresses the bench's responder recorded.
// Each test starts a main window on its own search book. Settings are stored before the window
// under test is built, because both windows read them while loading. Some tests build that window
// directly. Others open it from the main window, where it runs modally and holds the caller, so
// the clicks inside it are arranged beforehand with QuandModal.
const QString Auteur = QStringLiteral("https://www.mijotine.example/");

// The rows the tests give the installation: one address that is no web page.
void ajouterLiens()
{
    // Appending keeps what the file already holds. A failed QVERIFY returns from this helper only:
    // the calling test is marked as failed but goes on.
    QFile f(base::DossierProgramme() + QStringLiteral("/installation.ini"));
    QVERIFY(f.open(QIODevice::Append));
    // The number in each key is the index of the button in MesSofts. Row 1 carries markup, row 2 a
    // file address and row 3 plain http; there is no row 4, on which the checks of button 4
    // depend. The file is flushed and closed when f goes out of scope, before the caller builds
    // its Splash.
    f.write("[LiensAutresLogiciels]\n"
            "Adresse0=https://www.mijotine.example/logiciels/potagine.htm\n"
            "Description0=Potagine : le carnet du potager\n"
            "Adresse1=https://www.mijotine.example/logiciels/minutine.htm\n"
            "Description1=Minutine <B>minuteurs</B>\n"
            "Adresse2=file:///etc/passwd\n"
            "Description2=Tablée : plans de table\n"
            "Adresse3=http://www.mijotine.example/logiciels/budgetine.htm\n"
            "Description3=Budgétine : le budget des courses\n");
}

// Delivers the enter event directly, so the hover reaction runs wherever the real pointer is.
// sendEvent returns once the event is handled, and the caller can check the result at once.
void entrer(QWidget *w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
}

void sortir(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Closes every window named `nom` as soon as it shows, and counts the showings; the
// main window's visibility at that moment is kept.
class GuetteurFenetre : public QObject
{
public:
    GuetteurFenetre(QString nom, const QWidget *principale)
        : m_nom(std::move(nom)), m_principale(principale)
    {
        // Installed on the application, the filter sees the events of every object in its thread,
        // including windows that do not exist yet.
        qApp->installEventFilter(this);
    }
    ~GuetteurFenetre() override { qApp->removeEventFilter(this); }
    int montrees = 0;
    bool principaleVisible = false;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // The name alone is not enough, as an object that is no widget could bear it too.
        if (evenement->type() == QEvent::Show && objet->objectName() == m_nom &&
            objet->isWidgetType()) {
            ++montrees;
            principaleVisible = m_principale->isVisible();
            // Queued because the window is still in the middle of its show event. The close runs
            // when the event loop next turns, so a window that runs its own loop has time to enter
            // it and is then released.
            QMetaObject::invokeMethod(objet, "close", Qt::QueuedConnection);
        }
        // The event is only observed: it still reaches the window, which shows normally.
        return false;
    }

private:
    QString m_nom;
    const QWidget *m_principale;
};

} // namespace

class TestSplashPatch : public QObject
{
    Q_OBJECT

private slots:
    void splashAuDemarrage_data();
    void splashAuDemarrage();
    void caseAuChargement_data();
    void caseAuChargement();
    void caseEcritLeReglage();
    void chargementDuSplash();
    void bulleDesLogiciels();
    void pagesOuvertes_data();
    void pagesOuvertes();
    void banniere();
    void outil9();
    void patchAuChargement_data();
    void patchAuChargement();
    void okEnregistreEtApplique();
    void survolDeOK();
    void fermerSansOK();
    void lpatchOuvreLeDialogue();
};

void TestSplashPatch::splashAuDemarrage_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<bool>("montre");
    // A null string stands for a setting that is not stored at all, and the test then skips the
    // write.
    QTest::newRow("absent") << QString() << false;
    QTest::newRow("Vrai") << "Vrai" << true;
    QTest::newRow("Faux") << "Faux" << false;
    // At start-up only the exact word "Vrai" shows the splash: other case, "True" or a trailing
    // blank all count as no.
    QTest::newRow("vrai en minuscules") << "vrai" << false;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("Vrai suivi d'un blanc") << "Vrai " << false;
}

void TestSplashPatch::splashAuDemarrage()
{
    QFETCH(QString, reglage);
    QFETCH(bool, montre);
    LivreRecherche livre;
    std::unique_ptr<GuetteurFenetre> guetteur;
    // The callback runs while banc is still being constructed, when its window exists but has not
    // yet started. Both steps belong there: the setting must be stored and the watcher in place
    // before the start-up decides on the splash.
    BancPrincipal banc(livre, QStringLiteral("0"), [&] {
        if (!reglage.isNull())
            Reglages::ecrire(Reglages::SectionSettings, Reglages::CleSplashAuto, reglage);
        guetteur = std::make_unique<GuetteurFenetre>(QStringLiteral("Splash"), banc.fenetre.get());
    });
    QCOMPARE(guetteur->montrees, montre ? 1 : 0);
    // Shown first: the main window comes only once the splash is closed.
    if (montre)
        QVERIFY(!guetteur->principaleVisible);
    QVERIFY(banc.f().isVisible());
    // The list is filled the same way whether or not a splash came first.
    QCOMPARE(Liste(banc.f())->topLevelItemCount(), 7);
}

void TestSplashPatch::caseAuChargement_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<bool>("cochee");
    // The box is ticked when nothing is stored, although the same absence shows no splash at
    // start-up.
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("Vrai") << "Vrai" << true;
    QTest::newRow("Faux") << "Faux" << false;
    // The box reads more spellings than the start-up does: "True" and "-1" tick it, "False" and
    // "0" clear it.
    QTest::newRow("True") << "True" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("-1") << "-1" << true;
}

void TestSplashPatch::caseAuChargement()
{
    QFETCH(QString, reglage);
    QFETCH(bool, cochee);
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    if (!reglage.isNull())
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleSplashAuto, reglage);
    // The setting is read in the constructor, so the box can be checked without showing the
    // window.
    Splash s(banc.f());
    QCOMPARE(s.SphashAuto->isChecked(), cochee);
    // Loading writes nothing.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleSplashAuto), reglage);
}

void TestSplashPatch::caseEcritLeReglage()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Splash s(banc.f());
    s.show();
    // Nothing is stored yet, so the box starts ticked and the first click clears it.
    QVERIFY(s.SphashAuto->isChecked());
    QTest::mouseClick(s.SphashAuto, Qt::LeftButton, {}, QPoint(6, 6));
    // The setting is written by the click itself, with the window still open.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleSplashAuto),
             QStringLiteral("Faux"));
    QTest::mouseClick(s.SphashAuto, Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleSplashAuto),
             QStringLiteral("Vrai"));
}

void TestSplashPatch::chargementDuSplash()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    // Stored after the main window has started, so the 1 found below comes from the splash's own
    // loading.
    Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, QStringLiteral("1"));
    Splash s(banc.f());
    QCOMPARE(s.SSSplash1->modeAffichage(), 1);
    // Equal cache keys mean that both icons share the same data, which is stricter than looking
    // alike.
    QCOMPARE(s.windowIcon().cacheKey(), banc.f().windowIcon().cacheKey());
    QCOMPARE(s.Quit->toolTip(), QStringLiteral("Revenir au menu principal"));
    // The strip is taller than its frame: it scrolls.
    QVERIFY(s.MesSofts[5]->geometry().bottom() > s.SSScroll1->viewport()->height());
    for (int i = 0; i < 6; ++i)
        QVERIFY(!s.MesSofts[i]->image().isNull());
}

void TestSplashPatch::bulleDesLogiciels()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    ajouterLiens();
    Splash s(banc.f());
    // Listed by button index. The description with markup is expected in its literal form, so that
    // its tags show as text and are not rendered. The last button has a fixed text that comes from
    // no installation row.
    const QStringList attendues{"Potagine : le carnet du potager",
                                infoBulleLitterale("Minutine <B>minuteurs</B>"),
                                "Tablée : plans de table",
                                "Budgétine : le budget des courses",
                                "", // a row the installation lacks
                                "Tous les autres logiciels ... "};
    for (int i = 0; i < 6; ++i) {
        // The tip is read only after an enter event, as it is when the user hovers over the
        // button.
        entrer(s.MesSofts[i]);
        QCOMPARE(s.MesSofts[i]->toolTip(), attendues[i]);
    }
}

void TestSplashPatch::pagesOuvertes_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("adresse"); // empty: nothing is opened
    QTest::newRow("0") << 0 << "https://www.mijotine.example/logiciels/potagine.htm";
    QTest::newRow("3 en http") << 3 << "http://www.mijotine.example/logiciels/budgetine.htm";
    // The row exists and has a description, but its address is a file: only http and https
    // addresses are opened.
    QTest::newRow("2 n'est pas une page") << 2 << "";
    QTest::newRow("4 absente") << 4 << "";
    QTest::newRow("5 le site de l'auteur") << 5 << Auteur;
}

void TestSplashPatch::pagesOuvertes()
{
    QFETCH(int, bouton);
    QFETCH(QString, adresse);
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    ajouterLiens();
    Splash s(banc.f());
    s.show();
    QTest::mouseClick(s.MesSofts[bouton], Qt::LeftButton);
    // An empty address means an empty list, not a list holding one empty URL.
    const std::vector<QUrl> attendues =
        adresse.isEmpty() ? std::vector<QUrl>{} : std::vector<QUrl>{QUrl(adresse)};
    // The whole list is compared, so a click that opened its page twice would fail as well.
    QCOMPARE(banc.repondeur.adresses, attendues);
    // The button comes back up and the splash stays open, whether or not a page was opened.
    QVERIFY(!s.MesSofts[bouton]->estEnfonce());
    QVERIFY(s.isVisible());
}

void TestSplashPatch::banniere()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Splash s(banc.f());
    s.show();
    QTest::mouseClick(s.BanniereAuteur, Qt::LeftButton);
    // The banner leads to the same address as button 5.
    QCOMPARE(banc.repondeur.adresses, std::vector<QUrl>{QUrl(Auteur)});
    QVERIFY(!s.BanniereAuteur->estEnfonce());
}

void TestSplashPatch::outil9()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    EnregistrerFenetresPrincipal();
    // Becomes null by itself when the window is destroyed, which the end of the test waits for.
    QPointer<QWidget> apropos;
    bool principaleVisible = false, outilEnfonce = false;
    // Set up before the click, because the click does not return until the modal window closes.
    // The findings go into flags and are checked afterwards, since a failed check inside the
    // lambda would leave only the lambda.
    QuandModal([&](QWidget *modal) {
        apropos = qobject_cast<Splash *>(modal);
        principaleVisible = f.isVisible();
        outilEnfonce = Outils(f, 9)->estEnfonce();
        QTest::mouseClick(static_cast<Splash *>(modal)->Quit, Qt::LeftButton);
    });
    // Returns once the callback has clicked Quit, so all the flags are set by the next line.
    QTest::mouseClick(Outils(f, 9), Qt::LeftButton);
    QVERIFY(principaleVisible);
    QVERIFY(outilEnfonce);
    QVERIFY(!Outils(f, 9)->estEnfonce());
    // Closing the window does not reset the current screen: it still holds the number of the tool
    // last opened.
    QCOMPARE(etat::EcranCourant, qint16(9));
    QVERIFY(f.isVisible());
    // Unloaded by its close button: the next showing loads it afresh.
    QTRY_VERIFY(apropos.isNull());
    QCOMPARE(FenetresOutils::derniere(9), nullptr);
}

void TestSplashPatch::patchAuChargement_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<int>("option");
    QTest::newRow("absent") << QString() << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 2;
    // A value beyond the three modes falls back to the first one, as a missing setting does.
    QTest::newRow("hors bornes") << "7" << 0;
}

void TestSplashPatch::patchAuChargement()
{
    QFETCH(QString, reglage);
    QFETCH(int, option);
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    if (!reglage.isNull())
        Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, reglage);
    Patch p(banc.f());
    // All three options are looked at, so exactly one may be ticked.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p.c[i]->isChecked(), i == option);
    // Labels count from one while indexes and stored values count from zero: c[2] is "Mode 3" and
    // is saved as "2".
    QCOMPARE(p.c[2]->text(), QStringLiteral("Mode 3"));
    QCOMPARE(p.Titre->text(), QStringLiteral("Patch"));
    QCOMPARE(p.Quit->toolTip(), QStringLiteral("Fermer"));
    // The close button wears the main window's close button's pictures.
    const BoutonImage &fermer = *Btn_Quit(banc.f());
    // The cache keys show that the pictures are shared with the main window's button, in the
    // normal, hover and current states.
    QCOMPARE(p.Quit->imageNormale().cacheKey(), fermer.imageNormale().cacheKey());
    QCOMPARE(p.Quit->imageSurvol().cacheKey(), fermer.imageSurvol().cacheKey());
    QCOMPARE(p.Quit->image().cacheKey(), fermer.image().cacheKey());
}

void TestSplashPatch::okEnregistreEtApplique()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Patch p(banc.f());
    // Shown without a modal loop, so the test can click and check in a straight line, with no
    // QuandModal.
    p.show();
    QTest::mouseClick(p.c[2], Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(p.c[2]->isChecked());
    QCOMPARE(SSSplash1(banc.f())->modeAffichage(), 0); // nothing before OK
    QTest::mouseClick(p.OK, Qt::LeftButton);
    QCOMPARE(Reglages::lire(Reglages::SectionPatch, Reglages::CleMode), QStringLiteral("2"));
    // OK acts on the main window at once, without waiting for the dialog to close.
    QCOMPARE(SSSplash1(banc.f())->modeAffichage(), 2);
    QVERIFY(!p.OK->estEnfonce());
    QVERIFY(p.isVisible()); // the modes can be tried one after the other
    // A second choice in the same showing must replace the first, both in the settings and on
    // screen.
    QTest::mouseClick(p.c[1], Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(p.OK, Qt::LeftButton);
    QCOMPARE(Reglages::lire(Reglages::SectionPatch, Reglages::CleMode), QStringLiteral("1"));
    QCOMPARE(SSSplash1(banc.f())->modeAffichage(), 1);
}

void TestSplashPatch::survolDeOK()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Patch p(banc.f());
    QCOMPARE(p.OK->couleurTexte(), couleurBgr(0));
    entrer(p.OK);
    QCOMPARE(p.OK->couleurTexte(), couleurBgr(0xFF0000));
    // Leaving must restore the starting colour, or the button would look hovered for good.
    sortir(p.OK);
    QCOMPARE(p.OK->couleurTexte(), couleurBgr(0));
}

void TestSplashPatch::fermerSansOK()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, QStringLiteral("1"));
    // The stored mode is 1 and the displayed one is forced to 0, while the callback ticks 2. The
    // three differ, so the final value tells its source: 0 would mean nothing was applied, 2 that
    // the unconfirmed choice was, and 1 that the stored mode was read again.
    SSSplash1(f)->setModeAffichage(0);
    QuandModal([&](QWidget *modal) {
        auto *p = qobject_cast<Patch *>(modal);
        QVERIFY(p);
        QTest::mouseClick(p->c[2], Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(p->Quit, Qt::LeftButton);
    });
    // The double click opens the dialog and returns only after the callback has closed it.
    QTest::mouseDClick(static_cast<QWidget *>(LPatch(f)), Qt::LeftButton);
    // The stored mode stays and is applied again.
    QCOMPARE(Reglages::lire(Reglages::SectionPatch, Reglages::CleMode), QStringLiteral("1"));
    QCOMPARE(SSSplash1(f)->modeAffichage(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestSplashPatch::lpatchOuvreLeDialogue()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Mode 3 and OK, then the dialog again: it ticks the stored mode.
    QuandModal([&](QWidget *modal) {
        auto *p = qobject_cast<Patch *>(modal);
        QVERIFY(p);
        QTest::mouseClick(p->c[2], Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(p->OK, Qt::LeftButton);
        // OK has just applied mode 2. Putting 0 back means that the 2 found after closing can only
        // come from Quit applying the stored mode again.
        SSSplash1(f)->setModeAffichage(0);
        QTest::mouseClick(p->Quit, Qt::LeftButton);
    });
    QTest::mouseDClick(static_cast<QWidget *>(LPatch(f)), Qt::LeftButton);
    QCOMPARE(SSSplash1(f)->modeAffichage(), 2);
    // Stays at -1 if no option is ticked, which 0 could not tell apart from the first option.
    int cochee = -1;
    // The second opening needs a callback of its own, again set before the double click.
    QuandModal([&](QWidget *modal) {
        auto *p = qobject_cast<Patch *>(modal);
        for (int i = 0; i < 3; ++i)
            if (p->c[i]->isChecked())
                cochee = i;
        // Ends the dialog's loop; without it the double click below would not return.
        p->close();
    });
    QTest::mouseDClick(static_cast<QWidget *>(LPatch(f)), Qt::LeftButton);
    QCOMPARE(cochee, 2);
}

MIJOTINE_TEST_MAIN(TestSplashPatch)

#include "tst_splash_patch.moc"
