/*
 * Tests the message, input, file and colour dialogs, and the opening of addresses, in two ways.
 * Most tests install a RepondeurTest through Dialogues::Remplacement: it gives scripted answers
 * and records each question, so no window opens and the test can inspect what was asked. The last
 * two tests install no replacement and let real Qt dialogs open, with QuandModal set up beforehand
 * to read and close them. DialogueCommun keeps its properties between calls, and several checks
 * follow that state from one dialog to the next.
 */
#include "QuandModal.h"
#include "RepondeurTest.h"
#include "commun/Application.h"
#include "commun/DialogueCommun.h"
#include "commun/Dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace commun;

// These declarations let the types travel through QVariant as columns of the test tables. The
// macro specialises a Qt template, so it has to stand at global scope with full names.
Q_DECLARE_METATYPE(commun::Icone)
Q_DECLARE_METATYPE(commun::Boutons)
Q_DECLARE_METATYPE(commun::Reponse)

namespace {

// Button texts may hold an & that marks the shortcut letter. It is removed from a copy so that the
// visible words can be compared.
QString sansEsperluette(QString texte)
{
    return texte.remove(QLatin1Char('&'));
}

} // namespace

class TestDialogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageEnregistre_data();
    void messageEnregistre();
    void saisie();
    void ouvrirSeulementPagesEtFichiers_data();
    void ouvrirSeulementPagesEtFichiers();
    void etatPartageEntreDialogues();
    void dossierDuDernierFichier();
    void boiteReelleEnFrancais();
    void dialogueFichierReel();
};

void TestDialogues::initTestCase()
{
    Application::preparer();
}

void TestDialogues::messageEnregistre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Icone>("icone");
    QTest::addColumn<Boutons>("boutons");
    QTest::addColumn<QList<Reponse>>("script");
    QTest::addColumn<Reponse>("attendue");
    QTest::newRow("refus de démarrage, CR gardés")
        << QStringLiteral(
               "  Mijotine est en cours d'utilsation sur votre machine\r\r"
               "Pour pouvoir l'utiliser de nouveau, veuillez fermer la version ouverte !")
        << Icone::Critique << Boutons::Ok << QList<Reponse>{Reponse::Ok} << Reponse::Ok;
    QTest::newRow("question oui") << QStringLiteral("Voulez vous quitter Mijotine ?")
                                  << Icone::Question << Boutons::OuiNon
                                  << QList<Reponse>{Reponse::Oui} << Reponse::Oui;
    // An empty script stands for a question nobody planned for. The expected answer is then the
    // one that does nothing: Non to a yes/no question, Annuler when there are three buttons.
    QTest::newRow("question sans réponse prévue: non")
        << QStringLiteral("Etes-vous sûr de vouloir supprimer cette photo ?") << Icone::Question
        << Boutons::OuiNon << QList<Reponse>{} << Reponse::Non;
    QTest::newRow("trois boutons sans réponse prévue: annuler")
        << QStringLiteral("Enregistrer ?") << Icone::Exclamation << Boutons::OuiNonAnnuler
        << QList<Reponse>{} << Reponse::Annuler;
    QTest::newRow("information") << QStringLiteral("Création réussie ! ") << Icone::Information
                                 << Boutons::Ok << QList<Reponse>{} << Reponse::Ok;
}

void TestDialogues::messageEnregistre()
{
    QFETCH(QString, texte);
    QFETCH(Icone, icone);
    QFETCH(Boutons, boutons);
    QFETCH(QList<Reponse>, script);
    QFETCH(Reponse, attendue);
    RepondeurTest test;
    test.reponsesMessage.assign(script.begin(), script.end());
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the dialog is asked for. Being declared after test, it is also destroyed before the
    // responder it refers to.
    const Dialogues::Remplacement remplacement(test);

    QCOMPARE(Dialogues::message(texte, icone, boutons), attendue);
    // The size is checked before front() is called. A failed QCOMPARE returns from the test, so
    // front() is never reached on an empty list.
    QCOMPARE(test.messages.size(), size_t(1));
    const QuestionMessage &q = test.messages.front();
    // The recorded text still has its carriage returns; turning them into line breaks is checked
    // on the real box in boiteReelleEnFrancais().
    QCOMPARE(q.texte, texte);
    QCOMPARE(q.legende, QStringLiteral("Mijotine"));
    QCOMPARE(q.icone, icone);
    QCOMPARE(q.boutons, boutons);
}

void TestDialogues::saisie()
{
    RepondeurTest test;
    // The answers are used in order: the first call gets a text, the second std::nullopt, which
    // stands for a cancelled input and differs from an empty text that was accepted.
    test.reponsesSaisie = {QStringLiteral("Persil"), std::nullopt};
    const Dialogues::Remplacement remplacement(test);

    QCOMPARE(Dialogues::saisie(QStringLiteral("Nouvel ingrédient"), QStringLiteral("Ingrédients")),
             std::optional<QString>(QStringLiteral("Persil")));
    QCOMPARE(Dialogues::saisie(QStringLiteral("Nom ?"), {}, QStringLiteral("Tarte")), std::nullopt);
    QCOMPARE(test.saisies.size(), size_t(2));
    QCOMPARE(test.saisies[0].invite, QStringLiteral("Nouvel ingrédient"));
    QCOMPARE(test.saisies[0].titre, QStringLiteral("Ingrédients"));
    QCOMPARE(test.saisies[0].defaut, QString());
    // The second call passed an empty title, and the application's title took its place.
    QCOMPARE(test.saisies[1].titre, QStringLiteral("Mijotine"));
    QCOMPARE(test.saisies[1].defaut, QStringLiteral("Tarte"));
}

void TestDialogues::ouvrirSeulementPagesEtFichiers_data()
{
    // Static because the rows run after this function has returned. A local QTemporaryDir would
    // delete the folder at that point, and the help page would be missing when its row is tested.
    static QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString aide = dossier.filePath(QStringLiteral("index.htm"));
    QFile f(aide);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QUrl>("ouverte"); // empty: nothing opened
    QTest::newRow("https") << QStringLiteral("https://www.exemple.fr/recettes")
                           << QUrl(QStringLiteral("https://www.exemple.fr/recettes"));
    // QUrl puts the scheme in lower case, so an address written in capitals is still recognised as
    // http.
    QTest::newRow("http en capitales")
        << QStringLiteral("HTTP://www.exemple.fr") << QUrl(QStringLiteral("http://www.exemple.fr"));
    QTest::newRow("page d'aide") << aide << QUrl::fromLocalFile(aide);
    QTest::newRow("page d'aide absente")
        << dossier.filePath(QStringLiteral("absente.htm")) << QUrl();
    // The folder exists, but a local path is opened only when it names a file.
    QTest::newRow("dossier") << dossier.path() << QUrl();
    QTest::newRow("chemin relatif") << QStringLiteral("aide/index.htm") << QUrl();
    QTest::newRow("adresse sans protocole") << QStringLiteral("www.exemple.fr") << QUrl();
    QTest::newRow("ftp") << QStringLiteral("ftp://www.exemple.fr/") << QUrl();
    // The same existing file is accepted above as a plain path but refused as a file: address;
    // among addresses with a scheme, http and https are the ones let through.
    QTest::newRow("fichier en url") << QUrl::fromLocalFile(aide).toString() << QUrl();
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QUrl();
    // The scheme alone is not enough: without a host nothing is opened.
    QTest::newRow("http sans hôte") << QStringLiteral("http://") << QUrl();
    QTest::newRow("vide") << QString() << QUrl();
}

void TestDialogues::ouvrirSeulementPagesEtFichiers()
{
    QFETCH(QString, adresse);
    QFETCH(QUrl, ouverte);
    RepondeurTest test;
    const Dialogues::Remplacement remplacement(test);
    Dialogues::ouvrir(adresse);
    if (ouverte.isEmpty()) {
        // The responder collects the addresses in place of the system's browser, so an empty list
        // proves that nothing would have been opened.
        QCOMPARE(test.adresses.size(), size_t(0));
    } else {
        QCOMPARE(test.adresses.size(), size_t(1));
        QCOMPARE(test.adresses.front(), ouverte);
    }
}

void TestDialogues::etatPartageEntreDialogues()
{
    RepondeurTest test;
    const Dialogues::Remplacement remplacement(test);
    DialogueCommun dialogue;
    const QString filtre = QStringLiteral("Tous les fichiers MDB (*.mdb)|*.mdb");

    // The backup sets title, emptied name and filter; the restore that follows sets
    // its own title only: the rest stays as the backup left it.
    dialogue.setTitre(QStringLiteral("Sauvegarder la base de donnée"));
    dialogue.setNomFichier({});
    dialogue.setFiltre(filtre);
    dialogue.setDossierInitial(QStringLiteral("/tmp/copies"));
    // One answer for two dialogs: the save dialog uses it, and the open dialog that follows finds
    // none left and counts as cancelled.
    test.reponsesFichier = {QStringLiteral("/tmp/copies/lundi.mdb")};
    QVERIFY(dialogue.afficherEnregistrement());
    QCOMPARE(dialogue.nomFichier(), QStringLiteral("/tmp/copies/lundi.mdb"));

    dialogue.setTitre(QStringLiteral("Restaurer une ancienne base de donnée"));
    QVERIFY(!dialogue.afficherOuverture()); // cancelled
    QCOMPARE(test.fichiers.size(), size_t(2));
    const QuestionFichier &seconde = test.fichiers[1];
    QCOMPARE(seconde.sorte, SorteFichier::Ouverture);
    QCOMPARE(seconde.titre, QStringLiteral("Restaurer une ancienne base de donnée"));
    QCOMPARE(seconde.filtre, filtre);
    QCOMPARE(seconde.dossier, QStringLiteral("/tmp/copies"));
    // The file chosen in the first dialog is proposed in the second, although the code set no name
    // in between.
    QCOMPARE(seconde.nomFichier, QStringLiteral("/tmp/copies/lundi.mdb"));
    QCOMPARE(test.fichiers[0].sorte, SorteFichier::Enregistrement);
    // A cancel leaves the name as it was.
    QCOMPARE(dialogue.nomFichier(), QStringLiteral("/tmp/copies/lundi.mdb"));

    // The colour chosen is the colour the next colour dialog opens with; a cancel keeps it.
    test.reponsesCouleur = {QColor(Qt::red), std::nullopt};
    QVERIFY(dialogue.afficherCouleur());
    QVERIFY(!dialogue.afficherCouleur());
    // Lists the colour each dialog opened with: black before any choice, then the red just chosen.
    // The outer parentheses protect the comma from the macro.
    QCOMPARE(test.couleurs, (std::vector<QColor>{Qt::black, Qt::red}));
    QCOMPARE(dialogue.couleur(), QColor(Qt::red));
}

void TestDialogues::dossierDuDernierFichier()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString image = dossier.filePath(QStringLiteral("tarte.jpg"));
    QFile f(image);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    RepondeurTest test;
    const Dialogues::Remplacement remplacement(test);
    DialogueCommun dialogue;
    // No initial folder: the dialog opens where the last file was chosen.
    test.reponsesFichier = {QStringLiteral("/srv/images/soupe.bmp")};
    QVERIFY(dialogue.afficherOuverture());
    // This call has no answer left and is cancelled, but its question is still recorded, and that
    // is what shows the folder it would have opened in.
    QVERIFY(!dialogue.afficherOuverture());
    QCOMPARE(test.fichiers[0].dossier, QString());
    QCOMPARE(test.fichiers[1].dossier, QStringLiteral("/srv/images"));
    // An initial folder that names a file opens in that file's folder.
    dialogue.setDossierInitial(image);
    // The initial folder set just above also takes precedence over /srv/images, the folder of the
    // last chosen file.
    QVERIFY(!dialogue.afficherEnregistrement());
    // The question carries both values: dossierInitial as it was set, here a file, and dossier as
    // worked out from it.
    QCOMPARE(test.fichiers[2].dossierInitial, image);
    QCOMPARE(test.fichiers[2].dossier, dossier.path());
}

void TestDialogues::boiteReelleEnFrancais()
{
    QString legende, texte;
    QStringList boutons;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // Must be set up before the call to message(), which does not return until the box is closed.
    // The lambda runs while the box is open, and the variables it captures by reference are still
    // alive because message() returns within this function.
    QuandModal([&](QWidget *modal) {
        auto *boite = qobject_cast<QMessageBox *>(modal);
        // Another modal window is closed rather than ignored; left open, it would block the test
        // for good.
        if (!boite) {
            modal->close();
            return;
        }
        legende = boite->windowTitle();
        texte = boite->text();
        icone = boite->icon();
        QAbstractButton *oui = nullptr;
        for (QAbstractButton *b : boite->buttons()) {
            boutons << sansEsperluette(b->text());
            // The button is found by its role and not by its text, so a wrong translation shows up
            // in the comparison below instead of leaving the box unanswered.
            if (boite->standardButton(b) == QMessageBox::Yes) {
                oui = b;
            }
        }
        if (oui) {
            oui->click();
        } else {
            // Without a Yes button the box still has to close, or message() would never return.
            boite->close();
        }
    });
    const Reponse r = Dialogues::message(QStringLiteral("Voulez vous quitter Mijotine ?\r\rSûr ?"),
                                         Icone::Question, Boutons::OuiNon);
    QCOMPARE(legende, QStringLiteral("Mijotine"));
    QCOMPARE(icone, QMessageBox::Question);
    // The two carriage returns of the question reach the real box as two newlines.
    QCOMPARE(texte, QStringLiteral("Voulez vous quitter Mijotine ?\n\nSûr ?"));
    // The order of the buttons depends on the platform, so the texts are sorted before being
    // compared.
    boutons.sort();
    QCOMPARE(boutons, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));
    QCOMPARE(r, Reponse::Oui);
}

void TestDialogues::dialogueFichierReel()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString image = dossier.filePath(QStringLiteral("tarte.jpg"));
    // An empty file will do: the dialog selects the picture by name and nothing here reads its
    // content.
    QFile f(image);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    DialogueCommun dialogue;
    dialogue.setTitre(QStringLiteral("Chercher une image"));
    // The description comes before the bar and the patterns after it. The description holds a
    // pattern list of its own, with commas, which must not be taken for the real one.
    dialogue.setFiltre(QStringLiteral("Tous les fichiers images (*.bmp,*.jpg,*.jpeg,*.gif)|"
                                      "*.bmp;*.jpg;*.jpeg;*.gif"));
    dialogue.setDossierInitial(dossier.path());
    QString titre, dossierOuvert, filtreAffiche;
    QStringList motifs;
    QuandModal([&](QWidget *modal) {
        auto *fichiers = qobject_cast<QFileDialog *>(modal);
        if (!fichiers) {
            modal->close();
            return;
        }
        titre = fichiers->windowTitle();
        dossierOuvert = fichiers->directory().absolutePath();
        // The name belongs to a child widget of Qt's own file dialog. If it is not found,
        // filtreAffiche stays empty and the comparison below fails.
        if (auto *types = fichiers->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            filtreAffiche = types->currentText();
        }
        motifs = fichiers->nameFilters();
        fichiers->selectFile(image);
        // accept() is protected in QFileDialog, so it is invoked through the public
        // QDialog::accept. The function is virtual, so the file dialog's own version runs and
        // takes the selected file into account.
        QMetaObject::invokeMethod(fichiers, &QDialog::accept);
    });
    QVERIFY(dialogue.afficherOuverture());
    QCOMPARE(titre, QStringLiteral("Chercher une image"));
    // Both paths go through absolutePath(), so a difference in notation does not count as a
    // different folder.
    QCOMPARE(dossierOuvert, QDir(dossier.path()).absolutePath());
    // The description is shown as written; the patterns are the ones after the bar.
    QCOMPARE(filtreAffiche, QStringLiteral("Tous les fichiers images (*.bmp,*.jpg,*.jpeg,*.gif)"));
    QCOMPARE(motifs.size(), 1);
    // Qt writes a filter as a description followed by its patterns in parentheses, separated by
    // spaces; the semicolons after the bar have been converted to that form.
    QVERIFY2(motifs[0].endsWith(QStringLiteral("(*.bmp *.jpg *.jpeg *.gif)")),
             qPrintable(motifs[0]));
    QCOMPARE(dialogue.nomFichier(), image);
}

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
