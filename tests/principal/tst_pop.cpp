// The task-bar window and the commands of the pop-up menus it owns, driven as a user
// drives them over a main window on the search book: minimise and restore, add,
// delete, change and remove a picture.
#include "BancPrincipal.h"
#include "ControlesFrmmain.h"
#include "LivreRecherche.h"
#include "MainDeTest.h"
#include "QuandModal.h"
#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Panneau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "principal/EtatProgramme.h"
#include "principal/FenetresOutils.h"
#include "principal/FenetresPrincipal.h"
#include "principal/FrmFind.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace principal;
using namespace commun;

namespace {

// The book of these tests: the search book, with one entry of each group table that
// no recipe uses, and the picture of recipe 1 on disk.
class LivrePop : public LivreRecherche
{
public:
    // The unused entries are the ones suppressionGroupe deletes; the delete is refused for a group
    // that recipes use. The picture must be on disk before a window shows recipe 1, so it is made
    // here.
    LivrePop()
    {
        executer(QStringLiteral(R"SQL(
INSERT INTO Categorie VALUES (4, 'Sans recette');
INSERT INTO Verre (NVerre, Verre) VALUES (3, '8 personnes');
INSERT INTO Realisation VALUES (2, 'Dessert');
INSERT INTO DureeReal VALUES (3, '3 heures');
INSERT INTO Ingredient VALUES (6, 'sel');
)SQL"));
        photo = dossier() + QStringLiteral("/poulet.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        image.save(photo);
        executer(QStringLiteral("UPDATE Cocktails SET Photo = '%1' WHERE Numero = 1").arg(photo));
    }
    // Full path of the picture, as stored for recipe 1. Tests compare it with the table and with
    // the tag of the picture control.
    QString photo;
};

// Reads the first column of the first row through a connection of its own, so a test sees what was
// stored and not what the window shows. The one value is bound to the one ? of the statement,
// which is why counts over a whole table still carry a condition such as Numero > ?. No row gives
// "<absent>", which differs from an empty stored value.
QString lire(const QString &sql, qint64 valeur)
{
    base::Connexion c = base::Connexion::ouvrir();
    const base::JeuEnregistrements j = c.selectionner(sql, {valeur});
    return j.fin() ? QStringLiteral("<absent>") : j.champ(0).toString();
}

// Meant for count(*), which returns a row even when nothing matches; any text that is not a number
// would read as 0.
int compter(const QString &sql, qint64 valeur)
{
    return lire(sql, valeur).toInt();
}

// The click goes to the viewport, because visualItemRect() gives viewport coordinates. A failed
// QVERIFY leaves this helper but not the test that called it, which goes on to its next line.
void cliquer(QTreeWidget *liste, QTreeWidgetItem *e)
{
    QVERIFY(e);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(e).center());
}

// The item of the menu that the next right click opens, chosen as the user chooses it.
QString choix;
// Set by the hook of initTestCase() when a menu opens. It lets a test tell a menu whose item did
// nothing from a menu that never opened.
bool menuOuvert = false;

// The choice must be set before the click, since the menu opens and the hook picks the item while
// the click is being handled. When this returns, the command has run, with any question it asked.
void cliquerDroit(QTreeWidget *liste, QTreeWidgetItem *e, const QString &article)
{
    QVERIFY(e);
    choix = article;
    menuOuvert = false;
    QTest::mouseClick(liste->viewport(), Qt::RightButton, {}, liste->visualItemRect(e).center());
}

// Test windows for the tools: each showing is recorded with the main window's state.
struct Ouverture
{
    int outil;
    // Taken at the moment the tool is opened; read after the test it would not show whether the
    // main window was back first.
    bool principaleVisible;
};
// Filled by the functions that enregistrerOutilsDeTest() registers and emptied by init() before
// each test row.
std::vector<Ouverture> ouvertures;

// Replaces the tool windows by functions that note the call and return no window, so nothing modal
// blocks the test. The number is captured by copy because the loop variable is gone when the tool
// is opened.
void enregistrerOutilsDeTest()
{
    for (int outil : {0, 1, 2, 3, 4, 9})
        FenetresOutils::enregistrer(outil, [outil](Frmmain &principale) -> QWidget * {
            ouvertures.push_back({outil, principale.isVisible()});
            return nullptr;
        });
}

} // namespace

class TestPop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void restauration_data();
    void restauration();
    void restaurationRouvreLaRecherche();
    void ajout_data();
    void ajout();
    void ajoutSansTexte_data();
    void ajoutSansTexte();
    void ajoutSansEffet_data();
    void ajoutSansEffet();
    void ajoutOuvreLaSaisieManuelle_data();
    void ajoutOuvreLaSaisieManuelle();
    void suppressionRecette_data();
    void suppressionRecette();
    void suppressionDeLaSeuleRecette();
    void suppressionRepondueNon();
    void suppressionGroupe_data();
    void suppressionGroupe();
    void suppressionGroupeUtiliseRefusee();
    void suppressionBas_data();
    void suppressionBas();
    void modifierPhoto();
    void modifierPhotoAnnule();
    void supprimerPhoto_data();
    void supprimerPhoto();
    void boutonDroitSurLaPhoto();
};

void TestPop::initTestCase()
{
    // Replaces the opening of a pop-up menu for the whole run, as a real menu would wait for a
    // user. An item that is disabled or has another name is not triggered, yet menuOuvert is still
    // set.
    Pop::ouvertureMenu() = [](QMenu &menu) {
        menuOuvert = true;
        for (QAction *a : menu.actions())
            if (a->objectName() == choix && a->isEnabled())
                a->trigger();
    };
}

// The last tool and the registered windows are shared by all tests, so both are put back here.
// Registering again matters after restaurationRouvreLaRecherche(), which installs the real
// windows.
void TestPop::init()
{
    ouvertures.clear();
    etat::EcranCourant = etat::EcranPrincipal;
    enregistrerOutilsDeTest();
}

void TestPop::restauration_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<bool>("rouvre");
    for (int outil : {0, 1, 2, 3, 4, 9})
        QTest::addRow("outil %d", outil) << outil << true;
    // Numbers for which a restore must show the main window and open nothing.
    for (int autre : {5, 6, 7, 8, 10, 99})
        QTest::addRow("%d", autre) << autre << false;
}

void TestPop::restauration()
{
    QFETCH(int, ecran);
    QFETCH(bool, rouvre);
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Set directly and after the window is built, so that the number under test counts as the last
    // tool without that tool being opened.
    etat::EcranCourant = qint16(ecran);
    pop(f)->showMinimized();
    QVERIFY(!f.isVisible());
    QVERIFY(ouvertures.empty());
    pop(f)->showNormal();
    QVERIFY(f.isVisible());
    if (rouvre) {
        QCOMPARE(ouvertures.size(), std::size_t(1));
        QCOMPARE(ouvertures[0].outil, ecran);
        // The main window has to be visible before the tool is opened over it.
        QVERIFY(ouvertures[0].principaleVisible);
    } else {
        QVERIFY(ouvertures.empty());
    }
    QCOMPARE(etat::EcranCourant, qint16(ecran)); // not reset
}

void TestPop::restaurationRouvreLaRecherche()
{
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    // Puts the real search window in place of the recorder that init() registered; this must come
    // before the tool button is pressed.
    EnregistrerFenetresPrincipal();
    QPointer<FrmFind> recherche;
    // Prepared before the button is pressed, since the press does not return until the modal
    // window is closed. The last line of the function closes it.
    QuandModal([&](QWidget *modal) {
        recherche = qobject_cast<FrmFind *>(modal);
        recherche->Saisie->setText(QStringLiteral("po"));
        recherche->Creer->setEnfonce(true);
        recherche->Quit->setEnfonce(true);
    });
    Outils(f, 4)->setEnfonce(true);
    // A QPointer turns null when its object is deleted, so this shows that closing the search
    // window keeps it alive.
    QVERIFY(recherche);
    pop(f)->showMinimized();
    // The results are kept in variables and checked after the restore, because a QVERIFY inside
    // the lambda would leave the lambda and not the test.
    bool memeFenetre = false, principaleVisible = false;
    int touches = 0;
    QuandModal([&](QWidget *modal) {
        memeFenetre = modal == recherche;
        principaleVisible = f.isVisible();
        touches = recherche->Liste->topLevelItemCount();
        // Without this the restored window would stay open and showNormal() would not return.
        recherche->Quit->setEnfonce(true);
    });
    pop(f)->showNormal();
    QVERIFY(memeFenetre);
    QVERIFY(principaleVisible);
    QCOMPARE(touches, 2); // the window as it was left
}

// Modes 1, 2 and 6 are the ones where adding asks for a text. The table name is enough to build
// the queries, because the label column has the name of its table and the key column the same name
// after an N.
void TestPop::ajout_data()
{
    QTest::addColumn<QString>("tris");
    QTest::addColumn<QString>("invite");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("titreListe");
    QTest::addColumn<QString>("compte");
    QTest::newRow("cuissons") << "1"
                              << "Veuillez saisir une nouvelle catégorie"
                              << "Création d'une nouvelle Catégorie"
                              << "Categorie"
                              << " Liste des Catégories "
                              << " 5 Catégorie(s) ...";
    QTest::newRow("personnes") << "2"
                               << "Veuillez saisir un nouveau nombre de personnes"
                               << "Création d'un nouveau nombre de personnes"
                               << "Verre"
                               << " Liste des Nombres de Personnes"
                               << " 4 Nombre(s) de Personnes ...";
    QTest::newRow("ingrédients") << "6"
                                 << "Veuillez saisir un nouvel ingrédient"
                                 << "Création d'un nouvel ingrédient"
                                 << "Ingredient"
                                 << " Liste des Ingrédients"
                                 << " 8 Ingrédient(s) ...";
}

void TestPop::ajout()
{
    QFETCH(QString, tris);
    QFETCH(QString, invite);
    QFETCH(QString, titre);
    QFETCH(QString, table);
    QFETCH(QString, titreListe);
    QFETCH(QString, compte);
    LivrePop livre;
    BancPrincipal banc(livre, tris);
    Frmmain &f = banc.f();
    // The blanks around the answer are there to show that they are not stored.
    banc.repondeur.reponsesSaisie.push_back(QStringLiteral("  Entrée nouvelle  "));
    cliquerDroit(Liste(f), Liste(f)->topLevelItem(0), QStringLiteral("Ajouter"));
    QVERIFY(menuOuvert);
    QCOMPARE(banc.repondeur.saisies.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.saisies[0].invite, invite);
    QCOMPARE(banc.repondeur.saisies[0].titre, titre);
    QCOMPARE(banc.repondeur.saisies[0].defaut, QString());
    // Stored trimmed, under the largest key + 1.
    const QString cle = QLatin1Char('N') + table;
    // For the table Verre this reads the largest NVerre, which after the add is the key of the new
    // entry.
    const qint64 nouvelle =
        lire(QStringLiteral("SELECT max(%1) FROM %2 WHERE %1 > ?").arg(cle, table), 0).toLongLong();
    QCOMPARE(
        lire(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(table, table, cle), nouvelle),
        QStringLiteral("Entrée nouvelle"));
    // The list was filled again from the book, so items taken from it before the click must not be
    // used here.
    QVERIFY(entree(Liste(f), QStringLiteral("Entrée nouvelle")));
    QCOMPARE(LTGauche(f)->text(), titreListe);
    QCOMPARE(LBGauche(f)->text().isEmpty(), false);
    // The refilled list shows its first entry: its recipes are listed below.
    QCOMPARE(LTDroit(f)->text(), Liste(f)->topLevelItem(0)->text(0));
    Q_UNUSED(compte);
}

// An answer without a value is a cancelled dialog; an empty text and a text of blanks are
// confirmed ones. All three must add nothing.
void TestPop::ajoutSansTexte_data()
{
    QTest::addColumn<std::optional<QString>>("reponse");
    QTest::newRow("annulé") << std::optional<QString>();
    QTest::newRow("vide") << std::optional<QString>(QString());
    QTest::newRow("blancs") << std::optional<QString>(QStringLiteral("   "));
}

void TestPop::ajoutSansTexte()
{
    QFETCH(std::optional<QString>, reponse);
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("1"));
    Frmmain &f = banc.f();
    banc.repondeur.reponsesSaisie.push_back(reponse);
    const QStringList avant = textes(Liste(f));
    cliquerDroit(Liste(f), Liste(f)->topLevelItem(0), QStringLiteral("Ajouter"));
    QCOMPARE(banc.repondeur.saisies.size(), std::size_t(1));
    // The three categories of the search book and the one of LivrePop: the count before the click.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Categorie WHERE NCategorie > ?"), 0), 4);
    QCOMPARE(textes(Liste(f)), avant);
}

// In these modes the menu opens but the add command neither asks for a text nor opens a tool,
// although suppressionGroupe() shows that entries can be deleted there.
void TestPop::ajoutSansEffet_data()
{
    QTest::addColumn<QString>("tris");
    QTest::newRow("types de plats") << "5";
    QTest::newRow("réalisations") << "7";
}

void TestPop::ajoutSansEffet()
{
    QFETCH(QString, tris);
    LivrePop livre;
    BancPrincipal banc(livre, tris);
    Frmmain &f = banc.f();
    cliquerDroit(Liste(f), Liste(f)->topLevelItem(0), QStringLiteral("Ajouter"));
    QVERIFY(menuOuvert);
    QVERIFY(banc.repondeur.saisies.empty());
    QVERIFY(ouvertures.empty());
}

void TestPop::ajoutOuvreLaSaisieManuelle_data()
{
    QTest::addColumn<QString>("tris");
    QTest::addColumn<QString>("groupe"); // empty: from the top list
    QTest::newRow("recettes") << "0"
                              << "";
    QTest::newRow("bas, cuissons") << "1"
                                   << "30 minutes";
    QTest::newRow("bas, ingrédients") << "6"
                                      << "beurre";
}

void TestPop::ajoutOuvreLaSaisieManuelle()
{
    QFETCH(QString, tris);
    QFETCH(QString, groupe);
    LivrePop livre;
    BancPrincipal banc(livre, tris);
    Frmmain &f = banc.f();
    if (!groupe.isEmpty()) {
        // A left click on the group fills the bottom list, which has to hold a recipe before one
        // can be clicked.
        cliquer(Liste(f), entree(Liste(f), groupe));
        QVERIFY(LFilms(f)->topLevelItemCount() > 0);
        cliquer(LFilms(f), LFilms(f)->topLevelItem(0));
        cliquerDroit(LFilms(f), LFilms(f)->topLevelItem(0), QStringLiteral("Ajouter"));
    } else {
        cliquerDroit(Liste(f), Liste(f)->topLevelItem(0), QStringLiteral("Ajouter"));
    }
    QCOMPARE(ouvertures.size(), std::size_t(1));
    // Tool 0 opens in place of a question for a text, whichever list the menu came from.
    QCOMPARE(ouvertures[0].outil, 0);
    QVERIFY(banc.repondeur.saisies.empty());
    QCOMPARE(etat::EcranCourant, etat::EcranPrincipal); // the last tool stays the last
}

// The selection stays at its position, so the entry that followed moves into it. Deleting the last
// entry, at position 6 of 7, leaves 6 entries and selects position 5.
void TestPop::suppressionRecette_data()
{
    QTest::addColumn<QString>("recette");
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("suivante");
    QTest::newRow("première") << "Compote de pommes" << qint64(2) << "Éclair au café";
    QTest::newRow("milieu") << "pot-au-feu" << qint64(3) << "Potage <B>du jour</B>";
    QTest::newRow("dernière") << "Tarte aux poireaux" << qint64(6) << "Poulet basquaise";
}

void TestPop::suppressionRecette()
{
    QFETCH(QString, recette);
    QFETCH(qint64, numero);
    QFETCH(QString, suivante);
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    QTreeWidgetItem *e = entree(Liste(f), recette);
    // Noted before the delete, because the item may no longer exist afterwards and must not be
    // touched.
    const int position = Liste(f)->indexOfTopLevelItem(e);
    cliquer(Liste(f), e);
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    cliquerDroit(Liste(f), e, QStringLiteral("Supprimer"));
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages[0].texte,
             QStringLiteral("Voulez-vous réellement supprimer ") + recette + QStringLiteral(" ?"));
    QCOMPARE(banc.repondeur.messages[0].icone, Icone::Question);
    QCOMPARE(banc.repondeur.messages[0].boutons, Boutons::OuiNon);

    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Cocktails WHERE Numero = ?"), numero), 0);
    // The ingredient lines of the recipe go with it; otherwise they would point to a recipe that
    // no longer exists.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Ingre WHERE Numero = ?"), numero), 0);
    QCOMPARE(Liste(f)->topLevelItemCount(), 6);
    QVERIFY(!entree(Liste(f), recette));
    QCOMPARE(LBGauche(f)->text(), QStringLiteral(" 6 Recette(s) ..."));
    QCOMPARE(Liste(f)->currentItem()->text(0), suivante);
    QCOMPARE(Liste(f)->indexOfTopLevelItem(Liste(f)->currentItem()),
             std::min(position, Liste(f)->topLevelItemCount() - 1));
    QCOMPARE(LTDroit(f)->text(), suivante);
    // The tag holds the position counted from 1, so the entry at index 0 has tag 1.
    QCOMPARE(LTDroit(f)->property("tag").toString(),
             QString::number(Liste(f)->indexOfTopLevelItem(Liste(f)->currentItem()) + 1));
    // The highlight, the selected item and the recipe on display must name the same recipe, or a
    // later command would act on another one than the user sees.
    QCOMPARE(f.cleSurlignee(), CleDe(Liste(f)->currentItem()));
    QVERIFY(Scroll0(f)->isVisible());
    QCOMPARE(f.recetteAffichee(), base::NumeroDeCle(CleDe(Liste(f)->currentItem())));
}

void TestPop::suppressionDeLaSeuleRecette()
{
    // A book with a single recipe, which LivrePop cannot give. Its two ingredient lines are
    // identical, and both must go.
    BaseTemporaire livre;
    livre.executer(QStringLiteral("INSERT INTO Cocktails (Numero, Recette) VALUES (1, 'Soupe');"
                                  "INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES "
                                  "(1, 0, 0, 0), (1, 0, 0, 0);"));
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    cliquerDroit(Liste(f), Liste(f)->topLevelItem(0), QStringLiteral("Supprimer"));
    QCOMPARE(Liste(f)->topLevelItemCount(), 0);
    QCOMPARE(LBGauche(f)->text(), QStringLiteral(" 0 Recette(s) ..."));
    // With no recipe left to select, the recipe panel is hidden.
    QVERIFY(!Scroll0(f)->isVisible());
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Ingre WHERE Numero = ?"), 1), 0);
}

// The question is asked once, and after a no both the list and the seven stored recipes are as
// before.
void TestPop::suppressionRepondueNon()
{
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    banc.repondeur.reponsesMessage.push_back(Reponse::Non);
    const QStringList avant = textes(Liste(f));
    cliquerDroit(Liste(f), Liste(f)->topLevelItem(0), QStringLiteral("Supprimer"));
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(textes(Liste(f)), avant);
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Cocktails WHERE Numero > ?"), 0), 7);
}

void TestPop::suppressionGroupe_data()
{
    QTest::addColumn<QString>("tris");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("table");
    QTest::newRow("cuisson") << "1"
                             << "Sans recette"
                             << "Categorie";
    QTest::newRow("personnes") << "2"
                               << "8 personnes"
                               << "Verre";
    QTest::newRow("type de plat") << "5"
                                  << "Dessert"
                                  << "Realisation";
    QTest::newRow("ingrédient") << "6"
                                << "sel"
                                << "Ingredient";
    QTest::newRow("réalisation") << "7"
                                 << "3 heures"
                                 << "DureeReal";
}

void TestPop::suppressionGroupe()
{
    QFETCH(QString, tris);
    QFETCH(QString, libelle);
    QFETCH(QString, table);
    LivrePop livre;
    BancPrincipal banc(livre, tris);
    Frmmain &f = banc.f();
    const int avant = Liste(f)->topLevelItemCount();
    QTreeWidgetItem *e = entree(Liste(f), libelle);
    cliquer(Liste(f), e);
    // The clicked group has no recipe, which is what makes the menu offer the delete.
    QCOMPARE(LFilms(f)->topLevelItemCount(), 0);
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    cliquerDroit(Liste(f), e, QStringLiteral("Supprimer"));
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    // The entry is looked up by its label, for example Verre = '8 personnes' AND NVerre > -1. The
    // key condition gives lire() its bound value, and -1 also lets a key of 0 through.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM %1 WHERE %1 = '%2' AND N%1 > ?")
                         .arg(table, libelle),
                     -1),
             0);
    QCOMPARE(Liste(f)->topLevelItemCount(), avant - 1);
    QVERIFY(!entree(Liste(f), libelle));
    // The group now selected is shown as a click shows it.
    QTreeWidgetItem *choisie = Liste(f)->currentItem();
    QVERIFY(choisie);
    QCOMPARE(LTDroit(f)->text(), choisie->text(0));
    // The left caption now counts the recipes of the newly selected group and no longer the
    // groups.
    QCOMPARE(LBGauche(f)->text(),
             QStringLiteral(" %1 Recette(s) ...").arg(LFilms(f)->topLevelItemCount()));
    // A group is on display and not a recipe, so the recipe panel stays hidden.
    QVERIFY(!Scroll0(f)->isVisible());
}

void TestPop::suppressionGroupeUtiliseRefusee()
{
    // The group shown has no recipe, so the menu offers the delete; the selection has
    // since moved (End moves it without showing) to a group that recipes use.
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("1"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("Sans recette")));
    QCOMPARE(LFilms(f)->topLevelItemCount(), 0);
    // The key goes to the list through the focus. Home selects the first entry, "1 heure", while
    // the recipes shown are still those of "Sans recette".
    Liste(f)->setFocus();
    QTest::keyClick(Liste(f), Qt::Key_Home);
    QTreeWidgetItem *utilisee = Liste(f)->currentItem();
    QCOMPARE(utilisee->text(0), QStringLiteral("1 heure"));
    const QStringList avant = textes(Liste(f));
    const QString compteAvant = LBGauche(f)->text();
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    cliquerDroit(Liste(f), utilisee, QStringLiteral("Supprimer"));
    // The question comes first and is answered yes; the refusal is the second message. The use of
    // the group is thus tested again at the delete, and the state of the menu alone does not
    // decide.
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(2));
    QCOMPARE(banc.repondeur.messages[1].icone, Icone::Exclamation);
    QVERIFY(banc.repondeur.messages[1].texte.contains(QStringLiteral("1 heure")));
    // Key 2 is the entry "1 heure", still stored with its label.
    QCOMPARE(lire(QStringLiteral("SELECT Categorie FROM Categorie WHERE NCategorie = ?"), 2),
             QStringLiteral("1 heure"));
    QCOMPARE(textes(Liste(f)), avant);
    QCOMPARE(LBGauche(f)->text(), compteAvant);
}

// The bottom list puts the higher recipe number first. Deleting the last entry selects the one
// before it, the others select the one that follows.
void TestPop::suppressionBas_data()
{
    QTest::addColumn<QString>("recette");
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("suivante"); // empty: the list is then empty
    // Group "1 heure": Gratin (7), Tarte aux poireaux (6), Éclair au café (4).
    QTest::newRow("première") << "Gratin" << qint64(7) << "Tarte aux poireaux";
    QTest::newRow("milieu") << "Tarte aux poireaux" << qint64(6) << "Éclair au café";
    QTest::newRow("dernière") << "Éclair au café" << qint64(4) << "Tarte aux poireaux";
}

void TestPop::suppressionBas()
{
    QFETCH(QString, recette);
    QFETCH(qint64, numero);
    QFETCH(QString, suivante);
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("1"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("1 heure")));
    // Checks the starting order, on which the expected next recipe of each row depends.
    QCOMPARE(textes(LFilms(f)), (QStringList{"Gratin", "Tarte aux poireaux", "Éclair au café"}));
    QTreeWidgetItem *e = entree(LFilms(f), recette);
    cliquer(LFilms(f), e);
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    cliquerDroit(LFilms(f), e, QStringLiteral("Supprimer"));
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages[0].texte,
             QStringLiteral("Voulez-vous réellement supprimer ") + recette + QStringLiteral(" ?"));
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Cocktails WHERE Numero = ?"), numero), 0);
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Ingre WHERE Numero = ?"), numero), 0);
    QCOMPARE(LFilms(f)->topLevelItemCount(), 2);
    QCOMPARE(LFilms(f)->currentItem()->text(0), suivante);
    QCOMPARE(LTDroit(f)->text(), suivante);
    // The panel shows the recipe that is now selected, so a further delete acts on what the user
    // sees.
    QCOMPARE(f.recetteAffichee(), base::NumeroDeCle(CleDe(LFilms(f)->currentItem())));
    QVERIFY(Scroll0(f)->isVisible());
    // The top list's entry and its highlight stay.
    QCOMPARE(Liste(f)->currentItem()->text(0), QStringLiteral("1 heure"));

    // The last ones: the panel goes with the last recipe.
    for (int reste = 2; reste > 0; --reste) {
        // One answer for each delete. The current item is read afresh on each pass, because the
        // delete before it moved the selection: 2 recipes, then 1, then none.
        banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
        cliquerDroit(LFilms(f), LFilms(f)->currentItem(), QStringLiteral("Supprimer"));
    }
    QCOMPARE(LFilms(f)->topLevelItemCount(), 0);
    QVERIFY(!Scroll0(f)->isVisible());
    // Key 2 is the group "1 heure". The three deletes have removed its recipes from the table and
    // not just from the list.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Cocktails WHERE NCategorie = ?"), 2), 0);
}

void TestPop::modifierPhoto()
{
    // In a group mode, on the recipe on display from the bottom list.
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("1"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("1 heure")));
    cliquer(LFilms(f), entree(LFilms(f), QStringLiteral("Gratin")));
    // The path is queued before the command runs, since the file dialog is asked for during
    // trigger().
    banc.repondeur.reponsesFichier.push_back(livre.photo);
    pop(f)->ModifPhoto->trigger();
    QCOMPARE(banc.repondeur.fichiers.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.fichiers[0].titre, QStringLiteral("Chercher une image"));
    // Recipe 7 is Gratin, which was chosen in the bottom list; the command must not take its
    // number from the group selected in the top list.
    QCOMPARE(lire(QStringLiteral("SELECT Photo FROM Cocktails WHERE Numero = ?"), 7), livre.photo);
    QCOMPARE(Photo(f)->property("tag").toString(), livre.photo);
    QVERIFY(!Photo(f)->pixmap().isNull());
}

void TestPop::modifierPhotoAnnule()
{
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("Gratin")));
    pop(f)->ModifPhoto->trigger(); // the dialog is cancelled
    QCOMPARE(banc.repondeur.fichiers.size(), std::size_t(1));
    // The column is still null. A removed picture would have left a blank instead, as
    // supprimerPhoto() shows.
    QCOMPARE(lire(QStringLiteral("SELECT Photo IS NULL FROM Cocktails WHERE Numero = ?"), 7),
             QStringLiteral("1"));
}

void TestPop::supprimerPhoto_data()
{
    QTest::addColumn<QString>("tris");
    QTest::addColumn<bool>("oui");
    QTest::newRow("recettes, oui") << "0" << true;
    QTest::newRow("recettes, non") << "0" << false;
    QTest::newRow("cuissons, oui") << "1" << true;
}

// The recipe is reached from the top list in mode 0 and through its cooking time in mode 1, and
// the command must act on recipe 1 both ways.
void TestPop::supprimerPhoto()
{
    QFETCH(QString, tris);
    QFETCH(bool, oui);
    LivrePop livre;
    BancPrincipal banc(livre, tris);
    Frmmain &f = banc.f();
    if (tris == QLatin1String("0")) {
        cliquer(Liste(f), entree(Liste(f), QStringLiteral("Poulet basquaise")));
    } else {
        cliquer(Liste(f), entree(Liste(f), QStringLiteral("30 minutes")));
        cliquer(LFilms(f), entree(LFilms(f), QStringLiteral("Poulet basquaise")));
    }
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
    // The picture must be on display first, or its absence after the delete would prove nothing.
    QVERIFY(!Photo(f)->pixmap().isNull());
    banc.repondeur.reponsesMessage.push_back(oui ? Reponse::Oui : Reponse::Non);
    pop(f)->SuppPhoto->trigger();
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages[0].texte,
             QStringLiteral("Etes-vous sûr de vouloir supprimer cette photo ?"));
    QCOMPARE(banc.repondeur.messages[0].icone, Icone::Question);
    // Removing a picture stores a single blank and not a null; after a no the path is unchanged.
    QCOMPARE(lire(QStringLiteral("SELECT Photo FROM Cocktails WHERE Numero = ?"), 1),
             oui ? QStringLiteral(" ") : livre.photo);
    QCOMPARE(Photo(f)->pixmap().isNull(), oui);
    if (oui)
        QCOMPARE(CadrePhoto(f)->texte(), QStringLiteral("Pas de photo"));
    QVERIFY(QFile::exists(livre.photo)); // no picture file is deleted
}

void TestPop::boutonDroitSurLaPhoto()
{
    LivrePop livre;
    BancPrincipal banc(livre, QStringLiteral("0"));
    Frmmain &f = banc.f();
    cliquer(Liste(f), entree(Liste(f), QStringLiteral("Poulet basquaise")));
    QString ouvert;
    // The hook is shared with the other tests, so it is kept and put back. That happens before the
    // first check, because a failing check leaves the function at once and the replacement would
    // go on writing to a local variable.
    const auto seam = Pop::ouvertureMenu();
    Pop::ouvertureMenu() = [&](QMenu &menu) { ouvert = menu.objectName(); };
    // A press without release is enough to open the menu. The replacement hook notes the menu's
    // name and triggers nothing.
    QTest::mousePress(CadrePhoto(f), Qt::RightButton, {}, QPoint(4, 4));
    Pop::ouvertureMenu() = seam;
    QCOMPARE(ouvert, QStringLiteral("Menu2"));
    QCOMPARE(pop(f)->ModifPhoto->text(), QStringLiteral("&Modifier la photo"));
    QCOMPARE(pop(f)->SuppPhoto->text(), QStringLiteral("&Supprimer la photo"));
    QVERIFY(banc.repondeur.fichiers.empty()); // no file dialog
}

MIJOTINE_TEST_MAIN(TestPop)

#include "tst_pop.moc"
