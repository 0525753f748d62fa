// The recipe panel edited in place, driven through its named controls on the known
// book of LivreTest: the value fields' editors, the ingredient rows, the two texts and
// the photo frame. Every edit must show again once the recipe is selected anew.
#include "ControlesFrmmain.h"
#include "LivreTest.h"
#include "MainDeTest.h"
#include "RepondeurTest.h"
#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/JeuEnregistrements.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Reglages.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

using namespace principal;
using namespace commun;

namespace {

// The caption shown where a recipe value or a row part is blank. It also serves as the entry
// picked to blank a field, so the same string appears both as input and as expected result.
const QString Points = base::Pointilles();

// The known book as the program folder, scripted answers and a main window started
// in list mode 0, with "Poulet basquaise" (recipe 1) on display.
struct Banc
{
    // The order of these members matters. The replacement holds the scripted answers, so it comes
    // after them, and the window comes last so that it is destroyed first, while its book and
    // dialogue answers still exist.
    LivreTest livre;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Frmmain> fenetre;

    // Started only, when asked: the first recipe on display, the window not painted yet.
    explicit Banc(bool poulet = true)
    {
        base::DefinirDossierProgramme(livre.dossier());
        // Emptying the settings keeps one test row from inheriting what another left. The sort
        // mode is written after the clearing, which would wipe it, and before the window is built.
        QSettings(Reglages::fichier(), QSettings::IniFormat).clear();
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0"));
        // The window is started but not shown to the event loop here, so a test built with false
        // can still observe the state before the first paint.
        fenetre = std::make_unique<Frmmain>();
        QCOMPARE(fenetre->Charger(), Frmmain::Demarrage::Lance);
        if (poulet)
            afficher(QStringLiteral("Poulet basquaise"));
    }
    Frmmain &f() { return *fenetre; }

    // Selects a recipe of the top list as the user does.
    void afficher(const QString &titre)
    {
        const auto trouvees = Liste(*fenetre)->findItems(titre, Qt::MatchExactly);
        QVERIFY(!trouvees.isEmpty());
        // The item is made current before the slot runs, because ListeHaute takes no argument and
        // has to find the recipe from the list itself.
        Liste(*fenetre)->setCurrentItem(trouvees.first());
        fenetre->ListeHaute();
    }
    // Another recipe, then this one again: what the panel shows is what is stored.
    void afficherDeNouveau()
    {
        afficher(QStringLiteral("Tarte fine"));
        afficher(QStringLiteral("Poulet basquaise"));
    }
    // The bytes of the whole book file. Equal bytes before and after an action show that nothing
    // in any table changed, which is stronger than comparing one field.
    QByteArray livreEntier() const { return ContenuFichier(livre.parametres().chemin); }

    // Reads one column of a recipe by its position in Cocktails. It opens its own connection, so
    // the answer comes from the stored book and not from what the window holds in memory.
    QVariant champ(qint64 numero, int position) const
    {
        base::Connexion c = base::Connexion::ouvrir();
        base::JeuEnregistrements j = c.ouvrirResultat({"Cocktails", "Numero = ?", {numero}});
        return j.champ(position);
    }
    // Gives a lookup table as "n=label" strings sorted by number, from the table's own key:
    // "Verre" is sorted on NVerre. A freshly numbered entry therefore comes last, and champs
    // relies on this when it appends the expected one.
    QStringList entrees(const QString &table) const
    {
        base::Connexion c = base::Connexion::ouvrir();
        base::JeuEnregistrements j = c.ouvrirResultat({table, {}, {}, "N" + table});
        QStringList lues;
        for (; !j.fin(); j.suivant())
            lues << QString::number(j.champ(0).toLongLong()) + "=" + j.champ(1).toString();
        return lues;
    }
    // Gives a recipe's ingredient lines as "quantity/measure/ingredient" key numbers. A blank part
    // reads 0, so the sub-heading of recipe 1 is "0/0/2"; a null key would read 0 as well, since
    // toLongLong turns null into 0.
    QStringList lignes(qint64 numero) const
    {
        base::Connexion c = base::Connexion::ouvrir();
        base::JeuEnregistrements j =
            c.ouvrirResultat({"Ingre", "Numero = ?", {numero}, "Numero", base::Sens::Decroissant});
        QStringList lues;
        for (; !j.fin(); j.suivant())
            lues << QString("%1/%2/%3")
                        .arg(j.champ("NQuantite").toLongLong())
                        .arg(j.champ("NMesure").toLongLong())
                        .arg(j.champ("NIngre").toLongLong());
        return lues;
    }
    // The rows' captions, "quantité|mesure|ingrédient", the spare row included.
    QStringList rangees() const
    {
        // The result is one longer than the stored lines, because of the spare row: three lines in
        // the book give four rows here.
        QStringList r;
        for (int i = 0; i < nombreLignes(*fenetre); ++i)
            r << Quantite(*fenetre, i)->texte() + "|" + Mesure(*fenetre, i)->texte() + "|" +
                     Ingre(*fenetre, i)->texte();
        return r;
    }
};

// Maps a value field to its editor: Data(i) opens the editor at index i. The index must lie within
// 0 to 6, as nothing checks it. PositionDuChamp follows the same order, so the two arrays must
// change together.
QComboBox *editeurDe(Frmmain &f, int i)
{
    QComboBox *editeurs[7] = {LVerre(f),  LMateriel(f),  LCout(f),     LDiff(f),
                              LTeneur(f), LDureeReal(f), LCategorie(f)};
    return editeurs[i];
}

// The ten editors' entries and texts.
QStringList contenuEditeurs(Frmmain &f)
{
    // Each editor becomes one string, its name, its entries and its current text, so that two
    // states compare in a single check and a difference names the editor concerned.
    QStringList contenu;
    for (QComboBox *e : {LCategorie(f), LVerre(f), LMateriel(f), LMesure(f), LQuantite(f),
                         LIngre(f), LDureeReal(f), LTeneur(f), LCout(f), LDiff(f)}) {
        QStringList entrees;
        for (int i = 0; i < e->count(); ++i)
            entrees << e->itemText(i);
        contenu << e->objectName() + ": " + entrees.join(u'|') + " / " + e->currentText();
    }
    return contenu;
}

// A choice in an editor's list, as a click in its drop-down list makes it.
void choisir(QComboBox *e, const QString &texte)
{
    // A missing entry fails here with its name cut to 20 characters, which keeps a long caption
    // from flooding the message.
    const int index = e->findText(texte, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(texte.left(20)));
    e->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand. Without it, code that listens for the user's choice would not run.
    emit e->activated(index);
}

// Typing, one key per character, accents included.
void frapper(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
        // The character travels as the event's text with an unknown key code, so letters such as é
        // need no key of their own. sendEvent returns once the widget has handled the key, so
        // whatever a keystroke triggers directly is done before the next one.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &relache);
    }
}

// A text typed into an editable editor, then Enter.
void taper(QComboBox *e, const QString &texte)
{
    // Clearing first makes the typed text replace the caption the editor opened with. With an
    // empty text no key is sent, and Enter then submits an empty field.
    e->lineEdit()->clear();
    frapper(e->lineEdit(), texte);
    QTest::keyClick(e, Qt::Key_Return);
}

// Column positions in Cocktails for Data(0) to Data(6): the category, Data(6), sits in column 2.
// Columns 4, 6 and 7 are missing because the photo and the two texts are checked with literal
// positions.
const int PositionDuChamp[7] = {3, 5, 8, 9, 10, 11, 2};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test function builds its own Banc, so every row starts from a fresh window and
// cleared settings.
class TestFrmmainEditeurs : public QObject
{
    Q_OBJECT

private slots:
    void champs_data();
    void champs();
    void ouvertureSansEcriture();
    void listesApresLePremierAffichage();
    void editeurOuvertAvantLePremierAffichage_data();
    void editeurOuvertAvantLePremierAffichage();
    void editeursCachesParLeDefilement();
    void panneauImmobile_data();
    void panneauImmobile();
    void lignes_data();
    void lignes();
    void ligneEntreeNeStockeRien();
    void textesEnregistresALaFrappe();
    void couleurDeLaSelection_data();
    void couleurDeLaSelection();
    void photoChoisie_data();
    void photoChoisie();
    void menuPhotoAuBoutonDroit();
};

void TestFrmmainEditeurs::champs_data()
{
    // The index of the value field, shared by Data, editeurDe and PositionDuChamp.
    QTest::addColumn<int>("data");
    QTest::addColumn<bool>("tape"); // typed and Enter, else chosen in the list
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QVariant>("cle");    // what the recipe's field holds after
    QTest::addColumn<QString>("ajoutee"); // the entry made, "n=label"; "" none
    QTest::addColumn<QString>("legende"); // "" : nothing stored, the editor stays open

    // Recipe 1 shows 4 personnes, Plat principal, Moyen, Moyen, Rouge léger,
    // 45 minutes and 30 minutes.
    QTest::newRow("LVerre: une entrée choisie") << 0 << false << "2 personnes" << QVariant(2) << ""
                                                << "2 personnes";
    // Choosing what is already shown is no change: the key stays 1, and the empty last column
    // makes champs expect an open editor and an untouched book.
    QTest::newRow("LVerre: l'entrée affichée") << 0 << false << "4 personnes" << QVariant(1) << ""
                                               << "";
    QTest::newRow("LVerre: blancs seuls") << 0 << true << "   " << QVariant(1) << ""
                                          << "";
    // The placeholder is stored as a real entry, not as null. Verre has no blank entry yet, so one
    // labelled with a single space is made as number 3, the recipe's key becomes 3 and the caption
    // still reads as dots.
    QTest::newRow("LVerre: pointillés, entrée blanche créée")
        << 0 << false << Points << QVariant(3) << "3= " << Points;
    QTest::newRow("LMateriel: nouvelle, apostrophe")
        << 1 << true << "Plat d'été" << QVariant(4) << "4=Plat d'été"
        << "Plat d'été";
    // Matching ignores case: "DESSERT" finds entry 2, no entry is added, and the caption takes the
    // stored spelling "Dessert".
    QTest::newRow("LMateriel: casse seule") << 1 << true << "DESSERT" << QVariant(2) << ""
                                            << "Dessert";
    QTest::newRow("LMateriel: l'entrée affichée")
        << 1 << false << "Plat principal" << QVariant(1) << ""
        << "";
    // Surrounding blanks are dropped before the search, so " Entrée  " finds entry 3 and does not
    // create a second one.
    QTest::newRow("LMateriel: blancs autour") << 1 << true << " Entrée  " << QVariant(3) << ""
                                              << "Entrée";
    QTest::newRow("LTeneur: nouvelle") << 4 << true << "Blanc sec" << QVariant(2) << "2=Blanc sec"
                                       << "Blanc sec";
    QTest::newRow("LTeneur: l'entrée affichée") << 4 << false << "Rouge léger" << QVariant(1) << ""
                                                << "";
    // An emptied field stores null and makes no entry, unlike the chosen placeholder, which stores
    // the key of a blank entry. Both show the same dots.
    QTest::newRow("LTeneur: vide, sans valeur") << 4 << true << "" << QVariant() << "" << Points;
    QTest::newRow("LDureeReal: une entrée choisie")
        << 5 << false << "20 minutes" << QVariant(1) << ""
        << "20 minutes";
    QTest::newRow("LDureeReal: pointillés, entrée blanche créée")
        << 5 << false << Points << QVariant(3) << "3= " << Points;
    // The typed text differs from the caption only by case. It resolves to entry 2 and the editor
    // closes, whereas picking the displayed entry from a list leaves it open.
    QTest::newRow("LDureeReal: nouvelle, casse d'une autre")
        << 5 << true << "45 MINUTES" << QVariant(2) << ""
        << "45 minutes";
    // A blank entry is already there as number 3, so it is reused and the table does not grow.
    QTest::newRow("LCategorie: pointillés, entrée blanche existante")
        << 6 << false << Points << QVariant(3) << "" << Points;
    QTest::newRow("LCategorie: nouvelle, apostrophe")
        << 6 << true << "Une nuit d'attente" << QVariant(5) << "5=Une nuit d'attente"
        << "Une nuit d'attente";
    // Blanks are ignored on the stored side too: "2 heures" finds entry 4, and the caption shows
    // that label as stored, blanks included.
    QTest::newRow("LCategorie: libellé stocké avec des blancs")
        << 6 << true << "2 heures" << QVariant(4) << ""
        << " 2 heures ";
    // Cost and difficulty have no lookup table. The recipe holds a number for the word, here 4 for
    // "Très Cher", so no entry can be added.
    QTest::newRow("LCout: un mot choisi") << 2 << false << "Très Cher" << QVariant(4) << ""
                                          << "Très Cher";
    QTest::newRow("LDiff: un mot choisi") << 3 << false << "Très Facile" << QVariant(1) << ""
                                          << "Très Facile";
}

void TestFrmmainEditeurs::champs()
{
    QFETCH(int, data);
    QFETCH(bool, tape);
    QFETCH(QString, texte);
    QFETCH(QVariant, cle);
    QFETCH(QString, ajoutee);
    QFETCH(QString, legende);
    Banc banc;
    Frmmain &f = banc.f();
    QComboBox *e = editeurDe(f, data);
    // Empty for cost and difficulty, which switches off the table comparisons further down.
    const QString table =
        data == 2 || data == 3 ? QString() : QStringList{"Verre", "Realisation", "",         "",
                                                         "VIN",   "DureeReal",   "Categorie"}[data];
    // The expected entries are read before the edit, and the new one is appended at the end, where
    // its higher number places it.
    QStringList attendues = table.isEmpty() ? QStringList() : banc.entrees(table);
    if (!ajoutee.isEmpty())
        attendues << ajoutee;
    const QString avant = Data(f, data)->texte();
    const QByteArray livreAvant = banc.livreEntier();
    // The same column of recipe 3, kept to reveal an update that reached more than the displayed
    // recipe.
    const QVariant autreRecette = banc.champ(3, PositionDuChamp[data]);

    QTest::mouseClick(Data(f, data), Qt::LeftButton);
    QVERIFY(e->isVisible());
    // The editor opens exactly over the field it edits, and the field does not stay pressed
    // underneath.
    QCOMPARE(e->pos(), Data(f, data)->pos());
    QVERIFY(!Data(f, data)->estEnfonce());
    if (tape)
        taper(e, texte);
    else
        choisir(e, texte);

    QVERIFY(banc.repondeur.messages.empty());
    // For a choice that changes nothing, the editor stays open, the caption is kept and the file
    // is identical byte for byte. The checks on stored values do not apply, so the test ends here.
    if (legende.isEmpty()) {
        QVERIFY(e->isVisible());
        QCOMPARE(Data(f, data)->texte(), avant);
        QCOMPARE(banc.livreEntier(), livreAvant);
        return;
    }
    QVERIFY(!e->isVisible());
    QCOMPARE(Data(f, data)->texte(), legende);
    QCOMPARE(Data(f, data)->toolTip().isEmpty(), false);
    const QVariant stocke = banc.champ(1, PositionDuChamp[data]);
    // Nullness is compared first because a null converts to 0 and could pass for a stored number.
    QCOMPARE(stocke.isNull(), cle.isNull());
    if (!cle.isNull())
        QCOMPARE(stocke.toLongLong(), cle.toLongLong());
    if (!table.isEmpty())
        QCOMPARE(banc.entrees(table), attendues);
    // With no lookup table behind them, these two fields carry their number in the "tag" property,
    // which has to follow the word.
    if (data == 2 || data == 3)
        QCOMPARE(Data(f, data)->property("tag").toString(), cle.toString());
    // The other recipes keep their values.
    QCOMPARE(banc.champ(3, PositionDuChamp[data]), autreRecette);
    banc.afficherDeNouveau();
    QCOMPARE(Data(f, data)->texte(), legende);
}

void TestFrmmainEditeurs::ouvertureSansEcriture()
{
    // Opening each editor selects the caption's word or text: no commit.
    Banc banc;
    Frmmain &f = banc.f();
    const QByteArray avant = banc.livreEntier();
    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(Data(f, i), Qt::LeftButton);
        QVERIFY(editeurDe(f, i)->isVisible());
        // Opening one editor must hide the one opened before it, so exactly one of the seven is
        // visible after each click.
        for (int j = 0; j < 7; ++j)
            QCOMPARE(editeurDe(f, j)->isVisible(), i == j);
        // Only fields 2 to 6 are held to showing their caption's text in the editor; the first two
        // are left out of this check.
        if (i >= 2)
            QCOMPARE(editeurDe(f, i)->currentText(), Data(f, i)->texte());
    }
    QCOMPARE(banc.livreEntier(), avant);
}

void TestFrmmainEditeurs::listesApresLePremierAffichage()
{
    // The start-up reads no lookup list before the window shows; right after its first
    // paint the editors hold what the recipe's selection gives them.
    Banc banc(false);
    Frmmain &f = banc.f();
    // Cost and difficulty are left out because their words do not come from lookup tables.
    for (QComboBox *e : {LCategorie(f), LVerre(f), LMateriel(f), LMesure(f), LQuantite(f),
                         LIngre(f), LDureeReal(f), LTeneur(f)})
        QCOMPARE(e->count(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The lists are filled from the event loop after the first paint, so the test waits for the
    // last condition instead of checking at once.
    QTRY_VERIFY(LIngre(f)->count() > 0);
    const QStringList apresAffichage = contenuEditeurs(f);
    // Loading again by hand gives the reference. The earlier state must be captured before this
    // call, or the comparison would only match the reload with itself.
    f.ChargerLesListesCombo();
    QCOMPARE(apresAffichage, contenuEditeurs(f));
}

void TestFrmmainEditeurs::editeurOuvertAvantLePremierAffichage_data()
{
    QTest::addColumn<int>("data"); // the value field opened, or -1 for the first ingredient part
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Data(%1)").arg(i))) << i;
    QTest::newRow("ingrédient de la première ligne") << -1;
}

void TestFrmmainEditeurs::editeurOuvertAvantLePremierAffichage()
{
    // An editor opened before the lists came shows what it shows once they are in.
    QFETCH(int, data);
    Banc banc(false);
    Frmmain &f = banc.f();
    QComboBox *e = data >= 0 ? editeurDe(f, data) : LIngre(f);
    (data >= 0 ? Data(f, data) : Ingre(f, 0))->setEnfonce(true);
    // No event loop has run since the window was built, so the editor opens here ahead of the
    // deferred loading.
    QVERIFY(e->isVisible());
    if (data != 0 && data != 1)
        QCOMPARE(e->currentText(), data >= 0 ? Data(f, data)->texte() : Ingre(f, 0)->texte());
    // All ten editors are captured, not just the opened one, so opening a single editor early must
    // already leave every list as the full loading does.
    const QStringList ouvert = contenuEditeurs(f);
    f.ChargerLesListesCombo();
    // The editor is opened again after the loading, so that its current text is set anew before
    // the comparison.
    if (data >= 0)
        Data(f, data)->setEnfonce(true);
    else
        Ingre(f, 0)->setEnfonce(true);
    QCOMPARE(ouvert, contenuEditeurs(f));
}

void TestFrmmainEditeurs::editeursCachesParLeDefilement()
{
    Banc banc;
    Frmmain &f = banc.f();
    QTest::mouseClick(Data(f, 6), Qt::LeftButton);
    QVERIFY(LCategorie(f)->isVisible());
    QScrollBar *barre = Scroll0(f)->verticalScrollBar();
    // A scroll bar clamps its value to its range. With a maximum of 0 the next line would move
    // nothing and the test would say nothing about hiding.
    QVERIFY(barre->maximum() > 0);
    barre->setValue(barre->value() + 20);
    QVERIFY(!LCategorie(f)->isVisible());
}

void TestFrmmainEditeurs::panneauImmobile_data()
{
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Data(5): pointillés") << 5 << Points;
    QTest::newRow("Data(1): pointillés") << 1 << Points;
    QTest::newRow("Data(4): pointillés") << 4 << Points;
    QTest::newRow("Data(1): une entrée") << 1 << "Dessert";
}

// The panel slid 14 pixels sideways after the placeholder was chosen: the editor kept
// the focus as it hid, and the panel scrolled to bring its text cursor into view.
void TestFrmmainEditeurs::panneauImmobile()
{
    QFETCH(int, data);
    QFETCH(QString, texte);
    Banc banc;
    Frmmain &f = banc.f();
    f.activateWindow();
    // A widget reports the focus only in an active window, so without this wait hasFocus could
    // fail for reasons unrelated to the panel.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QComboBox *e = editeurDe(f, data);
    QTest::mouseClick(Data(f, data), Qt::LeftButton);
    QVERIFY(e->isVisible());
    // The user's click on the editor gives it the focus.
    e->setFocus(Qt::MouseFocusReason);
    QVERIFY(e->hasFocus());
    choisir(e, texte);
    QVERIFY(!e->isVisible());
    QCOMPARE(Data(f, data)->texte(), texte);
    // The position of the content inside its scroll area shows any slide: 14 pixels to the side
    // would give x = -14. It is checked right after the choice and again once the recipe is
    // reselected.
    QCOMPARE(ContenuRecette(f)->pos(), QPoint(0, 0));
    banc.afficherDeNouveau();
    QCOMPARE(ContenuRecette(f)->pos(), QPoint(0, 0));
}

void TestFrmmainEditeurs::lignes_data()
{
    // SQL run on the known book once the window is up; empty for none.
    QTest::addColumn<QString>("avant"); // statements run before the recipe is shown
    QTest::addColumn<QString>("recette");
    QTest::addColumn<int>("colonne"); // 0 quantity, 1 measure, 2 ingredient
    QTest::addColumn<int>("rangee");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("stockees"); // the recipe's lines after, display order
    QTest::addColumn<QStringList>("rangees");  // the rows shown after

    // Poulet basquaise: A "1|…|poulet", B the sub-heading "…|…|Pour la sauce :",
    // C "200|g|tomate", then the spare row.
    const QString P = Points;
    // The edited line stays where it stood, in the rows at once and once shown anew.
    QTest::newRow("B changée: A, B', C")
        << ""
        << "Poulet basquaise" << 0 << 1 << "200" << QStringList{"1/0/1", "2/0/2", "2/1/3"}
        << QStringList{"1|" + P + "|poulet", "200|" + P + "|Pour la sauce :", "200|g|tomate",
                       P + "|" + P + "|" + P};
    // Only the ingredient key changes, from 0/0/2 to 0/0/5. Quantity and measure stay 0 and keep
    // showing dots.
    QTest::newRow("ingrédient d'un sous-titre changé")
        << ""
        << "Poulet basquaise" << 2 << 1 << "beurre" << QStringList{"1/0/1", "0/0/5", "2/1/3"}
        << QStringList{"1|" + P + "|poulet", P + "|" + P + "|beurre", "200|g|tomate",
                       P + "|" + P + "|" + P};
    QTest::newRow("dernière ligne changée")
        << ""
        << "Poulet basquaise" << 1 << 2 << "cuillère à soupe"
        << QStringList{"1/0/1", "0/0/2", "2/2/3"}
        << QStringList{"1|" + P + "|poulet",
                       P + "|" + P + "|Pour la sauce :", "200|cuillère à soupe|tomate",
                       P + "|" + P + "|" + P};
    QTest::newRow("ligne de réserve: une ligne ajoutée en dernier")
        << ""
        << "Poulet basquaise" << 2 << 3 << "abricot"
        << QStringList{"1/0/1", "0/0/2", "2/1/3", "0/0/4"}
        << QStringList{"1|" + P + "|poulet", P + "|" + P + "|Pour la sauce :", "200|g|tomate",
                       P + "|" + P + "|abricot", P + "|" + P + "|" + P};
    // The lines still hold measure 0 after its entry is deleted. Such parts must go on showing
    // dots, and choosing "g" must change only the edited line, from 1/0/1 to 1/1/1.
    QTest::newRow("partie stockée 0 sans entrée 0")
        << "DELETE FROM Mesure WHERE NMesure = 0;"
        << "Poulet basquaise" << 1 << 0 << "g" << QStringList{"1/1/1", "0/0/2", "2/1/3"}
        << QStringList{"1|g|poulet", P + "|" + P + "|Pour la sauce :", "200|g|tomate",
                       P + "|" + P + "|" + P};
    // With no line stored, row 0 is itself the spare row. Choosing "1" stores 1/0/0 and leaves a
    // new spare row under it.
    QTest::newRow("recette sans ligne") << ""
                                        << "Tarte fine" << 0 << 0 << "1" << QStringList{"1/0/0"}
                                        << QStringList{"1|" + P + "|" + P, P + "|" + P + "|" + P};
}

void TestFrmmainEditeurs::lignes()
{
    QFETCH(QString, avant);
    QFETCH(QString, recette);
    QFETCH(int, colonne);
    QFETCH(int, rangee);
    QFETCH(QString, texte);
    QFETCH(QStringList, stockees);
    QFETCH(QStringList, rangees);
    Banc banc;
    Frmmain &f = banc.f();
    if (!avant.isEmpty())
        banc.livre.executer(avant);
    // Banc already shows "Poulet basquaise", so another recipe is selected first. The next
    // selection then reads the lines again, after the SQL above.
    banc.afficher(QStringLiteral("abricots rôtis"));
    banc.afficher(recette);
    const qint64 numero = *f.recetteAffichee();
    const QStringList mesures = banc.entrees("Mesure");
    // The conditional picks one of three functions of the same signature, which is then called for
    // the row. Rows have their own buttons, but each column shares a single editor, the one taken
    // on the next line.
    BoutonImage *partie = (colonne == 0 ? Quantite : colonne == 1 ? Mesure : Ingre)(f, rangee);
    QComboBox *e = QList<QComboBox *>{LQuantite(f), LMesure(f), LIngre(f)}[colonne];

    QTest::mouseClick(partie, Qt::LeftButton);
    QVERIFY(e->isVisible());
    QCOMPARE(e->currentText(), partie->texte());
    QCOMPARE(e->x(), partie->x());
    choisir(e, texte);

    QVERIFY(banc.repondeur.messages.empty());
    QVERIFY(!e->isVisible());
    // The stored lines and the visible rows are checked separately, as the panel could be right
    // while the book is not, or the reverse.
    QCOMPARE(banc.lignes(numero), stockees);
    QCOMPARE(banc.rangees(), rangees);
    if (colonne != 1)
        QCOMPARE(banc.entrees("Mesure"), mesures); // no blank entry made for an old part
    banc.afficher(QStringLiteral("abricots rôtis"));
    banc.afficher(recette);
    QCOMPARE(banc.rangees(), rangees);
}

void TestFrmmainEditeurs::ligneEntreeNeStockeRien()
{
    // The caption chosen again, or a typed text and Enter: nothing is stored.
    Banc banc;
    Frmmain &f = banc.f();
    const QByteArray avant = banc.livreEntier();
    QTest::mouseClick(Ingre(f, 0), Qt::LeftButton);
    // "poulet" is what row 0 already shows, so the choice changes nothing and the same open editor
    // can take the typed text next.
    choisir(LIngre(f), QStringLiteral("poulet"));
    QVERIFY(LIngre(f)->isVisible());
    // Unlike the value fields, an ingredient row does not create an entry from typed text: Enter
    // leaves the editor open and the book as it was.
    taper(LIngre(f), QStringLiteral("céleri"));
    QVERIFY(LIngre(f)->isVisible());
    QCOMPARE(banc.livreEntier(), avant);
}

void TestFrmmainEditeurs::textesEnregistresALaFrappe()
{
    Banc banc;
    Frmmain &f = banc.f();
    for (int i = 0; i < 2; ++i) {
        QTextEdit *s = Saisie(f, i);
        // The cursor goes to the end so that the keys add to the existing text and endsWith can
        // find them.
        s->moveCursor(QTextCursor::End);
        frapper(s, QStringLiteral("ok"));
        // Each key stores the whole formatted text at once.
        QCOMPARE(banc.champ(1, 6 + i).toString(), s->toHtml());
        QVERIFY(s->toPlainText().endsWith("ok"));
    }
    banc.afficherDeNouveau();
    QVERIFY(Saisie(f, 0)->toPlainText().endsWith("ok"));
    QVERIFY(Saisie(f, 1)->toPlainText().endsWith("ok"));
    // The recipe shown in between kept its texts.
    QVERIFY(banc.champ(4, 6).isNull());
}

void TestFrmmainEditeurs::couleurDeLaSelection_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QColor>("choisie"); // invalid: cancelled
    QTest::addColumn<bool>("dialogue");
    QTest::addColumn<bool>("coloree");
    QTest::newRow("rouge") << true << QColor(Qt::red) << true << true;
    // Black is the colour the selection already has, so the dialogue opens but nothing is stored.
    QTest::newRow("noir: rien") << true << QColor(Qt::black) << true << false;
    QTest::newRow("annulé: rien") << true << QColor() << true << false;
    QTest::newRow("sans sélection: pas de dialogue") << false << QColor(Qt::red) << false << false;
}

void TestFrmmainEditeurs::couleurDeLaSelection()
{
    QFETCH(bool, selection);
    QFETCH(QColor, choisie);
    QFETCH(bool, dialogue);
    QFETCH(bool, coloree);
    Banc banc;
    Frmmain &f = banc.f();
    QTextEdit *s = Saisie(f, 0);
    QTextCursor curseur(s->document());
    curseur.setPosition(0);
    // Moving to the next word while keeping the anchor selects the first word; otherwise the
    // cursor just sits at the start with nothing selected.
    if (selection)
        curseur.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    s->setTextCursor(curseur);
    // The answer is queued before the click because the dialogue is answered during it. In the row
    // without a selection it simply stays unused.
    banc.repondeur.reponsesCouleur.push_back(choisie.isValid() ? std::optional<QColor>(choisie)
                                                               : std::nullopt);
    const QByteArray avant = banc.livreEntier();
    // The click goes to the viewport, the child widget through which a QTextEdit receives its
    // mouse events.
    QTest::mouseClick(s->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(banc.repondeur.couleurs.size(), size_t(dialogue ? 1 : 0));
    // The recorded colour is the one proposed to the dialogue, which must be that of the selected
    // text, here black.
    if (dialogue)
        QCOMPARE(banc.repondeur.couleurs.front(), QColor(Qt::black));
    // The right click must not drop the selection, or there would be nothing left to colour.
    QCOMPARE(s->textCursor().hasSelection(), selection);
    QCOMPARE(s->textCursor().charFormat().foreground().color() == QColor(Qt::red), coloree);
    if (!coloree) {
        QCOMPARE(banc.livreEntier(), avant);
        return;
    }
    QCOMPARE(banc.champ(1, 6).toString(), s->toHtml());
    banc.afficherDeNouveau();
    QTextCursor relu(Saisie(f, 0)->document());
    // A cursor's character format is that of the character before it, so position 1 reads the
    // first letter of the coloured word.
    relu.setPosition(1);
    QCOMPARE(relu.charFormat().foreground().color(), QColor(Qt::red));
}

void TestFrmmainEditeurs::photoChoisie_data()
{
    QTest::addColumn<QString>("fichier"); // "" cancels
    QTest::addColumn<bool>("stockee");
    QTest::newRow("une image") << "ailleurs.png" << true;
    QTest::newRow("annulé") << "" << false;
    QTest::newRow("pas une image") << "notes.png" << false;
}

void TestFrmmainEditeurs::photoChoisie()
{
    QFETCH(QString, fichier);
    QFETCH(bool, stockee);
    Banc banc;
    Frmmain &f = banc.f();
    QTemporaryDir ailleurs;
    const QString chemin = fichier.isEmpty() ? QString() : ailleurs.filePath(fichier);
    if (fichier == "notes.png") {
        // The file has an image's extension but holds plain text, so only reading its content can
        // tell that it is not a picture.
        QVERIFY(EcrireFichier(chemin, "du texte"));
    } else if (!fichier.isEmpty()) {
        // The size of 120 by 60 identifies this picture later, when the displayed pixmap is
        // measured.
        QImage image(120, 60, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(chemin, "PNG"));
    }
    // The category editor is opened beforehand so that the press on the photo frame has an editor
    // to hide.
    QTest::mouseClick(Data(f, 6), Qt::LeftButton);
    banc.repondeur.reponsesFichier.push_back(chemin.isEmpty() ? std::nullopt
                                                              : std::optional<QString>(chemin));
    const QByteArray avant = banc.livreEntier();
    // A press without a release is enough: the frame acts as soon as the button goes down.
    QTest::mousePress(CadrePhoto(f), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!LCategorie(f)->isVisible());
    QCOMPARE(banc.repondeur.fichiers.size(), size_t(1));
    if (!stockee) {
        QCOMPARE(banc.livreEntier(), avant);
        return;
    }
    // The book keeps the path exactly as the dialogue returned it.
    QCOMPARE(banc.champ(1, 4).toString(), chemin);
    QCOMPARE(Photo(f)->pixmap().size(), QSize(120, 60));
    banc.afficherDeNouveau();
    QCOMPARE(Photo(f)->pixmap().size(), QSize(120, 60));
    QCOMPARE(CadrePhoto(f)->texte(), QString());
}

void TestFrmmainEditeurs::menuPhotoAuBoutonDroit()
{
    Banc banc;
    Frmmain &f = banc.f();
    QSignalSpy menu(&f, &Frmmain::menuPhotoDemande);
    QStringList ouverts;
    // The replacement records the menu's name instead of opening it, so no menu is left waiting
    // for a user.
    Pop::ouvertureMenu() = [&](QMenu &m) { ouverts << m.objectName(); };
    QTest::mouseClick(Data(f, 5), Qt::LeftButton);
    QTest::mousePress(CadrePhoto(f), Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(menu.size(), 1);
    QCOMPARE(ouverts, QStringList{"Menu2"});
    // The function above refers to the local list of names, so it is removed before that list goes
    // out of scope.
    Pop::ouvertureMenu() = {};
    // A right press leaves the open editor in place and asks for no file, whereas a left press
    // hides the editor and opens the file dialogue.
    QVERIFY(LDureeReal(f)->isVisible());
    QVERIFY(banc.repondeur.fichiers.empty());
}

MIJOTINE_TEST_MAIN(TestFrmmainEditeurs)

#include "tst_frmmain_editeurs.moc"
