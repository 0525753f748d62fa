// The manual entry window driven through its named controls: its lists, its create
// button with the writer behind it, and its quit button.
#include "BaseTemporaire.h"
#include "ControlesFrmmain.h"
#include "RepondeurTest.h"
#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/JeuEnregistrements.h"
#include "base/Libelles.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "creation/EcritureRecette.h"
#include "creation/Manuelle.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

using namespace creation;
using namespace principal;
using namespace commun;

namespace {

// The texts come back in list order, so a comparison checks the order of the entries as well as
// their content.
QStringList entrees(const QComboBox *liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes.append(liste->itemText(i));
    return textes;
}

// The event goes straight to the given widget, at a point in its own coordinates. For a QTextEdit
// the callers pass the viewport, since that is the child that receives mouse events.
void cliquer(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
}

// A pick in a list, as the user makes it: the entry becomes current and is activated.
void choisir(QComboBox *liste, const QString &texte)
{
    const int i = liste->findText(texte);
    // A failed check returns from this helper only: the test is marked as failed, but its function
    // runs on.
    QVERIFY2(i >= 0, qPrintable(texte));
    liste->setCurrentIndex(i);
    // QComboBox keeps activated() for picks by the user and does not send it from
    // setCurrentIndex(), so it is sent by hand, even when the entry was already current.
    emit liste->activated(i);
}

} // namespace

// Every test function, and every data row, gets its own database, message responder and main
// window from init(). The entry window comes later, through fenetre(), so that a test can first
// fill the tables its lists are loaded from.
class TstManuelle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refus_data();
    void refus();
    void creationCompleteDansUnLivreVide();
    void echecAuMilieu();
    void listesAuChargement();
    void listesDesAttributs();
    void listesDesLignes();
    void cacherLesListes();
    void photo();
    void quitter_data();
    void quitter();
    void outilZero();

private:
    Manuelle &fenetre();

    // Kept for the whole run: all the tests share this one settings directory, unlike the
    // database.
    QTemporaryDir m_reglages;
    std::unique_ptr<BaseTemporaire> m_base;
    std::unique_ptr<RepondeurTest> m_repondeur;
    std::unique_ptr<Dialogues::Remplacement> m_remplacement;
    std::unique_ptr<Frmmain> m_principale;
    // The entry window is destroyed by itself after its quit button. The QPointer then turns null,
    // so cleanup() does not delete it a second time.
    QPointer<Manuelle> m_fenetre;
};

void TstManuelle::initTestCase()
{
    // Settings of its own: the stored list mode decides what leaving refills.
    QVERIFY(m_reglages.isValid());
    // Runs once before the first init(), so no window is built while the variable still points to
    // the user's own settings.
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
}

// The order matters: the program directory is set and the dialogue replacement is in place before
// the main window is built, so a message raised from then on goes to the responder and does not
// wait for a user.
void TstManuelle::init()
{
    base::InitLibelles();
    m_base = std::make_unique<BaseTemporaire>();
    base::DefinirDossierProgramme(m_base->dossier());
    // Creating a recipe with a picture stores the file in this directory; photo() reads it back
    // from there.
    QVERIFY(QDir(m_base->dossier()).mkpath(QStringLiteral("photos")));
    m_repondeur = std::make_unique<RepondeurTest>();
    m_remplacement = std::make_unique<Dialogues::Remplacement>(*m_repondeur);
    m_principale = std::make_unique<Frmmain>();
}

// Takes things down in the reverse order of their making: the entry window was built on the main
// window, and the replacement on the responder. Deleting m_fenetre is harmless when no window was
// opened or when it is already gone.
void TstManuelle::cleanup()
{
    delete m_fenetre;
    m_principale.reset();
    m_remplacement.reset();
    m_repondeur.reset();
    m_base.reset();
}

// Builds and shows the window on the first call and returns the same one afterwards. Rows that the
// lists must show at loading have to be inserted before that call.
Manuelle &TstManuelle::fenetre()
{
    if (!m_fenetre) {
        m_fenetre = new Manuelle(*m_principale);
        m_fenetre->show();
    }
    return *m_fenetre;
}

// Each row gives a title and a cooking time, then the message expected and the name of the box
// that must take the focus. Blanks, or quotes with nothing between them, count as a missing title.
void TstManuelle::refus_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("titre de blancs")
        << "   "
        << "1 heure" << creation::MessageTitreManquant << "TitreRecette";
    QTest::newRow("titre de guillemets seuls")
        << "\"\""
        << "1 heure" << creation::MessageTitreManquant << "TitreRecette";
    QTest::newRow("durée de blancs") << "Gratin"
                                     << "  " << creation::MessageDureeManquante << "Liste_3";
    // The quotes here surround real text, so the title passes and the refusal comes from the empty
    // cooking time.
    QTest::newRow("titre à guillemets, durée vide")
        << "Tarte \"fine\" 1/2"
        << "" << creation::MessageDureeManquante << "Liste_3";
}

void TstManuelle::refus()
{
    QFETCH(QString, titre);
    QFETCH(QString, duree);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Manuelle &f = fenetre();
    // focusWidget() only reports a widget of the active window, so without this the focus check
    // below could not succeed.
    QApplication::setActiveWindow(&f);
    f.TitreRecette->setText(titre);
    f.Liste[3]->setText(duree);
    f.DReal->setText(QStringLiteral("<B>20 min</B>"));
    f.Ingre[0]->setText(QStringLiteral("sel"));
    // Stands for a click on the button; the whole creation, message included, has run when the
    // call returns.
    f.Creer->setEnfonce(true);

    // Exactly one message is expected for one refused press.
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).texte, message);
    QCOMPARE(m_repondeur->messages.at(0).icone, Icone::Exclamation);
    // The focus may move only once events are processed, hence the retry. The condition covers the
    // time when no widget has the focus.
    QTRY_COMPARE(
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    QVERIFY(!f.RecetteCreee());
    // The button must come up again after a refusal, ready for another press.
    QVERIFY(!f.Creer->estEnfonce());
    // A refused press cleaned the title and the preparation time in their boxes.
    QCOMPARE(f.TitreRecette->text(), titre);
    // The tags are still there, whereas a successful creation leaves this box without them.
    QCOMPARE(f.DReal->text(), QStringLiteral("<B>20 min</B>"));
    QCOMPARE(f.Ingre[0]->text(), QStringLiteral("sel"));
    // The refusal comes before anything is written: "sel" was not added to the ingredients.
    QCOMPARE(
        lignesDe(*m_base, QStringLiteral("SELECT count(*) FROM Ingredient")).at(0).at(0).toInt(),
        0);
}

void TstManuelle::creationCompleteDansUnLivreVide()
{
    Manuelle &f = fenetre();
    f.TitreRecette->setText(QStringLiteral("Le poulet"));
    f.Liste[3]->setText(QStringLiteral("1 heure"));
    // On writing, each tag gives way to one blank: "<B>20 minutes</B>" becomes " 20 minutes ",
    // both in the table and in the box.
    f.DReal->setText(QStringLiteral("<B>20 minutes</B>"));
    f.Liste[4]->setText(QStringLiteral("4 personnes"));
    f.Liste[5]->setText(QStringLiteral("Plat"));
    choisir(f.LCout, QStringLiteral("Moyen"));
    choisir(f.LDiff, QStringLiteral("Très Difficile"));
    f.Saisie[0]->setPlainText(QStringLiteral("Dorer le poulet."));
    f.Qte[0]->setText(QStringLiteral("1"));
    f.Qte2[0]->setText(QStringLiteral("kg"));
    f.Ingre[0]->setText(QStringLiteral("poulet"));
    f.Qte[3]->setText(QStringLiteral("2"));
    f.Ingre[3]->setText(QStringLiteral("oignons"));
    // Rows 0, 3 and 10 are filled and those between are left empty. Only three ingredient lines
    // must be stored, and "POULET" repeats row 0 in another case.
    f.Ingre[10]->setText(QStringLiteral("POULET"));
    f.Creer->setEnfonce(true);

    QVERIFY(f.RecetteCreee());
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).texte, QStringLiteral("Création réussie ! "));
    QCOMPARE(m_repondeur->messages.at(0).icone, Icone::Information);
    // The leading article moves to the end, "Le poulet" giving "poulet (Le)", while the picture
    // name keeps the title as typed, even with no picture chosen. In the empty tables the recipe
    // and its two durations each get number 1.
    QCOMPARE(lignesDe(*m_base, QStringLiteral("SELECT Numero, Recette, Photo, Cout, difficulte, "
                                              "NCategorie, NDureeReal FROM Cocktails")),
             (QList<QVariantList>{{qlonglong(1), QStringLiteral("poulet (Le)"),
                                   QStringLiteral("Le poulet.jpg"), qlonglong(2), qlonglong(5),
                                   qlonglong(1), qlonglong(1)}}));
    QCOMPARE(
        lignesDe(*m_base, QStringLiteral("SELECT DureeReal FROM DureeReal")).at(0).at(0).toString(),
        QStringLiteral(" 20 minutes "));
    // Row 10 is written first and adds "POULET"; row 0 finds it whatever the case.
    QCOMPARE(
        lignesDe(*m_base, QStringLiteral("SELECT Ingredient FROM Ingredient ORDER BY NIngredient")),
        (QList<QVariantList>{{QStringLiteral("POULET")}, {QStringLiteral("oignons")}}));
    // Descending order brings row 0 back first. As rows are written from the bottom, "2" of row 3
    // takes quantity number 1 and "1" of row 0 takes number 2. Row 10 has neither quantity nor
    // measure and stores 0 for both.
    QCOMPARE(
        lignesDe(*m_base, QStringLiteral(
                              "SELECT NQuantite, NMesure, NIngre FROM Ingre ORDER BY ordre DESC")),
        (QList<QVariantList>{{qlonglong(2), qlonglong(1), qlonglong(1)},
                             {qlonglong(1), qlonglong(0), qlonglong(2)},
                             {qlonglong(0), qlonglong(0), qlonglong(1)}}));
    // The new labels are in the row lists at once.
    QVERIFY(entrees(f.LIngre).contains(QStringLiteral("oignons")));
    QVERIFY(entrees(f.LQte2).contains(QStringLiteral("kg")));

    // Emptied for the next recipe; the preparation time stays as the writer left it.
    QVERIFY(f.TitreRecette->text().isEmpty());
    // The cost and difficulty boxes filled by the picks are emptied along with the typed ones.
    for (QLineEdit *b : f.Liste)
        QVERIFY(b->text().isEmpty());
    QVERIFY(f.Saisie[0]->toPlainText().isEmpty());
    QVERIFY(f.Ingre[10]->text().isEmpty());
    QCOMPARE(f.DReal->text(), QStringLiteral(" 20 minutes "));

    // A second recipe reuses every value, whatever its case.
    f.TitreRecette->setText(QStringLiteral("Poulet froid"));
    // Differs from the first recipe's "1 heure" only by case, so it must find that row and not add
    // one.
    f.Liste[3]->setText(QStringLiteral("1 HEURE"));
    f.Liste[4]->setText(QStringLiteral("4 PERSONNES"));
    f.Ingre[0]->setText(QStringLiteral("Poulet"));
    f.Creer->setEnfonce(true);
    QVERIFY(f.RecetteCreee());
    QCOMPARE(
        lignesDe(*m_base, QStringLiteral(
                              "SELECT Numero, NCategorie, Nverre FROM Cocktails WHERE Numero = 2")),
        (QList<QVariantList>{{qlonglong(2), qlonglong(1), qlonglong(1)}}));
    // Still one row in each table after two creations.
    for (const char *table : {"Categorie", "Verre"})
        QCOMPARE(lignesDe(*m_base, QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
                     .at(0)
                     .at(0)
                     .toInt(),
                 1);
    // "POULET" and "oignons" only: "Poulet" was matched to the first.
    QCOMPARE(
        lignesDe(*m_base, QStringLiteral("SELECT count(*) FROM Ingredient")).at(0).at(0).toInt(),
        2);
}

void TstManuelle::echecAuMilieu()
{
    // The database refuses the recipe row after the lookup values were added.
    m_base->executer(QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON Cocktails "
                                    "BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    Manuelle &f = fenetre();
    f.TitreRecette->setText(QStringLiteral("Gratin \"maison\""));
    f.Liste[3]->setText(QStringLiteral("1 heure"));
    f.DReal->setText(QStringLiteral("<B>1 h</B>"));
    f.Ingre[0]->setText(QStringLiteral("pommes de terre"));
    f.Creer->setEnfonce(true);

    QVERIFY(!f.RecetteCreee());
    QCOMPARE(m_repondeur->messages.size(), size_t(1));
    QCOMPARE(m_repondeur->messages.at(0).icone, Icone::Exclamation);
    // Only the start is compared; what follows it in the message is left open.
    QVERIFY(m_repondeur->messages.at(0).texte.startsWith(
        QStringLiteral("La recette n'a pas été créée.")));
    for (const char *table : {"Cocktails", "Categorie", "Ingredient", "Ingre"})
        QCOMPARE(lignesDe(*m_base, QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
                     .at(0)
                     .at(0)
                     .toInt(),
                 0);
    // The boxes are kept for another try.
    QCOMPARE(f.TitreRecette->text(), QStringLiteral("Gratin \"maison\""));
    QCOMPARE(f.DReal->text(), QStringLiteral("<B>1 h</B>"));
    QCOMPARE(f.Ingre[0]->text(), QStringLiteral("pommes de terre"));
    // The row list must not offer a label whose insertion was undone.
    QVERIFY(!entrees(f.LIngre).contains(QStringLiteral("pommes de terre")));
}

// Checks how the lists are filled from the tables when the window is built, which is why the rows
// go in before fenetre() is called.
void TstManuelle::listesAuChargement()
{
    m_base->executer(
        QStringLiteral("INSERT INTO Categorie VALUES (1, 'Une heure'), (2, 'Dix minutes');"
                       "INSERT INTO Quantite VALUES (0, ' '), (1, ' 2 ');"
                       "INSERT INTO VIN VALUES (1, 'Rouge');"));
    Manuelle &f = fenetre();
    // Sorted by label and not by number: "Dix minutes" is number 2 but comes first. The
    // placeholder closes the list.
    QCOMPARE(entrees(f.LDureeCuisson),
             (QStringList{QStringLiteral("Dix minutes"), QStringLiteral("Une heure"),
                          base::Pointilles()}));
    QCOMPARE(entrees(f.LVin), (QStringList{QStringLiteral("Rouge"), base::Pointilles()}));
    // Nothing was inserted for this list, and it then stays without even the placeholder.
    QVERIFY(entrees(f.LPers).isEmpty());
    QCOMPARE(entrees(f.LCout), base::LibellesCout().mid(0, 5));
    QCOMPARE(entrees(f.LDiff), base::LibellesDifficulte());
    // Labels are trimmed, so " " becomes an empty entry and " 2 " becomes "2". This list gets no
    // placeholder.
    QCOMPARE(entrees(f.LQte), (QStringList{QString(), QStringLiteral("2")}));
    QVERIFY(!f.RecetteCreee());
}

// Clicking an attribute box lays its list over it, with the same corner and width. A pick is
// copied into the box and the list stays open.
void TstManuelle::listesDesAttributs()
{
    m_base->executer(QStringLiteral("INSERT INTO Categorie VALUES (1, 'Une heure');"));
    Manuelle &f = fenetre();
    cliquer(f.Liste[0]);
    QVERIFY(f.LCout->isVisible());
    QCOMPARE(f.LCout->geometry().topLeft(), f.Liste[0]->geometry().topLeft());
    QCOMPARE(f.LCout->width(), f.Liste[0]->width());
    choisir(f.LCout, QStringLiteral("Moyen"));
    QCOMPARE(f.Liste[0]->text(), QStringLiteral("Moyen"));
    QVERIFY(f.LCout->isVisible());
    // Typing in the cost list's own field leaves the box as it was.
    f.LCout->lineEdit()->setFocus();
    QTest::keyClicks(f.LCout->lineEdit(), QStringLiteral("Cher"));
    QCOMPARE(f.Liste[0]->text(), QStringLiteral("Moyen"));

    // The placeholder is copied like any entry; only one list is shown at a time.
    cliquer(f.Liste[3]);
    QVERIFY(!f.LCout->isVisible());
    QVERIFY(f.LDureeCuisson->isVisible());
    choisir(f.LDureeCuisson, base::Pointilles());
    QCOMPARE(f.Liste[3]->text(), base::Pointilles());

    // The preparation time is a box outside the Liste array, but opening its list hides the
    // previous one all the same.
    cliquer(f.DReal);
    QVERIFY(f.LDureeReal->isVisible());
    QVERIFY(!f.LDureeCuisson->isVisible());
}

// One list serves a whole column of rows. Its tag holds the index of the row it was opened on, and
// both typing and picking write to that row's box.
void TstManuelle::listesDesLignes()
{
    m_base->executer(QStringLiteral("INSERT INTO Quantite VALUES (1, '250');"));
    Manuelle &f = fenetre();
    // A marker text, to see whether opening the list on row 5 overwrites the box.
    f.Qte[5]->setText(QStringLiteral("avant"));
    cliquer(f.Qte[3]);
    QVERIFY(f.LQte->isVisible());
    QCOMPARE(f.LQte->property("tag").toString(), QStringLiteral("3"));
    QCOMPARE(f.LQte->y(), f.Qte[3]->y());
    QTest::keyClicks(f.LQte->lineEdit(), QStringLiteral("2"));
    QCOMPARE(f.Qte[3]->text(), QStringLiteral("2"));

    cliquer(f.Qte[5]);
    QCOMPARE(f.LQte->property("tag").toString(), QStringLiteral("5"));
    // The list keeps the "2" typed for row 3 when it moves to row 5, yet that text must not reach
    // row 5 until something is typed or picked there.
    QCOMPARE(f.LQte->currentText(), QStringLiteral("2"));
    QCOMPARE(f.Qte[5]->text(), QStringLiteral("avant"));
    choisir(f.LQte, QStringLiteral("250"));
    QCOMPARE(f.Qte[5]->text(), QStringLiteral("250"));
    QCOMPARE(f.Qte[3]->text(), QStringLiteral("2"));

    cliquer(f.Ingre[10]);
    QVERIFY(f.LIngre->isVisible());
    QVERIFY(!f.LQte->isVisible());
    QTest::keyClicks(f.LIngre->lineEdit(), QStringLiteral("thym"));
    QCOMPARE(f.Ingre[10]->text(), QStringLiteral("thym"));
    // Row 10 can be reached by scrolling the rows.
    f.Scroll1->ensureWidgetVisible(f.Ingre[10]);
    // The visible part must be as high as the box itself, which shows that the scroll area no
    // longer cuts it.
    QVERIFY(f.Ingre[10]->visibleRegion().boundingRect().height() == f.Ingre[10]->height());
}

// The two text areas differ: a click in Saisie[0] hides the open row list, whereas a click in
// Saisie[1] leaves an attribute list open.
void TstManuelle::cacherLesListes()
{
    Manuelle &f = fenetre();
    cliquer(f.Qte2[1]);
    QVERIFY(f.LQte2->isVisible());
    cliquer(f.Saisie[0]->viewport());
    QVERIFY(!f.LQte2->isVisible());

    cliquer(f.Liste[3]);
    cliquer(f.Saisie[1]->viewport());
    QVERIFY(f.LDureeCuisson->isVisible());

    cliquer(f.Qte[0]);
    // Scrolling by the bar alone, with no click, must hide the row list.
    f.Scroll1->verticalScrollBar()->setValue(f.Scroll1->verticalScrollBar()->maximum());
    QVERIFY(!f.LQte->isVisible());
    // The attribute list must be gone by now too, whether the click on Qte[0] or the scrolling hid
    // it.
    QVERIFY(!f.LDureeCuisson->isVisible());
}

void TstManuelle::photo()
{
    QTemporaryDir images;
    const QString chemin = images.filePath(QStringLiteral("plat.gif")); // a PNG under another name
    // Twice as wide as high, the ratio of 2.0 that the displayed picture must keep.
    QImage rouge(300, 150, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    QVERIFY(rouge.save(chemin, "PNG"));

    Manuelle &f = fenetre();
    // Only one answer is queued: the first request gets this path, and the second finds none and
    // counts as a cancel.
    m_repondeur->reponsesFichier.push_back(chemin);
    cliquer(f.CadrePhoto);
    QCOMPARE(m_repondeur->fichiers.size(), size_t(1));
    QCOMPARE(m_repondeur->fichiers.at(0).titre, QStringLiteral("Chercher une image"));
    // The label's tag holds the path of the chosen picture.
    QCOMPARE(f.Photo->property("tag").toString(), chemin);
    QVERIFY(!f.Photo->pixmap().isNull());
    QCOMPARE(double(f.Photo->width()) / f.Photo->height(), 2.0);

    // A cancel keeps the picture; a click on the picture asks again.
    cliquer(f.Photo);
    QCOMPARE(m_repondeur->fichiers.size(), size_t(2));
    QCOMPARE(f.Photo->property("tag").toString(), chemin);
    QVERIFY(!f.Photo->pixmap().isNull());

    f.TitreRecette->setText(QStringLiteral("Tarte \"rouge\""));
    f.Liste[3]->setText(QStringLiteral("1 heure"));
    f.Creer->setEnfonce(true);
    QVERIFY(f.RecetteCreee());
    const QImage stockee(m_base->dossier() + QStringLiteral("/photos/Tarte rouge.jpg"));
    // The picture is stored at its full size, not at the size displayed, under the title without
    // its quotes. A file that is absent or unreadable would give an empty size and fail here too.
    QCOMPARE(stockee.size(), QSize(300, 150));
    QVERIFY(f.Photo->pixmap().isNull());
    QVERIFY(f.Photo->property("tag").toString().isEmpty());
}

// The last column tells whether leaving must refill the main window's list. Only the outcome of
// the last press counts: a refusal after a creation cancels the refill.
void TstManuelle::quitter_data()
{
    QTest::addColumn<bool>("creer");
    QTest::addColumn<bool>("refusEnsuite");
    QTest::addColumn<bool>("rempli");
    QTest::newRow("sans création") << false << false << false;
    QTest::newRow("après une création") << true << false << true;
    QTest::newRow("création puis refus") << true << true << false;
}

void TstManuelle::quitter()
{
    QFETCH(bool, creer);
    QFETCH(bool, refusEnsuite);
    QFETCH(bool, rempli);
    Manuelle &f = fenetre();
    QPointer<Manuelle> garde(&f);
    if (creer) {
        f.TitreRecette->setText(QStringLiteral("Gratin"));
        f.Liste[3]->setText(QStringLiteral("1 heure"));
        f.Creer->setEnfonce(true);
    }
    // The successful creation emptied the boxes, so pressing again with nothing typed is refused
    // for want of a title.
    if (refusEnsuite)
        f.Creer->setEnfonce(true);
    // The creation alone does not touch the main list; the refill belongs to the quit button.
    QCOMPARE(Liste(*m_principale)->topLevelItemCount(), 0);
    f.Quit->setEnfonce(true);
    QCOMPARE(Liste(*m_principale)->topLevelItemCount(), rempli ? 1 : 0);
    // The window is destroyed once events are processed, hence the retry; f must not be used after
    // this.
    QTRY_VERIFY(garde.isNull());
}

// Opens the entry window as the main window does, through its tool button 0, and checks that the
// two windows take each other's place. This window does not go through fenetre(), so m_fenetre
// stays null.
void TstManuelle::outilZero()
{
    FenetresOutils::enregistrer(0, [](Frmmain &principale) -> QWidget * {
        return FenetresOutils::afficherALaPlace(new Manuelle(principale), principale);
    });
    m_principale->show();
    Outils(*m_principale, 0)->setEnfonce(true);
    QPointer<QWidget> ouverte = FenetresOutils::derniere(0);
    QVERIFY(ouverte);
    QVERIFY(ouverte->isVisible());
    QVERIFY(ouverte->isModal());
    QVERIFY(!m_principale->isVisible());
    // The window is known here only as a QWidget, so its button is looked up by object name.
    auto *quit = ouverte->findChild<BoutonImage *>(QStringLiteral("Quit"));
    quit->setEnfonce(true);
    QVERIFY(m_principale->isVisible());
    QTRY_VERIFY(ouverte.isNull());
    // The registration does not belong to this test's objects, so it is replaced by an empty
    // function at the end.
    FenetresOutils::enregistrer(0, {});
}

// Supplies the QApplication that widgets need, then runs the private slots as tests.
QTEST_MAIN(TstManuelle)
#include "tst_manuelle.moc"
