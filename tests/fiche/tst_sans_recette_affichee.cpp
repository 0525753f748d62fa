// Once no recipe is on display, nothing of the last one is reachable: the main window
// driven through its named controls on a book of one recipe, with the real card as
// tool 2. The card, its print, the photo menu and the panel's editors all stay shut.
#include "BancPrincipal.h"
#include "BaseTemporaire.h"
#include "ControlesFrmmain.h"
#include "MainDeTest.h"
#include "commun/BoutonImage.h"
#include "commun/Panneau.h"
#include "fiche/ChargerAlbums.h"
#include "fiche/FicheAlbum.h"
#include "fiche/OutilFiche.h"
#include "principal/EtatProgramme.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace fiche;
using namespace principal;
using namespace commun;

namespace {

// One recipe, "Soupe de potiron" (cooking time "1 heure"), with a picture, texts and two
// lines; a second cooking time that no recipe uses.
class LivreUneRecette : public BaseTemporaire
{
public:
    LivreUneRecette()
    {
        const QString photo = dossier() + QStringLiteral("/potiron.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        image.save(photo);
        executer(QStringLiteral(R"SQL(
INSERT INTO Categorie VALUES (1, '1 heure'), (2, 'Sans recette');
INSERT INTO Quantite VALUES (0, ' '), (1, '1');
INSERT INTO Mesure VALUES (0, ' '), (1, 'kg');
INSERT INTO Ingredient VALUES (0, ' '), (1, 'potiron'), (2, 'crème');
INSERT INTO Cocktails (Numero, Recette, NCategorie, Photo, preparation, Cout, difficulte)
  VALUES (1, 'Soupe de potiron', 1, '%1', '<p>Mixer.</p>', 1, 2);
INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES (1, 0, 0, 2), (1, 1, 1, 1);
)SQL")
                     .arg(photo));
    }
};

template <typename T = BoutonImage> T *controle(QWidget &fenetre, const QString &nom)
{
    T *c = fenetre.findChild<T *>(nom);
    if (!c)
        qWarning("%s: absent", qPrintable(nom));
    return c;
}

void cliquer(QTreeWidget *liste, const QString &texte)
{
    QTreeWidgetItem *e = entree(liste, texte);
    QVERIFY2(e, qPrintable(texte));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(e).center());
}

// A right click on an entry, then the menu item chosen as the user chooses it.
void supprimer(QTreeWidget *liste, const QString &texte)
{
    QTreeWidgetItem *e = entree(liste, texte);
    QVERIFY2(e, qPrintable(texte));
    Pop::ouvertureMenu() = [](QMenu &menu) {
        for (QAction *a : menu.actions())
            if (a->objectName() == QLatin1String("Supprimer") && a->isEnabled())
                a->trigger();
    };
    QTest::mouseClick(liste->viewport(), Qt::RightButton, {}, liste->visualItemRect(e).center());
    Pop::ouvertureMenu() = nullptr;
}

// The card shown by tool 2 for the recipe on display, then closed with its return button.
void ouvrirEtFermerLaFiche(Frmmain &f)
{
    controle(f, QStringLiteral("Outils_2"))->setEnfonce(true);
    FicheAlbum *fiche = ChargerAlbums::ficheExistante(f);
    QVERIFY(fiche && fiche->isVisible());
    QCOMPARE(fiche->Recette->texte(), QStringLiteral("Soupe de potiron"));
    controle(*fiche, QStringLiteral("Quit"))->setEnfonce(true);
    QVERIFY(!fiche->isVisible());
    QVERIFY(f.isVisible());
}

bool ficheVisible(const Frmmain &f)
{
    const FicheAlbum *fiche = ChargerAlbums::ficheExistante(f);
    return fiche && fiche->isVisible();
}

} // namespace

class TestSansRecetteAffichee : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rienDeLaRecette_data();
    void rienDeLaRecette();
};

void TestSansRecetteAffichee::init()
{
    FenetresOutils::enregistrer(2, AfficherFiche);
}

void TestSansRecetteAffichee::cleanup()
{
    FenetresOutils::enregistrer(2, {});
    Pop::ouvertureMenu() = nullptr;
}

void TestSansRecetteAffichee::rienDeLaRecette_data()
{
    // The only recipe deleted from the top list left tool 2 and its card, picture,
    // lines and print button; from the bottom list, its title over the panel.
    QTest::addColumn<QString>("tris");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("titre"); // LTDroit afterwards
    QTest::newRow("seule recette supprimée de la liste haute") << "0"
                                                               << "haut"
                                                               << "";
    QTest::newRow("dernière recette de la liste basse supprimée") << "1"
                                                                  << "bas"
                                                                  << "";
    QTest::newRow("un autre groupe choisi") << "1"
                                            << "groupe"
                                            << "Sans recette";
}

void TestSansRecetteAffichee::rienDeLaRecette()
{
    QFETCH(QString, tris);
    QFETCH(QString, action);
    QFETCH(QString, titre);
    LivreUneRecette livre;
    BancPrincipal banc(livre, tris);
    Frmmain &f = banc.f();
    QTreeWidget *liste = controle<QTreeWidget>(f, QStringLiteral("Liste"));
    QTreeWidget *lFilms = controle<QTreeWidget>(f, QStringLiteral("LFilms"));
    if (tris == QLatin1String("1")) {
        cliquer(liste, QStringLiteral("1 heure"));
        cliquer(lFilms, QStringLiteral("Soupe de potiron"));
    }
    QCOMPARE(f.recetteAffichee(), std::optional<qint64>(1));
    ouvrirEtFermerLaFiche(f);

    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    if (action == QLatin1String("haut"))
        supprimer(liste, QStringLiteral("Soupe de potiron"));
    else if (action == QLatin1String("bas"))
        supprimer(lFilms, QStringLiteral("Soupe de potiron"));
    else
        cliquer(liste, QStringLiteral("Sans recette"));

    QVERIFY(!controle(f, QStringLiteral("Outils_2"))->isVisible());
    QVERIFY(!controle<Panneau>(f, QStringLiteral("LBtn_2"))->isVisible());
    QCOMPARE(controle<QLabel>(f, QStringLiteral("LTDroit"))->text(), titre);
    QVERIFY(!controle<QScrollArea>(f, QStringLiteral("Scroll_0"))->isVisible());
    // Nothing of it is left in the panel to copy.
    QCOMPARE(controle<QLabel>(f, QStringLiteral("Photo"))->pixmap().isNull(), true);
    QCOMPARE(controle(f, QStringLiteral("Data_6"))->texte(), QString());
    QCOMPARE(controle(f, QStringLiteral("Ingre_0"))->texte(), QString());
    QVERIFY(controle<QTextEdit>(f, QStringLiteral("Saisie_0"))->toPlainText().isEmpty());
    QCOMPARE(f.recetteAffichee(), std::nullopt);

    const std::size_t questions = banc.repondeur.messages.size();
    const QByteArray avant = ContenuFichier(livre.parametres().chemin);

    // The card: neither tool 2, nor its caption, nor the task-bar restore brings it.
    controle(f, QStringLiteral("Outils_2"))->setEnfonce(true);
    QVERIFY(!ficheVisible(f));
    QTest::mouseClick(controle<Panneau>(f, QStringLiteral("LBtn_2")), Qt::LeftButton);
    QVERIFY(!ficheVisible(f));
    QCOMPARE(etat::EcranCourant, qint16(2));
    pop(f)->showMinimized();
    pop(f)->showNormal();
    QVERIFY(f.isVisible());
    QVERIFY(!ficheVisible(f));

    // The photo menu: no menu from the frame, and its commands do nothing.
    bool menuOuvert = false;
    Pop::ouvertureMenu() = [&](QMenu &) { menuOuvert = true; };
    QTest::mousePress(controle<Panneau>(f, QStringLiteral("CadrePhoto")), Qt::RightButton, {},
                      QPoint(4, 4));
    QVERIFY(!menuOuvert);
    QTest::mouseClick(controle<Panneau>(f, QStringLiteral("CadrePhoto")), Qt::LeftButton, {},
                      QPoint(4, 4));
    pop(f)->ModifPhoto->trigger();
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    pop(f)->SuppPhoto->trigger();
    QVERIFY(banc.repondeur.fichiers.empty());

    // The editors: a choice in one, a key in a text box, store nothing.
    QComboBox *lCategorie = controle<QComboBox>(f, QStringLiteral("LCategorie"));
    const int choix = lCategorie->findText(QStringLiteral("Sans recette"));
    if (choix >= 0) {
        lCategorie->setCurrentIndex(choix);
        emit lCategorie->activated(choix);
    }
    QComboBox *lIngre = controle<QComboBox>(f, QStringLiteral("LIngre"));
    lIngre->setProperty("tag", QStringLiteral("0"));
    if (lIngre->count() > 0) {
        lIngre->setCurrentIndex(0);
        emit lIngre->activated(0);
    }
    QTextEdit *saisie = controle<QTextEdit>(f, QStringLiteral("Saisie_0"));
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(saisie, &touche);

    QCOMPARE(banc.repondeur.messages.size(), questions);
    QCOMPARE(ContenuFichier(livre.parametres().chemin), avant);
    f.hide();
}

MIJOTINE_TEST_MAIN(TestSansRecetteAffichee)

#include "tst_sans_recette_affichee.moc"
