// The main window's browsing and frame, driven like a user drives them: sort buttons,
// list clicks, arrow keys, renames, right button, tool bar, minimise and quit, on the
// small known book of LivreTest.
#include "ControlesFrmmain.h"
#include "DoubleClic.h"
#include "LivreTest.h"
#include "MainDeTest.h"
#include "QuandModal.h"
#include "RepondeurTest.h"
#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/JeuEnregistrements.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/Twips.h"
#include "principal/EtatProgramme.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <vector>

using namespace principal;
using namespace commun;

namespace {

// Colours are given as 0xBBGGRR, with blue in the high byte: 0xFFFF is red plus green, hence
// yellow, and 0xFF0000 is blue. For a sort button the tests read white as idle, yellow as hovered
// and black as the mode in force.
const QColor Blanc = couleurBgr(0xFFFFFF);
const QColor Jaune = couleurBgr(0xFFFF);
const QColor Noir = couleurBgr(0);
const QColor Bleu = couleurBgr(0xFF0000);

// Banc writes these two into the installation settings, so the value the window reads and the
// value a test expects come from the same constant.
const QString Partenaire = QStringLiteral("https://www.recettes-partenaires.example/");
const QString Auteur = QStringLiteral("https://www.mijotine.example/");

// What the lists' pop-up menu offered each time it was opened.
struct OuvertureMenu
{
    bool ajouter, modifier, supprimer;
};
// Filled by the menu hook installed in initTestCase and emptied by init, so a test finds only its
// own openings here, in order.
std::vector<OuvertureMenu> menusOuverts;
int fins = 0; // calls of the end of the program

// Replaces any earlier content, and the file is flushed and closed when f goes out of scope. A
// failed QVERIFY marks the test as failed but returns from this helper only; the caller carries
// on.
void ecrireFichier(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// One test's world: the known book as the program folder (with its installation
// settings), scripted answers, fresh user settings, and a main window started in a
// list mode.
struct Banc
{
    // Member order matters. The responder must exist before the replacement that refers to it, and
    // the window, declared last, is destroyed first, while the book folder and the scripted
    // answers are still there.
    LivreTest livre;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Frmmain> fenetre;

    // The program folder, the installation settings and the sort mode are all in place before the
    // window is built, since Charger starts it from them. The checks in here leave the constructor
    // only, so after a failure the test body still runs, already marked as failed.
    explicit Banc(const QString &tris, const QString &auteur = Auteur)
    {
        base::DefinirDossierProgramme(livre.dossier());
        ecrireFichier(livre.dossier() + QStringLiteral("/installation.ini"),
                      QStringLiteral("[Installation]\nAdresseSitePartenaire=%1\n"
                                     "AdresseSiteAuteur=%2\n")
                          .arg(Partenaire, auteur)
                          .toUtf8());
        // The temporary QSettings is destroyed at the end of the statement and writes the emptied
        // file out, so the mode stored next is not lost. Emptying also removes any window position
        // left by an earlier test, which quitterOui and fermerPop need, as they expect none.
        QSettings(Reglages::fichier(), QSettings::IniFormat).clear();
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, tris);
        fenetre = std::make_unique<Frmmain>();
        QCOMPARE(fenetre->Charger(), Frmmain::Demarrage::Lance);
        // Starts each test from an empty message list, so the counts checked later cover only what
        // the test itself provoked.
        QVERIFY(repondeur.messages.empty());
    }
    Frmmain &f() { return *fenetre; }

    QString titreRecette(qint64 numero) const
    {
        return lire(QStringLiteral("Cocktails"), QStringLiteral("Recette"),
                    QStringLiteral("Numero"), numero);
    }
    // Reads one field straight from the book through a connection of its own, closed on return. It
    // must therefore be called outside the blocks where a test holds the database, because a
    // second opening fails there.
    static QString lire(const QString &table, const QString &champ, const QString &cle,
                        qint64 valeur)
    {
        base::Connexion c = base::Connexion::ouvrir();
        // Table and column names go into the text because a placeholder can only stand for a
        // value; the value itself is bound. For example, Categorie, Categorie, NCategorie and 2
        // give SELECT Categorie FROM Categorie WHERE NCategorie = ? with 2.
        base::JeuEnregistrements j = c.selectionner(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(champ, table, cle), {valeur});
        // A missing row gives a marker instead of an empty string, so it can't be mistaken for a
        // name that was really stored empty, as two of the rename rows do.
        return j.fin() ? QStringLiteral("<absent>") : j.champ(0).toString();
    }
};

// Finds the first entry whose whole text matches, case and spaces included, which is why one row
// of boutonDroit_data spells its group with a space at both ends. Gives null when nothing matches,
// and the click helpers need a real entry.
QTreeWidgetItem *entree(QTreeWidget *liste, const QString &texte)
{
    const auto trouvees = liste->findItems(texte, Qt::MatchExactly);
    return trouvees.isEmpty() ? nullptr : trouvees.first();
}

// visualItemRect answers in viewport coordinates, so the point is valid only for events sent to
// the list's viewport, as both click helpers do.
QPoint centre(QTreeWidget *liste, QTreeWidgetItem *e)
{
    return liste->visualItemRect(e).center();
}

// Goes to the viewport because an item view receives its mouse events there and not on its own
// frame.
void cliquer(QTreeWidget *liste, QTreeWidgetItem *e)
{
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre(liste, e));
}

void cliquerDroit(QTreeWidget *liste, QTreeWidgetItem *e)
{
    QTest::mouseClick(liste->viewport(), Qt::RightButton, {}, centre(liste, e));
}

// Builds the key event by hand because QTest::keyClick can't mark an event as an auto-repeat.
// sendEvent delivers it before returning and takes no ownership, so a local event is enough.
void touche(QWidget *w, QEvent::Type type, Qt::Key k, bool repetition)
{
    QKeyEvent e(type, k, Qt::NoModifier, QString(), repetition);
    QApplication::sendEvent(w, &e);
}

// Sends the enter event directly, so hover tests don't depend on where the real mouse pointer is.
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

// Qt makes an item editor a child of the viewport, so looking there tells whether a rename is
// under way; null means that no editor is open.
QLineEdit *editeurDe(QTreeWidget *liste)
{
    return liste->viewport()->findChild<QLineEdit *>();
}

// Starts the list's own editor on an entry, as the menu item Modifier does, and ends it
// with a key: Return confirms, Escape cancels.
void renommer(QTreeWidget *liste, QTreeWidgetItem *e, const QString &texte,
              Qt::Key fin = Qt::Key_Return)
{
    liste->setCurrentItem(e);
    // editItem opens the editor at once and regardless of the list's edit triggers, so the editor
    // can be fetched on the next line without waiting.
    liste->editItem(e, 0);
    QLineEdit *editeur = editeurDe(liste);
    QVERIFY(editeur);
    editeur->setText(texte);
    QTest::keyClick(editeur, fin);
    // The editor is closed and deleted through the event loop. Waiting until it is gone ensures
    // that the commit has run before returning, which the callers that hold the database in a
    // block around this call rely on.
    QTRY_VERIFY(!editeurDe(liste));
}

// The position in the result is the button's index, which is also its mode number, so one
// comparison covers all eight buttons and catches a wrong colour on a button that wasn't touched.
QList<QColor> couleursTris(Frmmain &f)
{
    QList<QColor> c;
    for (int i = 0; i < 8; ++i)
        c << Bouton(f, i)->couleurTexte();
    return c;
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, with init called before each run. Every
// test builds its own Banc, so no window or book is carried from one row to the next.
class TestFrmmainEvenements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void basculeDeTri_data();
    void basculeDeTri();
    void triEnVigueurNOuvreRien();
    void basculeEchoueeGardeLeModeEnVigueur();
    void survolDesTris();

    void clicBasAfficheLaRecette();
    void clicBasSurListeVide();
    void edition_data();
    void edition();
    void perteDeFocusRendLEditionManuelle();
    void renommageBas_data();
    void renommageBas();
    void renommageHaut_data();
    void renommageHaut();
    void renommageHautMemeTexteEcrit();
    void renommageRefuseRestaureLeTexte();
    void echapNEcritRien();
    void modifierEditeLaListeDOrigine();
    void fermetureAvecEditeurOuvertNEcritRien();

    void flechesMontrentLeVoisin_data();
    void flechesMontrentLeVoisin();
    void toucheMaintenueMontreUneRecette();
    void autresTouchesNeMontrentRien();

    void boutonDroit_data();
    void boutonDroit();
    void boutonDroitGardeLaRecetteAffichee();

    void legendeCommeOutil_data();
    void legendeCommeOutil();
    void outilEnfonceTantQueSaFenetreEstOuverte_data();
    void outilEnfonceTantQueSaFenetreEstOuverte();
    void infoBullesDuPartenaire();
    void survolDesOutils_data();
    void survolDesOutils();
    void adressesOuvertes_data();
    void adressesOuvertes();
    void doubleClicAgitUneFois_data();
    void doubleClicAgitUneFois();
    void doubleClicSurUnBoutonDeTri();
    void minimiser();
    void quitterNon();
    void quitterOui_data();
    void quitterOui();
    void fermerPop();
    void doubleClicLPatch_data();
    void doubleClicLPatch();
};

void TestFrmmainEvenements::initTestCase()
{
    // Set once for the whole run, before any window exists. A fixed width keeps the window's start
    // independent of the machine's screen, and the next hook counts the end of the program where
    // really ending it would stop the tests.
    Frmmain::largeurEcran() = [] { return 1024; };
    Frmmain::terminerProgramme() = [] { ++fins; };
    Pop::ouvertureMenu() = [](QMenu &menu) {
        // The actions are read in the order add, modify, delete. The size check comes first
        // because it leaves the hook before a[2] is read if the menu is shorter, and then nothing
        // is recorded.
        const QList<QAction *> a = menu.actions();
        QCOMPARE(a.size(), 3);
        menusOuverts.push_back({a[0]->isEnabled(), a[1]->isEnabled(), a[2]->isEnabled()});
    };
}

void TestFrmmainEvenements::init()
{
    // These globals outlive a Banc, so they are reset here. Without it a menu opening, an end of
    // program or a screen number from the previous row would count in the next one.
    menusOuverts.clear();
    fins = 0;
    etat::EcranCourant = etat::EcranPrincipal;
}

// --- sort buttons ---

void TestFrmmainEvenements::basculeDeTri_data()
{
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("cible");
    // Entries expected in the top list after the switch. The book gives five in mode 3 and four in
    // modes 0 and 1, so the first row goes from mode 0 to mode 3 and must end with 5.
    QTest::addColumn<int>("entrees");
    QTest::newRow("recettes vers coûts") << 0 << 3 << 5;
    QTest::newRow("ingrédients vers cuissons") << 6 << 1 << 4;
    QTest::newRow("coûts vers recettes") << 3 << 0 << 4;
}

void TestFrmmainEvenements::basculeDeTri()
{
    QFETCH(int, depart);
    QFETCH(int, cible);
    QFETCH(int, entrees);
    Banc banc(QString::number(depart));
    Frmmain &f = banc.f();
    // Taken before the click, so the expectation below starts from the real colours and changes
    // only the two buttons concerned.
    const QList<QColor> avant = couleursTris(f);
    QCOMPARE(avant[depart], Noir);

    QTest::mouseClick(Bouton(f, cible), Qt::LeftButton);

    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QString::number(cible));
    QCOMPARE(Liste(f)->topLevelItemCount(), entrees);
    // Releasing the mouse must leave the new mode's button up; black text, not a pressed look,
    // marks the mode in force.
    QVERIFY(!Bouton(f, cible)->estEnfonce());
    // From mode 0 to mode 3, entry 0 turns white, entry 3 turns black and the six others must keep
    // the colour they had.
    QList<QColor> attendu = avant;
    attendu[depart] = Blanc;
    attendu[cible] = Noir;
    QCOMPARE(couleursTris(f), attendu);
    QVERIFY(banc.repondeur.messages.empty());
}

// A switch whose fill failed left no button marked while the stored mode stayed.
void TestFrmmainEvenements::basculeEchoueeGardeLeModeEnVigueur()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    {
        // Holding a connection makes the window's own opening fail, so the click on button 1 can't
        // fill the list. The block ends the hold straight after the click.
        base::Connexion tenue = base::Connexion::ouvrir();
        QTest::mouseClick(Bouton(f, 1), Qt::LeftButton);
    }
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QStringLiteral("0"));
    // Mode 0 stays in force everywhere: in the stored setting, in the black text of button 0 and
    // in button 1, which is white and released.
    QList<QColor> attendu(8, Blanc);
    attendu[0] = Noir;
    QCOMPARE(couleursTris(f), attendu);
    QVERIFY(!Bouton(f, 1)->estEnfonce());
}

void TestFrmmainEvenements::triEnVigueurNOuvreRien()
{
    Banc banc(QStringLiteral("3"));
    Frmmain &f = banc.f();
    {
        // Any opening of the database while this one holds it fails and is reported.
        base::Connexion tenue = base::Connexion::ouvrir();
        // Clicking the button of the mode already in force only toggles its pressed look: down
        // after the first click, up after the second. The empty message list then proves that
        // neither click opened the book.
        QTest::mouseClick(Bouton(f, 3), Qt::LeftButton);
        QVERIFY(Bouton(f, 3)->estEnfonce());
        QTest::mouseClick(Bouton(f, 3), Qt::LeftButton);
        QVERIFY(!Bouton(f, 3)->estEnfonce());
        QVERIFY(banc.repondeur.messages.empty());
        QCOMPARE(Bouton(f, 3)->couleurTexte(), Noir);
        QCOMPARE(Liste(f)->topLevelItemCount(), 5);

        // The probe works: another mode would have opened the book.
        QTest::mouseClick(Bouton(f, 0), Qt::LeftButton);
        // Exactly one report, from the last click alone, which shows that the silence of the two
        // clicks before it meant something.
        QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    }
    // The failed switch to mode 0 must not have replaced the stored mode.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QStringLiteral("3"));
}

void TestFrmmainEvenements::survolDesTris()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // An idle button turns yellow under the pointer and goes back to white; the button in force,
    // tried next, stays black both ways.
    entrer(Bouton(f, 2));
    QCOMPARE(Bouton(f, 2)->couleurTexte(), Jaune);
    sortir(Bouton(f, 2));
    QCOMPARE(Bouton(f, 2)->couleurTexte(), Blanc);
    entrer(Bouton(f, 0));
    QCOMPARE(Bouton(f, 0)->couleurTexte(), Noir);
    sortir(Bouton(f, 0));
    QCOMPARE(Bouton(f, 0)->couleurTexte(), Noir);

    // Hovered while it becomes the mode in force: leaving keeps it black.
    entrer(Bouton(f, 5));
    // The mode changes between the enter and the leave event. Leaving must therefore choose the
    // colour from the mode in force at that moment; putting back the one seen on entering would
    // paint button 5 white.
    QTest::mouseClick(Bouton(f, 5), Qt::LeftButton);
    sortir(Bouton(f, 5));
    QCOMPARE(Bouton(f, 5)->couleurTexte(), Noir);
    QCOMPARE(Bouton(f, 0)->couleurTexte(), Blanc);
}

// --- list clicks and renames ---

void TestFrmmainEvenements::clicBasAfficheLaRecette()
{
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    // In mode 1 the top list holds groups. A click on one fills the bottom list with its recipes,
    // two here, but shows no recipe yet, so the panel and tool 2 remain hidden.
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("30 minutes")));
    QCOMPARE(LFilms(f)->topLevelItemCount(), 2);
    QVERIFY(Scroll0(f)->isHidden());
    QVERIFY(Outils(f, 2)->isHidden());

    // Shown by hand first, so that finding it hidden below proves the click on a recipe hid it.
    LCout(f)->show();
    cliquer(LFilms(f), entree(LFilms(f), QStringLiteral("Poulet basquaise")));
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("Poulet basquaise"));
    // "B" records that the recipe was picked in the bottom list; "H" stands for the top list in
    // mode 0.
    QCOMPARE(f.ListeOrigine(), QStringLiteral("B"));
    // isHidden looks at the widget's own flag and not at its parents, so the check doesn't depend
    // on whether the whole window is showing.
    QVERIFY(!Outils(f, 2)->isHidden());
    QVERIFY(!LBtn(f, 2)->isHidden());
    QVERIFY(!Scroll0(f)->isHidden());
    QVERIFY(LCout(f)->isHidden());
    QCOMPARE(LCategorie(f)->currentText(), QStringLiteral("30 minutes"));
}

void TestFrmmainEvenements::clicBasSurListeVide()
{
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("1 heure")));
    // This group has no recipe, which also matters in boutonDroitGardeLaRecetteAffichee, where it
    // is the entry under the right button.
    QCOMPARE(LFilms(f)->topLevelItemCount(), 0);
    LCout(f)->show();
    // The list is empty, so the click lands on no entry. It must still hide LCout, yet show no
    // recipe and record no list of origin.
    QTest::mouseClick(LFilms(f)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(LCout(f)->isHidden());
    QVERIFY(Scroll0(f)->isHidden());
    QVERIFY(!f.recetteAffichee());
    QCOMPARE(f.ListeOrigine(), QString());
}

void TestFrmmainEvenements::edition_data()
{
    QTest::addColumn<int>("mode");
    // Whether names can be changed in this mode. Costs and difficulties are fixed words, so modes
    // 3 and 4 must refuse every way of editing.
    QTest::addColumn<bool>("editeur");
    QTest::newRow("0 recettes") << 0 << true;
    QTest::newRow("1 cuissons") << 1 << true;
    QTest::newRow("3 coûts") << 3 << false;
    QTest::newRow("4 difficultés") << 4 << false;
}

void TestFrmmainEvenements::edition()
{
    QFETCH(int, mode);
    QFETCH(bool, editeur);
    Banc banc(QString::number(mode));
    Frmmain &f = banc.f();
    QTreeWidgetItem *premiere = Liste(f)->topLevelItem(0);
    // SelectedClicked only reacts to a click on an entry that is already selected, so without this
    // the single click below would prove nothing.
    QVERIFY(premiere->isSelected());

    // A click on the selected entry's text starts the edit, only where names can change.
    cliquer(Liste(f), premiere);
    QCOMPARE(Liste(f)->editTriggers(),
             QAbstractItemView::EditTriggers(editeur ? QAbstractItemView::SelectedClicked
                                                     : QAbstractItemView::NoEditTriggers));
    if (editeur) {
        // Qt delays an edit started by a click in case a double click follows, so the editor has
        // to be waited for.
        QTRY_VERIFY(editeurDe(Liste(f)));
        return;
    }
    // With no edit trigger left, the view starts no delayed edit either.
    QVERIFY(!editeurDe(Liste(f)));
    // Nor does an edit asked for by the program open one on the fixed words.
    Liste(f)->editItem(premiere, 0);
    // editItem ignores the triggers, so setting NoEditTriggers isn't enough to pass here; the
    // entry itself must refuse to be edited.
    QVERIFY(!editeurDe(Liste(f)));
}

void TestFrmmainEvenements::perteDeFocusRendLEditionManuelle()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    f.activateWindow();
    // Focus events only reach widgets of the active window, so the rest of the test needs the
    // activation to have taken place.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    Liste(f)->setFocus();
    // The click turns on editing by a second click; the checks that follow show what may and may
    // not turn it off again.
    cliquer(Liste(f), Liste(f)->topLevelItem(1));
    QCOMPARE(Liste(f)->editTriggers(),
             QAbstractItemView::EditTriggers(QAbstractItemView::SelectedClicked));

    // Its own editor taking the focus is no loss of focus.
    Liste(f)->editItem(Liste(f)->topLevelItem(1), 0);
    QVERIFY(editeurDe(Liste(f)));
    // The focus moves from the list to its own child, and the triggers must survive that. Turning
    // them off here would treat the start of a rename as the user leaving the list.
    editeurDe(Liste(f))->setFocus();
    QCOMPARE(Liste(f)->editTriggers(),
             QAbstractItemView::EditTriggers(QAbstractItemView::SelectedClicked));
    QTest::keyClick(editeurDe(Liste(f)), Qt::Key_Escape);

    // The list takes the focus back first, so that the move to the input field is a real loss of
    // focus for the list, the case that must turn editing off.
    Liste(f)->setFocus();
    Saisie(f, 0)->setFocus();
    QCOMPARE(Liste(f)->editTriggers(),
             QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
}

void TestFrmmainEvenements::renommageBas_data()
{
    QTest::addColumn<QString>("texte");
    // The title expected both in the book and in the list afterwards. An empty text is accepted
    // and stored as it is.
    QTest::addColumn<QString>("titre");
    QTest::newRow("même texte, rien d'écrit") << "Poulet basquaise"
                                              << "Poulet basquaise";
    QTest::newRow("nouveau titre") << "Poulet au piment"
                                   << "Poulet au piment";
    QTest::newRow("texte vide") << ""
                                << "";
}

void TestFrmmainEvenements::renommageBas()
{
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("30 minutes")));
    QTreeWidgetItem *poulet = entree(LFilms(f), QStringLiteral("Poulet basquaise"));
    // Worked out before the rename, which changes the entry's text.
    const bool memeTexte = texte == poulet->text(0);
    {
        // With the book held, any write would fail and be reported.
        std::optional<base::Connexion> tenue;
        // The book is held only in the row where nothing may be written; in the others the write
        // has to succeed. The hold ends with the block, before titreRecette opens a connection of
        // its own.
        if (memeTexte)
            tenue.emplace(base::Connexion::ouvrir());
        renommer(LFilms(f), poulet, texte);
    }
    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(banc.titreRecette(1), titre);
    // Read through the pointer taken before the rename: the entry must be updated in place, since
    // a list rebuilt by the rename would leave this pointer dangling.
    QCOMPARE(poulet->text(0), titre);
    QCOMPARE(LFilms(f)->topLevelItemCount(), 2);
}

void TestFrmmainEvenements::renommageHaut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    // The next four columns say where the new name is to be read back. For "1 cuisson" that is the
    // field Categorie of table Categorie where NCategorie is 2, while mode 0 reads the recipe's
    // own title.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("numero");
    QTest::newRow("0 recette") << 0 << "Tarte fine"
                               << "Tarte fine aux pommes"
                               << "Cocktails"
                               << "Recette"
                               << "Numero" << 4;
    QTest::newRow("1 cuisson") << 1 << "1 heure"
                               << "Une heure"
                               << "Categorie"
                               << "Categorie"
                               << "NCategorie" << 2;
    QTest::newRow("2 personnes") << 2 << "2 personnes"
                                 << "deux"
                                 << "Verre"
                                 << "Verre"
                                 << "NVerre" << 2;
    QTest::newRow("5 type de plat") << 5 << "Dessert"
                                    << "Douceur"
                                    << "Realisation"
                                    << "Realisation"
                                    << "NRealisation" << 2;
    QTest::newRow("6 ingrédient") << 6 << "beurre"
                                  << "beurre doux"
                                  << "Ingredient"
                                  << "Ingredient"
                                  << "NIngredient" << 5;
    QTest::newRow("7 réalisation, texte vide") << 7 << "45 minutes"
                                               << ""
                                               << "DureeReal"
                                               << "DureeReal"
                                               << "NDureeReal" << 2;
}

void TestFrmmainEvenements::renommageHaut()
{
    QFETCH(int, mode);
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QFETCH(QString, table);
    QFETCH(QString, champ);
    QFETCH(QString, cle);
    QFETCH(int, numero);
    Banc banc(QString::number(mode));
    Frmmain &f = banc.f();
    // The titles before the rename, with recipe n at index n - 1. The list goes up to 5 because
    // the "6 ingrédient" row uses number 5; a number with no recipe simply gives the same absent
    // marker before and after.
    const QStringList titres = {banc.titreRecette(1), banc.titreRecette(2), banc.titreRecette(3),
                                banc.titreRecette(4), banc.titreRecette(5)};
    QTreeWidgetItem *e = entree(Liste(f), avant);
    QVERIFY(e);

    renommer(Liste(f), e, apres);

    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(Banc::lire(table, champ, cle, numero), apres);
    QCOMPARE(e->text(0), apres);
    // In mode 0 the title is what was renamed, so comparing it with the old one makes sense only
    // for the other modes.
    if (mode != 0) {
        // A group's new name never lands on the recipe of the same number.
        QCOMPARE(banc.titreRecette(1), titres[0]);
        // For "1 cuisson", numero is 2, so the title of recipe 2 is compared with titres[1]:
        // renaming category 2 must leave recipe 2 alone.
        QCOMPARE(banc.titreRecette(numero), titres[numero - 1]);
    }
}

void TestFrmmainEvenements::renommageHautMemeTexteEcrit()
{
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    QTreeWidgetItem *e = entree(Liste(f), QStringLiteral("1 heure"));
    {
        // The same text is written again: the write meets the held book and fails.
        base::Connexion tenue = base::Connexion::ouvrir();
        // The top list differs from the bottom one here: renommageBas shows that an unchanged text
        // is not written there, while here confirming it leads to one reported write failure.
        renommer(Liste(f), e, QStringLiteral("1 heure"));
    }
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
}

void TestFrmmainEvenements::renommageRefuseRestaureLeTexte()
{
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    QTreeWidgetItem *e = entree(Liste(f), QStringLiteral("1 heure"));
    {
        base::Connexion tenue = base::Connexion::ouvrir();
        // The wait inside renommer makes the commit happen while the book is still held, so the
        // write is refused and reported once.
        renommer(Liste(f), e, QStringLiteral("Une heure"));
    }
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages[0].icone, Icone::Exclamation);
    QVERIFY(!banc.repondeur.messages[0].texte.isEmpty());
    // The list must go back to the old name, or it would show a text the book doesn't contain. The
    // book itself is read after the block, once it can be opened again.
    QCOMPARE(e->text(0), QStringLiteral("1 heure"));
    QCOMPARE(Banc::lire("Categorie", "Categorie", "NCategorie", 2), QStringLiteral("1 heure"));
}

void TestFrmmainEvenements::echapNEcritRien()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    QTreeWidgetItem *e = entree(Liste(f), QStringLiteral("Tarte fine"));
    {
        base::Connexion tenue = base::Connexion::ouvrir();
        // Escape closes the editor without a commit. With the book held, even an attempted write
        // would show up as a message.
        renommer(Liste(f), e, QStringLiteral("Tarte épaisse"), Qt::Key_Escape);
    }
    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(e->text(0), QStringLiteral("Tarte fine"));
    QCOMPARE(banc.titreRecette(4), QStringLiteral("Tarte fine"));
}

void TestFrmmainEvenements::modifierEditeLaListeDOrigine()
{
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("30 minutes")));
    QTreeWidgetItem *poulet = entree(LFilms(f), QStringLiteral("Poulet basquaise"));
    // The left click selects the recipe but leaves the bottom list without edit triggers, so
    // whatever edit follows can only come from the menu.
    cliquer(LFilms(f), poulet);
    QCOMPARE(LFilms(f)->editTriggers(),
             QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));

    // The right click records the bottom list as the list of origin; the menu hook only notes the
    // opening, so the action is triggered by hand. Modifier then has to open the editor in that
    // list and turn on its triggers.
    cliquerDroit(LFilms(f), poulet);
    pop(f)->Modifier->trigger();
    QCOMPARE(LFilms(f)->editTriggers(),
             QAbstractItemView::EditTriggers(QAbstractItemView::SelectedClicked));
    QLineEdit *editeur = editeurDe(LFilms(f));
    QVERIFY(editeur);
    QCOMPARE(editeur->text(), QStringLiteral("Poulet basquaise"));
    editeur->setText(QStringLiteral("Poulet du pays"));
    QTest::keyClick(editeur, Qt::Key_Return);
    // The commit goes through the event loop, so the book is read again until the new title is
    // there or the wait runs out.
    QTRY_COMPARE(banc.titreRecette(1), QStringLiteral("Poulet du pays"));

    // From the top list outside mode 0: the group's own table.
    cliquerDroit(Liste(f), entree(Liste(f), QStringLiteral("30 minutes")));
    // Outside mode 0 a right click in the top list leaves an empty origin, as boutonDroit checks,
    // and Modifier must take that to mean the top list.
    pop(f)->Modifier->trigger();
    editeur = editeurDe(Liste(f));
    QVERIFY(editeur);
    QCOMPARE(editeur->text(), QStringLiteral("30 minutes"));
    editeur->setText(QStringLiteral("Une demi-heure"));
    QTest::keyClick(editeur, Qt::Key_Return);
    QTRY_COMPARE(Banc::lire("Categorie", "Categorie", "NCategorie", 1),
                 QStringLiteral("Une demi-heure"));
    // Category 1 and recipe 1 share a number, so this catches a group name written to the recipe
    // table.
    QCOMPARE(banc.titreRecette(1), QStringLiteral("Poulet du pays"));
}

void TestFrmmainEvenements::fermetureAvecEditeurOuvertNEcritRien()
{
    // The window taken apart with a rename open committed it from the closing
    // window's focus change, into a half-destroyed window.
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTreeWidgetItem *e = entree(Liste(f), QStringLiteral("Tarte fine"));
    Liste(f)->setCurrentItem(e);
    Liste(f)->editItem(e, 0);
    QLineEdit *editeur = editeurDe(Liste(f));
    QVERIFY(editeur);
    // The editor must hold the focus, because it is the loss of that focus during destruction that
    // could commit the text.
    editeur->setFocus();
    QVERIFY(editeur->hasFocus());
    editeur->setText(QStringLiteral("Tarte épaisse"));
    // Destroys the window with its editor, so f, e and editeur must not be used after this line.
    // The book belongs to banc and can still be read.
    banc.fenetre.reset();
    QCOMPARE(banc.titreRecette(4), QStringLiteral("Tarte fine"));
}

// --- arrow keys ---

void TestFrmmainEvenements::flechesMontrentLeVoisin_data()
{
    QTest::addColumn<bool>("bas");
    QTest::addColumn<int>("touche");
    // Row clicked before the key, counted from 0. In the top list, Down from row 0 (recipe 3)
    // reaches row 1, recipe 2; Up from row 2 (recipe 1) reaches the same row 1.
    QTest::addColumn<int>("depart");
    QTest::addColumn<qint64>("attendue");
    QTest::addColumn<QString>("origine");
    // Top list: abricots rôtis (3), Écrevisses à la nage (2), Poulet basquaise (1), Tarte fine (4).
    QTest::newRow("haut, flèche bas") << false << int(Qt::Key_Down) << 0 << qint64(2) << "H";
    QTest::newRow("haut, flèche haut") << false << int(Qt::Key_Up) << 2 << qint64(2) << "H";
    // Bottom list of "30 minutes": abricots rôtis (3), Poulet basquaise (1).
    QTest::newRow("bas, flèche bas") << true << int(Qt::Key_Down) << 0 << qint64(1) << "B";
    QTest::newRow("bas, flèche haut") << true << int(Qt::Key_Up) << 1 << qint64(3) << "B";
}

void TestFrmmainEvenements::flechesMontrentLeVoisin()
{
    QFETCH(bool, bas);
    QFETCH(int, touche);
    QFETCH(int, depart);
    QFETCH(qint64, attendue);
    QFETCH(QString, origine);
    Banc banc(bas ? QStringLiteral("1") : QStringLiteral("0"));
    Frmmain &f = banc.f();
    QTreeWidget *liste = Liste(f);
    if (bas) {
        cliquer(Liste(f), entree(Liste(f), QStringLiteral("30 minutes")));
        liste = LFilms(f);
    }
    // The click already shows the recipe of the starting row. The expected number is that of its
    // neighbour, so the check passes only if the arrow key changed the panel.
    cliquer(liste, liste->topLevelItem(depart));

    QTest::keyClick(liste, Qt::Key(touche));

    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(attendue));
    QCOMPARE(LTDroit(f)->text(), liste->currentItem()->text(0));
    QCOMPARE(f.ListeOrigine(), origine);
}

void TestFrmmainEvenements::toucheMaintenueMontreUneRecette()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // In mode 0 the window starts with the first entry, recipe 3, shown; this is the value that
    // must hold for as long as the key is down.
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(3));

    // Held down: the platform repeats press and release until the key comes up.
    touche(Liste(f), QEvent::KeyPress, Qt::Key_Down, false);
    // A release flagged as a repeat is not the end of the key press and must not load a recipe.
    touche(Liste(f), QEvent::KeyRelease, Qt::Key_Down, true);
    touche(Liste(f), QEvent::KeyPress, Qt::Key_Down, true);
    touche(Liste(f), QEvent::KeyRelease, Qt::Key_Down, true);
    touche(Liste(f), QEvent::KeyPress, Qt::Key_Down, true);
    // Three presses move the current entry from row 0 to row 3, "Tarte fine", while the panel
    // still shows recipe 3: the list follows each repeat and the panel waits.
    QCOMPARE(Liste(f)->currentItem()->text(0), QStringLiteral("Tarte fine"));
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(3));

    // The only release without the repeat flag, and so the one that shows recipe 4.
    touche(Liste(f), QEvent::KeyRelease, Qt::Key_Down, false);
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(4));
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("Tarte fine"));
}

void TestFrmmainEvenements::autresTouchesNeMontrentRien()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    for (Qt::Key k : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home}) {
        // These keys move the current entry too, yet the panel must stay on recipe 3, unlike with
        // the arrows.
        QTest::keyClick(Liste(f), k);
        QCOMPARE(f.recetteAffichee(), std::optional<qint64>(3));
    }
    QTest::keyClick(Liste(f), Qt::Key_End);
    // End goes to row 3 without showing it, then Up goes to row 2, recipe 1. The arrow shows the
    // entry it lands on, whichever key moved the list before.
    QTest::keyClick(Liste(f), Qt::Key_Up);
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
}

// --- right button ---

void TestFrmmainEvenements::boutonDroit_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("groupe"); // clicked first in the top list; empty: none
    // Whether the right click goes to the bottom list; the group column must then name the group
    // that fills it.
    QTest::addColumn<bool>("bas");
    QTest::addColumn<bool>("menu");
    // Whether Supprimer is enabled. A group that still holds recipes can't be deleted, while a
    // recipe or an empty group can.
    QTest::addColumn<bool>("supprimer");
    QTest::addColumn<QString>("origine");
    QTest::newRow("0 recettes") << 0 << "" << false << true << true << "H";
    QTest::newRow("1 groupe avec recettes") << 1 << "" << false << true << false << "";
    // This row and the one above right-click the same first entry and differ only in the group
    // clicked beforehand, so that group decides whether deletion is offered.
    QTest::newRow("1 groupe vide") << 1 << " 2 heures " << false << true << true << "";
    QTest::newRow("6 groupe avec recettes") << 6 << "beurre" << false << true << false << "";
    QTest::newRow("3 coûts") << 3 << "" << false << false << false << "";
    QTest::newRow("4 difficultés") << 4 << "" << false << false << false << "";
    QTest::newRow("liste du bas") << 1 << "30 minutes" << true << true << true << "B";
}

void TestFrmmainEvenements::boutonDroit()
{
    QFETCH(int, mode);
    QFETCH(QString, groupe);
    QFETCH(bool, bas);
    QFETCH(bool, menu);
    QFETCH(bool, supprimer);
    QFETCH(QString, origine);
    Banc banc(QString::number(mode));
    Frmmain &f = banc.f();
    if (!groupe.isEmpty())
        cliquer(Liste(f), entree(Liste(f), groupe));
    // A value the window doesn't use in these cases, so that even an empty origin afterwards
    // proves the right button set it.
    f.definirListeOrigine(QStringLiteral("?"));

    QTreeWidget *liste = bas ? LFilms(f) : Liste(f);
    cliquerDroit(liste, liste->topLevelItem(0));

    QCOMPARE(f.ListeOrigine(), origine);
    // Modes 3 and 4 must open no menu at all. The flags are read only if one was opened, because
    // the vector is otherwise empty.
    QCOMPARE(menusOuverts.size(), std::size_t(menu ? 1 : 0));
    if (menu) {
        QVERIFY(menusOuverts[0].ajouter);
        QVERIFY(menusOuverts[0].modifier);
        QCOMPARE(menusOuverts[0].supprimer, supprimer);
    }
}

void TestFrmmainEvenements::boutonDroitGardeLaRecetteAffichee()
{
    Banc banc(QStringLiteral("1"));
    Frmmain &f = banc.f();
    QTreeWidgetItem *groupe = entree(Liste(f), QStringLiteral("30 minutes"));
    cliquer(Liste(f), groupe);
    cliquer(LFilms(f), entree(LFilms(f), QStringLiteral("Poulet basquaise")));
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));

    // Category 2 is also the number of a recipe: the panel must not follow it.
    cliquerDroit(Liste(f), entree(Liste(f), QStringLiteral("1 heure")));

    QCOMPARE(f.ListeOrigine(), QString());
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
    // The right button must not move the current entry. The group, its two recipes and the panel
    // all stay as the left clicks left them.
    QCOMPARE(Liste(f)->currentItem(), groupe);
    QCOMPARE(LFilms(f)->topLevelItemCount(), 2);
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("Poulet basquaise"));
    QCOMPARE(menusOuverts.size(), std::size_t(1));
    // "1 heure" holds no recipe, but the current group, "30 minutes", holds two, and deletion goes
    // by the current group.
    QVERIFY(!menusOuverts[0].supprimer);
}

// --- tool bar ---

void TestFrmmainEvenements::legendeCommeOutil_data()
{
    QTest::addColumn<int>("outil");
    QTest::addColumn<bool>("legende");
    // Tools 7, 8 and 10 are left out because they open a page; adressesOuvertes covers them.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9}) {
        QTest::addRow("outil %d", i) << i << false;
        QTest::addRow("légende %d", i) << i << true;
    }
}

void TestFrmmainEvenements::legendeCommeOutil()
{
    QFETCH(int, outil);
    QFETCH(bool, legende);
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    if (legende)
        QTest::mouseClick(LBtn(f, outil), Qt::LeftButton);
    else
        QTest::mouseClick(Outils(f, outil), Qt::LeftButton);
    // The click stores the tool's number as the current screen, and a click on the caption has to
    // do the same as one on the button.
    QCOMPARE(etat::EcranCourant, qint16(outil));
    // No window is registered for the tool in this test, so nothing keeps the button down.
    QVERIFY(!Outils(f, outil)->estEnfonce());
    QVERIFY(banc.repondeur.adresses.empty());
    QVERIFY(banc.repondeur.messages.empty());
}

void TestFrmmainEvenements::outilEnfonceTantQueSaFenetreEstOuverte_data()
{
    QTest::addColumn<int>("outil");
    QTest::addColumn<QString>("fin"); // how its window goes: closed, hidden or destroyed
    QTest::newRow("outil 0, fermée") << 0 << "fermée";
    QTest::newRow("outil 1, cachée") << 1 << "cachée";
    QTest::newRow("outil 2, cachée") << 2 << "cachée";
    QTest::newRow("outil 3, détruite") << 3 << "détruite";
}

// Tools 0 to 3 came back up as soon as their window showed.
void TestFrmmainEvenements::outilEnfonceTantQueSaFenetreEstOuverte()
{
    QFETCH(int, outil);
    QFETCH(QString, fin);
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    QPointer<QWidget> fenetre;
    // Registers a maker for this tool's window, which the click then calls. It keeps the window in
    // the QPointer captured by reference, which turns null by itself once the window is deleted,
    // and shows it in place of the main window.
    FenetresOutils::enregistrer(outil, [&fenetre](Frmmain &principale) -> QWidget * {
        fenetre = new QWidget(&principale, Qt::Window);
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        return FenetresOutils::afficherALaPlace(fenetre, principale);
    });
    // Whatever happens, the window goes before the main window it stands for.
    const auto ranger = qScopeGuard([outil, &fenetre] {
        // Deleting is harmless if the window has already gone, since the QPointer is then null.
        // The empty function then replaces the maker, which refers to a local variable of this run
        // and must not outlive it.
        delete fenetre.data();
        FenetresOutils::enregistrer(outil, {});
    });

    QTest::mouseClick(Outils(f, outil), Qt::LeftButton);
    QVERIFY(fenetre && fenetre->isVisible());
    QVERIFY(f.isHidden());
    QVERIFY(Outils(f, outil)->estEnfonce());
    // The three ways a window can go. close() only schedules the deletion asked for by
    // WA_DeleteOnClose, so the button must come up and the main window return without waiting for
    // the object to be destroyed.
    if (fin == QLatin1String("fermée"))
        fenetre->close();
    else if (fin == QLatin1String("cachée"))
        fenetre->hide();
    else
        delete fenetre.data();
    QVERIFY(!Outils(f, outil)->estEnfonce());
    QVERIFY(f.isVisible());
    // Coming back to the main window does not reset the current screen; it keeps the tool's
    // number.
    QCOMPARE(etat::EcranCourant, qint16(outil));
}

void TestFrmmainEvenements::infoBullesDuPartenaire()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    QCOMPARE(Outils(f, 1)->toolTip(),
             QStringLiteral("Ajouter une recette avec www.recettes-partenaires.example"));
    QCOMPARE(Outils(f, 7)->toolTip(),
             QStringLiteral("Visiter le site de recettes-partenaires.example"));
    QCOMPARE(Outils(f, 8)->toolTip(), QStringLiteral("Visiter le site de l'auteur"));
}

void TestFrmmainEvenements::survolDesOutils_data()
{
    QTest::addColumn<int>("outil");
    QTest::addColumn<bool>("surLegende");
    QTest::newRow("outil 7") << 7 << false;
    QTest::newRow("légende 7") << 7 << true;
    QTest::newRow("outil 3") << 3 << false;
}

void TestFrmmainEvenements::survolDesOutils()
{
    QFETCH(int, outil);
    QFETCH(bool, surLegende);
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // The caption and the button have different types, so one side is cast to QWidget to give the
    // conditional a common type.
    QWidget *cible = surLegende ? static_cast<QWidget *>(LBtn(f, outil)) : Outils(f, outil);
    QCOMPARE(LBtn(f, outil)->couleurTexte(), Bleu);
    QVERIFY(LBtn(f, outil)->toolTip().isEmpty());

    entrer(cible);
    // The caption has no tip until it is first hovered; it then takes the tool's tip and keeps it
    // after the pointer leaves, while the colour goes back to blue.
    QCOMPARE(LBtn(f, outil)->toolTip(), Outils(f, outil)->toolTip());
    QCOMPARE(LBtn(f, outil)->couleurTexte(), Noir);
    sortir(cible);
    QCOMPARE(LBtn(f, outil)->couleurTexte(), Bleu);
    QCOMPARE(LBtn(f, outil)->toolTip(), Outils(f, outil)->toolTip());
}

void TestFrmmainEvenements::adressesOuvertes_data()
{
    QTest::addColumn<int>("outil");
    QTest::addColumn<QString>("auteur");  // AdresseSiteAuteur; "@" stands for a local file
    QTest::addColumn<bool>("aide");       // aide/index.htm is there
    QTest::addColumn<QString>("ouverte"); // "@" stands for the help page; empty: nothing
    QTest::newRow("7 partenaire") << 7 << Auteur << true << Partenaire;
    QTest::newRow("8 auteur") << 8 << Auteur << true << Auteur;
    QTest::newRow("8 http") << 8 << "http://auteur.example/page" << true
                            << "http://auteur.example/page";
    // Together with the next three rows, this shows that tool 8 opens web addresses only: a local
    // path, a file: address, another scheme and an empty setting all open nothing, and without a
    // message box being checked for.
    QTest::newRow("8 fichier local") << 8 << "@" << true << "";
    QTest::newRow("8 file:") << 8 << "file:///etc/hostname" << true << "";
    QTest::newRow("8 autre schéma") << 8 << "ftp://auteur.example/" << true << "";
    QTest::newRow("8 vide") << 8 << "" << true << "";
    QTest::newRow("10 aide") << 10 << Auteur << true << "@";
    QTest::newRow("10 aide absente") << 10 << Auteur << false << "";
}

void TestFrmmainEvenements::adressesOuvertes()
{
    QFETCH(int, outil);
    QFETCH(QString, auteur);
    QFETCH(bool, aide);
    QFETCH(QString, ouverte);
    // A second folder outside the book's, with a page that really exists, so the refusal of a
    // local file can't be put down to a missing file.
    QTemporaryDir ailleurs;
    const QString local = ailleurs.filePath(QStringLiteral("page.htm"));
    ecrireFichier(local, "<html></html>");
    // The path of the temporary page is known only at run time, so the data row carries "@" and is
    // resolved here, before Banc writes the installation settings.
    Banc banc(QStringLiteral("0"), auteur == QLatin1String("@") ? local : auteur);
    Frmmain &f = banc.f();
    const QString pageAide = banc.livre.dossier() + QStringLiteral("/aide/index.htm");
    // The help page is created after the window has started, so the window has to look for it
    // later than its start. Without the page, tool 10 must open nothing.
    if (aide) {
        QVERIFY(QDir(banc.livre.dossier()).mkdir(QStringLiteral("aide")));
        ecrireFichier(pageAide, "<html>Aide</html>");
    }

    QTest::mouseClick(Outils(f, outil), Qt::LeftButton);

    // Set even when no page is opened, and the button comes back up in both cases.
    QCOMPARE(etat::EcranCourant, qint16(outil));
    QVERIFY(!Outils(f, outil)->estEnfonce());
    std::vector<QUrl> attendues;
    if (ouverte == QLatin1String("@"))
        attendues.push_back(QUrl::fromLocalFile(pageAide));
    else if (!ouverte.isEmpty())
        attendues.push_back(QUrl(ouverte));
    // Comparing the whole list checks the number of openings as well as the address: an empty list
    // for a refusal, a single entry otherwise.
    QCOMPARE(banc.repondeur.adresses, attendues);
    QVERIFY(f.isVisible());
}

void TestFrmmainEvenements::doubleClicAgitUneFois_data()
{
    QTest::addColumn<QString>("controle");
    QTest::newRow("outil 7") << "Outils_7";
    QTest::newRow("légende de l'outil 7") << "LBtn_7";
    QTest::newRow("outil 8") << "Outils_8";
}

// A double click once opened the page twice.
void TestFrmmainEvenements::doubleClicAgitUneFois()
{
    QFETCH(QString, controle);
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Looked up by object name, so the same test serves a tool button and a caption.
    DoubleCliquer(f.findChild<QWidget *>(controle));
    QCOMPARE(banc.repondeur.adresses.size(), std::size_t(1));
    // The last character of the name gives the tool number, "LBtn_7" giving 7. This works for
    // one-digit tools only.
    QVERIFY(!Outils(f, controle.back().digitValue())->estEnfonce());
}

// A double click on a sort button switches once and leaves the button released.
void TestFrmmainEvenements::doubleClicSurUnBoutonDeTri()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // A double click brings two presses and two releases. Taken as two separate clicks, the second
    // would fall on the mode now in force and leave the button down, as triEnVigueurNOuvreRien
    // shows.
    DoubleCliquer(Bouton(f, 1));
    QVERIFY(!Bouton(f, 1)->estEnfonce());
    QCOMPARE(f.modeEnVigueur(), std::optional<ModeListe>(ModeListe::TrisDureeCuisson));
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(0));
}

void TestFrmmainEvenements::minimiser()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Any number other than the main screen's, so that the check below proves that minimising
    // resets it.
    etat::EcranCourant = 4;
    entrer(Btn_Min(f));
    QTest::mouseClick(Btn_Min(f), Qt::LeftButton);
    QCOMPARE(etat::EcranCourant, etat::EcranPrincipal);
    // The main window is hidden, not minimised; the window returned by pop stands for it in the
    // task bar, and its state drives the main window's visibility.
    QVERIFY(f.isHidden());
    QVERIFY(pop(f)->isMinimized());
    QVERIFY(pop(f)->isVisible());
    QVERIFY(!Btn_Min(f)->estEnfonce());
    // The pointer entered the button and no leave event was sent, because the window went away
    // under it. Equal cache keys show that the normal image is back all the same.
    QCOMPARE(Btn_Min(f)->image().cacheKey(), Btn_Min(f)->imageNormale().cacheKey());

    // Minimising was a one-way trip: restoring the task-bar window brings it back.
    pop(f)->showNormal();
    QVERIFY(f.isVisible());
    pop(f)->showMinimized();
    QVERIFY(f.isHidden());
}

void TestFrmmainEvenements::quitterNon()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    f.move(100, 50);
    entrer(Btn_Quit(f));
    // No answer is queued, so the responder's default applies, which the count of 0 ends below
    // shows not to be Yes.
    QTest::mouseClick(Btn_Quit(f), Qt::LeftButton);

    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    const QuestionMessage &q = banc.repondeur.messages[0];
    QCOMPARE(q.texte, QStringLiteral("Voulez vous quitter Mijotine ?"));
    QCOMPARE(q.legende, QStringLiteral("Mijotine"));
    QCOMPARE(q.icone, Icone::Question);
    QCOMPARE(q.boutons, Boutons::OuiNon);
    QCOMPARE(fins, 0);
    QVERIFY(f.isVisible());
    QVERIFY(!Btn_Quit(f)->estEnfonce());
    QCOMPARE(Btn_Quit(f)->image().cacheKey(), Btn_Quit(f)->imageNormale().cacheKey());
    // The position is stored in twips although the question was answered No; it is converted from
    // wherever the window actually stands.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleMainTop),
             QString::number(twips::depuisPixels(f.y())));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleMainLeft),
             QString::number(twips::depuisPixels(f.x())));
    // Fixes the scale with a plain number: 100 pixels at 15 twips each give 1500.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleMainLeft),
             QStringLiteral("1500"));
}

void TestFrmmainEvenements::quitterOui_data()
{
    QTest::addColumn<bool>("temp");
    QTest::newRow("temp.bmp présent") << true;
    QTest::newRow("temp.bmp absent") << false;
}

void TestFrmmainEvenements::quitterOui()
{
    QFETCH(bool, temp);
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    const QString fichierTemp = banc.livre.dossier() + QStringLiteral("/temp.bmp");
    if (temp)
        ecrireFichier(fichierTemp, "BM");
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);

    QTest::mouseClick(Btn_Quit(f), Qt::LeftButton);

    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(fins, 1);
    // The temporary picture is removed on the way out. If it was never there the result is the
    // same, and the single message above shows that its absence is not reported.
    QVERIFY(!QFile::exists(fichierTemp));
    // Ended by Yes: the position is not stored.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleMainTop), QString());
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleMainLeft), QString());
}

void TestFrmmainEvenements::fermerPop()
{
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // close() returns false when the window refuses its close event, which is what an answer other
    // than Yes must lead to.
    QVERIFY(!pop(f)->close());
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages[0].texte, QStringLiteral("Voulez vous quitter Mijotine ?"));
    QCOMPARE(banc.repondeur.messages[0].icone, Icone::Question);
    QCOMPARE(fins, 0);
    QVERIFY(pop(f)->isVisible());
    // Only the close button stores the position.
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleMainTop), QString());

    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    pop(f)->close();
    // The count includes the first question, so the second close asked once more, and this time
    // the end was called once.
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(2));
    QCOMPARE(fins, 1);
}

void TestFrmmainEvenements::doubleClicLPatch_data()
{
    QTest::addColumn<QString>("mode");
    // The display mode expected on the splash control: stored modes 2 and 1 are taken as they are,
    // while 7 is out of range and falls back to 0.
    QTest::addColumn<int>("attendu");
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("hors bornes") << "7" << 0;
}

void TestFrmmainEvenements::doubleClicLPatch()
{
    QFETCH(QString, mode);
    QFETCH(int, attendu);
    Banc banc(QStringLiteral("0"));
    Frmmain &f = banc.f();
    // A starting value that is none of the expected results, so a double click that changed
    // nothing would be noticed.
    SSSplash1(f)->setModeAffichage(5);
    // Written after the window has started, so the value must be read again at the double click.
    Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, mode);
    QTest::mouseClick(LPatch(f), Qt::LeftButton);
    QCOMPARE(SSSplash1(f)->modeAffichage(), 5); // a single click does nothing
    QString ouvert;
    // Must be set up before the double click, which doesn't return while the modal window is open.
    // The callback notes the window's name and closes it, letting the test go on.
    QuandModal([&](QWidget *modal) {
        ouvert = modal->objectName();
        modal->close();
    });
    QTest::mouseDClick(LPatch(f), Qt::LeftButton);
    QCOMPARE(ouvert, QStringLiteral("Patch"));
    QCOMPARE(SSSplash1(f)->modeAffichage(), attendu);
}

MIJOTINE_TEST_MAIN(TestFrmmainEvenements)

#include "tst_frmmain_evenements.moc"
