// The search window driven through its named controls, over a main window started on
// the search book: its load, its options and filters, the search button and Enter,
// the double click on a hit, the close button, and tool 4 of the main window.
#include "BancPrincipal.h"
#include "ControlesFrmmain.h"
#include "LivreRecherche.h"
#include "MainDeTest.h"
#include "QuandModal.h"
#include "base/Libelles.h"
#include "commun/BoutonImage.h"
#include "commun/BoutonOption.h"
#include "commun/CaseACocher.h"
#include "commun/Couleurs.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "principal/EtatProgramme.h"
#include "principal/FenetresOutils.h"
#include "principal/FenetresPrincipal.h"
#include "principal/FrmFind.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace principal;
using namespace commun;

namespace {

// A double click as the user makes it: a click, then the second press.
void doubleCliquer(QTreeWidget *liste, const QPoint &ou)
{
    // The presses go to the viewport because a scroll area such as QTreeWidget takes its mouse
    // input there. The point is in viewport coordinates, the same that visualItemRect returns for
    // an entry.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ou);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ou);
}

// Aims at the middle of an entry's visible rectangle. A null entry fails the test here, but
// QVERIFY returns only from this helper, so the caller goes on with its own checks afterwards.
void doubleCliquer(QTreeWidget *liste, QTreeWidgetItem *e)
{
    QVERIFY(e);
    doubleCliquer(liste, liste->visualItemRect(e).center());
}

// Sets the text first, because pressing the button runs the search on what the box holds. Pressing
// through setEnfonce needs no mouse event, and the callers read the hits as soon as this returns.
void chercher(FrmFind &r, const QString &texte)
{
    r.Saisie->setText(texte);
    r.Creer->setEnfonce(true);
}

// The two text colours of the main window's sort buttons: black for the mode in force, white for
// the others. Both values read the same in BGR and in RGB order.
const QColor Noir = couleurBgr(0);
const QColor Blanc = couleurBgr(0xFFFFFF);

} // namespace

// Each test builds its own book, bench and search window, so no option, filter or hit passes from
// one test to the next. The methods ending in _data supply the rows that QTest feeds to the test
// of the same name.
class TestFrmFind : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first test, so the labels are ready before any window is
    // built.
    void initTestCase() { base::InitLibelles(); }
    void chargement();
    void modeAffichage_data();
    void modeAffichage();
    void choixDeLaTable_data();
    void choixDeLaTable();
    void cocherUnFiltre();
    void rechercheParLeBouton_data();
    void rechercheParLeBouton();
    void entreeLanceUneRecherche();
    void filtresIgnoresPuisRepris();
    void doubleClicChangeDeMode();
    void doubleClicDansLeMemeMode();
    void doubleClicIngredient();
    void doubleClicSurRien();
    void doubleClicApresChangementDOption();
    void outil4();
};

// Checks the state straight after construction; the window is not shown, so everything tested here
// must be set up by the constructor.
void TestFrmFind::chargement()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    FrmFind r(banc.f());
    QCOMPARE(r.TableRecherche, QStringLiteral("Cocktails"));
    QCOMPARE(r.IconeListe, 1);
    QVERIFY(r.Choix[0]->isChecked());
    QVERIFY(!r.Choix[1]->isChecked());
    QVERIFY(r.Opt_Liste[0]->isChecked());
    for (int i = 1; i < 5; ++i)
        QVERIFY(!r.Opt_Liste[i]->isChecked());
    QVERIFY(!r.Chk[0]->isChecked());
    QVERIFY(!r.Chk[1]->isChecked());
    QStringList couts, difficultes;
    for (int i = 0; i < r.LChk[0]->count(); ++i)
        couts << r.LChk[0]->item(i)->text();
    for (int i = 0; i < r.LChk[1]->count(); ++i)
        difficultes << r.LChk[1]->item(i)->text();
    // The costs have six lines and the last one is empty, so row 5 can be chosen and holds no
    // text. The difficulties also have six lines, all with text.
    QCOMPARE(couts,
             (QStringList{"Sans Commentaire", "Peu Cher", "Moyen", "Cher", "Très Cher", ""}));
    QCOMPARE(difficultes, (QStringList{"Sans Commentaire", "Très Facile", "Facile", "Moyen",
                                       "Difficile", "Très Difficile"}));
    QVERIFY(r.LChk[0]->selectedItems().isEmpty());
    QCOMPARE(r.Liste->headerItem()->text(0), QStringLiteral("Titre"));
    QCOMPARE(r.Liste->columnCount(), 1);
    QCOMPARE(r.Liste->topLevelItemCount(), 0);
    QCOMPARE(r.Quit->toolTip(), QStringLiteral("Revenir au menu principal"));
    // The named controls must also be reachable by object name, where a member of an array takes
    // its index as a suffix, as in Opt_Liste_4 for Opt_Liste[4].
    QVERIFY(r.findChild<QLineEdit *>(QStringLiteral("Saisie")));
    QVERIFY(r.findChild<BoutonOption *>(QStringLiteral("Opt_Liste_4")));
    QVERIFY(r.findChild<QListWidget *>(QStringLiteral("LChk_1")));
    QVERIFY(r.Saisie->text().isEmpty());
}

void TestFrmFind::modeAffichage_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<int>("attendu");
    // A null string means that the key is not written at all, which differs from storing a value
    // that is not a valid mode. Of the stored values tested, 1 and 2 are taken as they are, and 3,
    // -1 and a word fall back to 0.
    QTest::newRow("absent") << QString() << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("hors bornes") << "3" << 0;
    QTest::newRow("négatif") << "-1" << 0;
    QTest::newRow("pas un nombre") << "grand" << 0;
}

// The setting is written after the main window has started and before the search window is built,
// so the value found on SSSplash1 must have been read by the search window itself.
void TestFrmFind::modeAffichage()
{
    QFETCH(QString, stocke);
    QFETCH(int, attendu);
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    if (!stocke.isNull())
        Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, stocke);
    FrmFind r(banc.f());
    QCOMPARE(r.SSSplash1->modeAffichage(), attendu);
}

void TestFrmFind::choixDeLaTable_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("icone");
    QTest::newRow("recettes") << 0 << "Cocktails" << 1;
    QTest::newRow("cuissons") << 1 << "Categorie" << 2;
    QTest::newRow("personnes") << 2 << "Verre" << 3;
    QTest::newRow("ingrédients") << 3 << "Ingredient" << 7;
    QTest::newRow("réalisations") << 4 << "DureeReal" << 8;
}

// Clicks another option first, then the one under test. Option 4 starts from 3 and the others from
// 4, so even row 0, which is already chosen at load, has to be set again by a real change.
void TestFrmFind::choixDeLaTable()
{
    QFETCH(int, option);
    QFETCH(QString, table);
    QFETCH(int, icone);
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    FrmFind r(banc.f());
    r.show();
    // Start elsewhere, so every row changes something.
    QTest::mouseClick(r.Opt_Liste[option == 4 ? 3 : 4], Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(r.Opt_Liste[option], Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(r.TableRecherche, table);
    QCOMPARE(r.IconeListe, icone);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(r.Opt_Liste[i]->isChecked(), i == option);
    // The choice of matching is a set of its own.
    QVERIFY(r.Choix[0]->isChecked());
    // Cost and difficulty belong to recipes, so both filters with their lists are usable for
    // option 0 and greyed for options 1 to 4.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(r.Chk[i]->isEnabled(), option == 0);
        QCOMPARE(r.LChk[i]->isEnabled(), option == 0);
    }
}

void TestFrmFind::cocherUnFiltre()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    FrmFind r(banc.f());
    r.show();
    // Ticked with no line selected: "Sans Commentaire" is chosen.
    QTest::mouseClick(r.Chk[0], Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(r.Chk[0]->isChecked());
    QCOMPARE(r.LChk[0]->currentRow(), 0);
    QVERIFY(r.LChk[0]->item(0)->isSelected());
    // Unticked and ticked again: the line chosen meanwhile stays.
    QTest::mouseClick(r.Chk[0], Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(!r.Chk[0]->isChecked());
    // This half uses the other filter. Row 4 is chosen before its box is ticked, so the tick finds
    // a selection and must not fall back to row 0.
    r.LChk[1]->setCurrentRow(4);
    QTest::mouseClick(r.Chk[1], Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(r.LChk[1]->currentRow(), 4);
}

void TestFrmFind::rechercheParLeBouton_data()
{
    QTest::addColumn<bool>("contient");
    QTest::addColumn<int>("cout");       // -1: no filter
    QTest::addColumn<int>("difficulte"); // -1: no filter
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("attendus");
    // The comparison ignores case: "po" finds "pot-au-feu" and "Poulet basquaise". Titles that
    // merely contain it, such as "Compote de pommes", are left out until the second option of
    // Choix is taken.
    QTest::newRow("commence par po")
        << false << -1 << -1 << "po" << QStringList{"pot-au-feu", "Poulet basquaise"};
    QTest::newRow("contient po") << true << -1 << -1 << "po"
                                 << QStringList{"Tarte aux poireaux", "pot-au-feu",
                                                "Compote de pommes", "Poulet basquaise"};
    // With an empty text the filters alone decide. Cost row 2 gives three recipes; adding
    // difficulty row 3, also labelled "Moyen", drops "pot-au-feu" and leaves two.
    QTest::newRow("coût Moyen") << true << 2 << -1 << ""
                                << QStringList{"Gratin", "pot-au-feu", "Poulet basquaise"};
    QTest::newRow("coût Moyen et Moyen")
        << true << 2 << 3 << "" << QStringList{"Gratin", "Poulet basquaise"};
    QTest::newRow("difficulté et texte") << false << -1 << 2 << "Pot" << QStringList{"pot-au-feu"};
    // Ticking the filter on the empty line is still a filter: it finds no recipe here, whereas no
    // filter would let the empty text match them all.
    QTest::newRow("la ligne vide des coûts") << true << 5 << -1 << "" << QStringList{};
}

// Sets the options as a user would, searches with the button, then compares the hits including
// their order.
void TestFrmFind::rechercheParLeBouton()
{
    QFETCH(bool, contient);
    QFETCH(int, cout);
    QFETCH(int, difficulte);
    QFETCH(QString, texte);
    QFETCH(QStringList, attendus);
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    FrmFind r(banc.f());
    r.show();
    if (contient)
        QTest::mouseClick(r.Choix[1], Qt::LeftButton, {}, QPoint(8, 8));
    const int filtres[2] = {cout, difficulte};
    for (int i = 0; i < 2; ++i) {
        if (filtres[i] < 0)
            continue;
        // Ticking a box with nothing selected chooses row 0, as cocherUnFiltre shows; the next
        // statement then moves the choice to the wanted row.
        QTest::mouseClick(r.Chk[i], Qt::LeftButton, {}, QPoint(8, 8));
        r.LChk[i]->setCurrentRow(filtres[i]);
    }
    r.Saisie->setText(texte);
    QTest::mouseClick(r.Creer, Qt::LeftButton);
    QCOMPARE(textes(r.Liste), attendus);
    // The button has to come back up by itself, or the next click would not start a new search.
    QVERIFY(!r.Creer->estEnfonce());
    for (int i = 0; i < r.Liste->topLevelItemCount(); ++i)
        QVERIFY(!r.Liste->topLevelItem(i)->icon(0).isNull());
    // A second search empties the list first.
    QTest::mouseClick(r.Creer, Qt::LeftButton);
    QCOMPARE(textes(r.Liste), attendus);
}

// Enter must do the same work as the button, once. The spy is attached after the typing, so it
// counts just the resets caused by the key press.
void TestFrmFind::entreeLanceUneRecherche()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    FrmFind r(banc.f());
    r.show();
    r.activateWindow();
    r.Saisie->setFocus();
    QTest::keyClicks(r.Saisie, QStringLiteral("gra"));
    // Each search empties the hit list once.
    QSignalSpy recherches(r.Liste->model(), &QAbstractItemModel::modelReset);
    QTest::keyClick(r.Saisie, Qt::Key_Return);
    // Clearing a QTreeWidget resets its model, so two searches for one key press would count 2
    // even though the final list looked the same.
    QCOMPARE(recherches.count(), 1);
    QCOMPARE(textes(r.Liste), QStringList{"Gratin"});
    QVERIFY(!r.Creer->estEnfonce());
    QVERIFY(r.isVisible()); // Enter is no default button of the dialog
}

void TestFrmFind::filtresIgnoresPuisRepris()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    FrmFind r(banc.f());
    r.show();
    QTest::mouseClick(r.Chk[0], Qt::LeftButton, {}, QPoint(8, 8));
    // Row 3 is the cost "Cher". Neither ingredient found below has a cost, so a filter still in
    // force would leave the list empty.
    r.LChk[0]->setCurrentRow(3);
    QTest::mouseClick(r.Opt_Liste[3], Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(r.Chk[0]->isChecked()); // the tick stays, ignored
    chercher(r, QStringLiteral("po"));
    QCOMPARE(textes(r.Liste), (QStringList{"pommes", "poulet"}));
    QTest::mouseClick(r.Opt_Liste[0], Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(r.Chk[0]->isEnabled());
    // An empty text matches every title, so the single hit proves that the cost chosen before the
    // detour through the ingredients is applied again.
    chercher(r, QString());
    QCOMPARE(textes(r.Liste), QStringList{"Éclair au café"});
}

// The main window starts in mode 1 and the hit is a recipe, so the double click must first switch
// it to mode 0 and then select the recipe there.
void TestFrmFind::doubleClicChangeDeMode()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("1"));
    Frmmain &f = banc.f();
    QCOMPARE(Bouton(f, 1)->couleurTexte(), Noir);
    // Allocated on the heap because the window deletes itself after a successful double click. The
    // QPointer turns null at that moment and so lets the test see it.
    QPointer<FrmFind> r = new FrmFind(f);
    r->show();
    chercher(*r, QStringLiteral("po"));
    doubleCliquer(r->Liste, entree(r->Liste, QStringLiteral("Poulet basquaise")));

    QCOMPARE(f.modeEnVigueur(), std::optional<ModeListe>(ModeListe::TrisRecettes));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QStringLiteral("0"));
    QTreeWidgetItem *choisie = Liste(f)->currentItem();
    QVERIFY(choisie);
    // A key is "N " followed by the number with a leading space in place of its sign, so recipe 1
    // gives "N  1" with two spaces.
    QCOMPARE(CleDe(choisie), QStringLiteral("N  1"));
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("Poulet basquaise"));
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
    // The switch recolours the sort buttons as the sort button does.
    QCOMPARE(Bouton(f, 0)->couleurTexte(), Noir);
    QCOMPARE(Bouton(f, 1)->couleurTexte(), Blanc);
    QVERIFY(!Bouton(f, 0)->estEnfonce());
    // Unloaded: gone once the events have run.
    QVERIFY(r.isNull() || !r->isVisible());
    // The deletion may wait for the event loop, so this retries while events are processed instead
    // of checking once.
    QTRY_VERIFY(r.isNull());
}

// The hit belongs to the mode already in force, so the entry must be selected in the existing list
// without filling it again.
void TestFrmFind::doubleClicDansLeMemeMode()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Marks the top list's entries: a refill would make new ones.
    for (int i = 0; i < Liste(f)->topLevelItemCount(); ++i)
        Liste(f)->topLevelItem(i)->setData(0, Qt::UserRole + 7, true);
    QPointer<FrmFind> r = new FrmFind(f);
    r->show();
    // The accented letter is matched without regard to case too: "é" finds "Éclair au café".
    chercher(*r, QStringLiteral("é"));
    doubleCliquer(r->Liste, entree(r->Liste, QStringLiteral("Éclair au café")));
    QTreeWidgetItem *choisie = Liste(f)->currentItem();
    QVERIFY(choisie);
    QCOMPARE(choisie->text(0), QStringLiteral("Éclair au café"));
    // The mark set before the search is still on the entry, so it is the same object and the list
    // was not rebuilt.
    QVERIFY(choisie->data(0, Qt::UserRole + 7).toBool());
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("Éclair au café"));
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(4));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QStringLiteral("0"));
    QTRY_VERIFY(r.isNull());
}

// A hit from another table takes the main window to that table's mode: an ingredient leads from
// mode 0 to mode 6, with entry 5 selected.
void TestFrmFind::doubleClicIngredient()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QPointer<FrmFind> r = new FrmFind(f);
    r->show();
    QTest::mouseClick(r->Opt_Liste[3], Qt::LeftButton, {}, QPoint(8, 8));
    chercher(*r, QStringLiteral("beu"));
    QCOMPARE(r->Liste->topLevelItem(0)->icon(0).isNull(), false);
    doubleCliquer(r->Liste, entree(r->Liste, QStringLiteral("beurre")));
    QCOMPARE(f.modeEnVigueur(), std::optional<ModeListe>(ModeListe::TrisIngredient));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QStringLiteral("6"));
    QCOMPARE(CleDe(Liste(f)->currentItem()), QStringLiteral("N  5"));
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("beurre"));
    // The group is shown: its recipes fill the bottom list.
    QCOMPARE(textes(LFilms(f)), (QStringList{"Tarte aux poireaux", "Compote de pommes"}));
    QCOMPARE(Bouton(f, 6)->couleurTexte(), Noir);
    QCOMPARE(Bouton(f, 0)->couleurTexte(), Blanc);
}

void TestFrmFind::doubleClicSurRien()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("1"));
    Frmmain &f = banc.f();
    // On the stack this time, since a double click beside the hits must neither close nor delete
    // the window.
    FrmFind r(f);
    r.show();
    chercher(r, QStringLiteral("po"));
    // Below the last hit: no hit, nothing happens.
    doubleCliquer(r.Liste, QPoint(20, r.Liste->viewport()->height() - 5));
    QVERIFY(r.isVisible());
    QCOMPARE(f.modeEnVigueur(), std::optional<ModeListe>(ModeListe::TrisDureeCuisson));
    QCOMPARE(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris), QStringLiteral("1"));
}

void TestFrmFind::doubleClicApresChangementDOption()
{
    // The hits listed are recipes: choosing another option without searching again
    // must not turn them into entries of that list.
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QPointer<FrmFind> r = new FrmFind(f);
    r->show();
    chercher(*r, QStringLiteral("Gratin"));
    // The option now says ingredients while the list still holds a recipe. The double click must
    // go by the list the hit came from, so the mode stays that of the recipes.
    QTest::mouseClick(r->Opt_Liste[3], Qt::LeftButton, {}, QPoint(8, 8));
    doubleCliquer(r->Liste, entree(r->Liste, QStringLiteral("Gratin")));
    QCOMPARE(f.modeEnVigueur(), std::optional<ModeListe>(ModeListe::TrisRecettes));
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("Gratin"));
}

void TestFrmFind::outil4()
{
    LivreRecherche livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Has to come before the first click on the tool, so that the click finds a window to open for
    // number 4.
    EnregistrerFenetresPrincipal();
    QPointer<FrmFind> premiere;
    // Filled in while the search window is open: once the click returns, the main window is
    // visible again and the fact can no longer be seen.
    bool principaleCachee = false;
    // First opening: search, then the close button.
    QuandModal([&](QWidget *modal) {
        premiere = qobject_cast<FrmFind *>(modal);
        QVERIFY(premiere);
        principaleCachee = !f.isVisible();
        chercher(*premiere, QStringLiteral("po"));
        QTest::mouseClick(premiere->Quit, Qt::LeftButton);
    });
    // The click returns only when the modal window has closed, which is why the callback above is
    // installed first.
    QTest::mouseClick(Outils(f, 4), Qt::LeftButton);
    QVERIFY(premiere);
    QVERIFY(principaleCachee);
    QVERIFY(f.isVisible());
    // The close button hides the window without deleting it: the pointer is still valid, and
    // derniere(4) still gives this window for the next opening.
    QVERIFY(!premiere->isVisible());
    QCOMPARE(etat::EcranCourant, qint16(4));
    QVERIFY(!Outils(f, 4)->estEnfonce());
    QCOMPARE(FenetresOutils::derniere(4), premiere.data());

    // Second opening: the same window, its text and hits kept; a double click closes it.
    QStringList vus;
    QString texteVu;
    QuandModal([&](QWidget *modal) {
        auto *r = qobject_cast<FrmFind *>(modal);
        QVERIFY(r == premiere);
        vus = textes(r->Liste);
        texteVu = r->Saisie->text();
        doubleCliquer(r->Liste, entree(r->Liste, QStringLiteral("pot-au-feu")));
    });
    QTest::mouseClick(Outils(f, 4), Qt::LeftButton);
    QCOMPARE(vus, (QStringList{"pot-au-feu", "Poulet basquaise"}));
    QCOMPARE(texteVu, QStringLiteral("po"));
    QVERIFY(f.isVisible());
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("pot-au-feu"));
    // Unlike the close button, a double click on a hit ends the window's life, so the third
    // opening must build a new one with no text and no hits.
    QTRY_VERIFY(premiere.isNull());

    // Third opening: a new, empty window.
    bool vide = false;
    QuandModal([&](QWidget *modal) {
        auto *r = qobject_cast<FrmFind *>(modal);
        QVERIFY(r);
        vide = r->Liste->topLevelItemCount() == 0 && r->Saisie->text().isEmpty();
        r->Quit->setEnfonce(true);
    });
    QTest::mouseClick(Outils(f, 4), Qt::LeftButton);
    QVERIFY(vide);
}

MIJOTINE_TEST_MAIN(TestFrmFind)

#include "tst_frmfind.moc"
