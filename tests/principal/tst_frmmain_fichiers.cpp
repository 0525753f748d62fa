// The main window's file commands driven through its tools and its picture chooser:
// backup (tool 5), restore (tool 6) and ChoisirImage, on the known book of LivreTest.
#include "ControlesFrmmain.h"
#include "LivreTest.h"
#include "MainDeTest.h"
#include "RepondeurTest.h"
#include "base/Connexion.h"
#include "base/CopieBase.h"
#include "base/DossierProgramme.h"
#include "base/JeuEnregistrements.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Reglages.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace principal;
using namespace commun;

namespace {

// Serves twice in sauvegarde: as the expected start of the message, and as the key that tells a
// refusal (Information icon) from a failed copy (Exclamation icon).
const QString TexteRefus =
    QStringLiteral("Vous ne devriez pas sauvegarder avec ce nom (db.mdb) !!!");

// Reads column 0 of the top-level items in display order, so comparing two results checks the
// order of the entries as well as their texts.
QStringList textes(const QTreeWidget *liste)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        t << liste->topLevelItem(i)->text(0);
    return t;
}

// The known book as the program folder, scripted answers, fresh user settings and a
// main window started in a list mode; a second folder for backups.
struct Banc
{
    // Declaration order matters in this struct: remplacement is built on repondeur, so it must
    // follow it, and fenetre comes last so that the window is destroyed first, while the scripted
    // answers and the book still exist.
    LivreTest livre;
    QTemporaryDir ailleurs;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Frmmain> fenetre;

    // Everything the window reads at start-up is in place before Charger runs: the program folder,
    // emptied settings, then the list mode. The mode is written after the clearing, which would
    // otherwise wipe it.
    explicit Banc(const QString &tris = QStringLiteral("0"))
    {
        base::DefinirDossierProgramme(livre.dossier());
        // The temporary QSettings writes its changes back when destroyed at the end of this
        // statement, so the store is already empty when the mode is written.
        QSettings(Reglages::fichier(), QSettings::IniFormat).clear();
        Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, tris);
        fenetre = std::make_unique<Frmmain>();
        QCOMPARE(fenetre->Charger(), Frmmain::Demarrage::Lance);
        QVERIFY(repondeur.messages.empty());
    }
    Frmmain &f() { return *fenetre; }
    QString chemin() const { return livre.parametres().chemin; }
    // The click is delivered synchronously, so any scripted answer must be queued before this
    // call, and its effects can be checked as soon as it returns.
    void outil(int i) { QTest::mouseClick(Outils(*fenetre, i), Qt::LeftButton); }
};

} // namespace

// Qt Test runs each slot once per row of its _data twin, and each run builds its own Banc, so no
// row sees the files or messages of another.
class TestFrmmainFichiers : public QObject
{
    Q_OBJECT

private slots:
    void sauvegarde_data();
    void sauvegarde();
    void restaurationRefusee_data();
    void restaurationRefusee();
    void restauration_data();
    void restauration();
    void restaurationSansEffet_data();
    void restaurationSansEffet();
    void choixImage_data();
    void choixImage();
};

void TestFrmmainFichiers::sauvegarde_data()
{
    QTest::addColumn<QString>("cible"); // "" cancels; "@" stands for the program folder
    QTest::addColumn<bool>("copiee");
    QTest::addColumn<QString>("message"); // "" none; else the text's beginning
    QTest::newRow("autre dossier") << "sauvegarde.mdb" << true << "";
    // Together with the two rows below, this pins the refusal to the file and not to its name:
    // db.mdb elsewhere is accepted, while a link called lien.mdb that leads to the book is
    // refused.
    QTest::newRow("db.mdb d'un autre dossier") << "db.mdb" << true << "";
    QTest::newRow("le livre lui-même") << "@/db.mdb" << false << TexteRefus;
    QTest::newRow("le livre par un lien") << "lien.mdb" << false << TexteRefus;
    QTest::newRow("dossier absent") << "absent/sauvegarde.mdb" << false << "La sauvegarde vers";
    QTest::newRow("annulée") << "" << false << "";
}

void TestFrmmainFichiers::sauvegarde()
{
    QFETCH(QString, cible);
    QFETCH(bool, copiee);
    QFETCH(QString, message);
    Banc banc;
    // With the program folder at /tmp/x, "@/db.mdb" becomes /tmp/x/db.mdb, while "lien.mdb" lands
    // in the second folder. An empty target stays empty and is queued below as a cancelled dialog.
    QString chemin = cible;
    if (chemin.startsWith('@'))
        chemin.replace(0, 1, banc.livre.dossier());
    else if (!chemin.isEmpty())
        chemin = banc.ailleurs.filePath(chemin);
    if (cible == "lien.mdb")
        QVERIFY(QFile::link(banc.chemin(), chemin));
    // Snapshot of the book's bytes. It must be taken before the click, as it is both the proof
    // that the book is unchanged and the expected content of the copy.
    const QByteArray avant = ContenuFichier(banc.chemin());
    banc.repondeur.reponsesFichier.push_back(chemin.isEmpty() ? std::nullopt
                                                              : std::optional<QString>(chemin));
    banc.outil(5);

    QCOMPARE(banc.repondeur.fichiers.size(), size_t(1));
    const QuestionFichier &q = banc.repondeur.fichiers.front();
    QCOMPARE(q.sorte, SorteFichier::Enregistrement);
    QCOMPARE(q.titre, QStringLiteral("Sauvegarder la base de donnée"));
    QCOMPARE(q.filtre, QStringLiteral("Tous les fichiers MDB (*.mdb)|*.mdb"));
    QCOMPARE(q.nomFichier, QString());
    QCOMPARE(ContenuFichier(banc.chemin()), avant);
    // Only the missing-folder row checks that no file appeared. In the refused rows the target
    // does exist, being the book itself or a link to it.
    if (copiee)
        QCOMPARE(ContenuFichier(chemin), avant);
    else if (cible.startsWith("absent"))
        QVERIFY(!QFileInfo::exists(chemin));
    // Rows without a message end here, since front() below needs at least one recorded message.
    if (message.isEmpty()) {
        QVERIFY(banc.repondeur.messages.empty());
        return;
    }
    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    const QuestionMessage &m = banc.repondeur.messages.front();
    QVERIFY2(m.texte.startsWith(message), qPrintable(m.texte));
    QCOMPARE(m.icone, message == TexteRefus ? Icone::Information : Icone::Exclamation);
    QCOMPARE(m.boutons, Boutons::Ok);
}

void TestFrmmainFichiers::restaurationRefusee_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("fichier texte") << "texte";
    QTest::newRow("autre mot de passe") << "mdp";
    QTest::newRow("copie tronquée") << "tronquee";
    QTest::newRow("déclencheur étranger") << "declencheur";
}

void TestFrmmainFichiers::restaurationRefusee()
{
    QFETCH(QString, cas);
    Banc banc;
    const QString source = banc.ailleurs.filePath("source.mdb");
    if (cas == "texte") {
        // 17 bytes repeated 300 times give a 5,100-byte file, so the refusal can't rest on the
        // file being empty or tiny.
        QVERIFY(EcrireFichier(source, QByteArray("Poulet basquaise\n").repeated(300)));
    } else if (cas == "mdp") {
        BaseTemporaire autre(QStringLiteral("PanaisDuJardin"));
        QVERIFY(QFile::copy(autre.parametres().chemin, source));
        // Makes the book's parameters the current ones again, whatever building the other base did
        // to them, so that the restore is aimed at the book.
        base::ParametresBase::definirCourants(banc.livre.parametres());
    } else if (cas == "declencheur") {
        // Starts from a genuine backup opened with the book's own password, so the added trigger
        // is the only thing that sets this source apart from a restorable one.
        QVERIFY(base::SauvegarderFichierBase(source).ok());
        base::Connexion::ouvrir({source, banc.livre.parametres().motDePasse})
            .executerScript("CREATE TRIGGER Vider AFTER UPDATE ON Cocktails BEGIN DELETE FROM "
                            "Ingre; END;");
    } else {
        // Keeps the first half of the bytes: the beginning of the file is authentic and only the
        // rest is lacking.
        const QByteArray entier = ContenuFichier(banc.chemin());
        QVERIFY(EcrireFichier(source, entier.left(entier.size() / 2)));
    }
    // The bytes, the list and the title are compared again after the click: a refused restore must
    // leave the window as it was, and not just the file.
    const QByteArray avant = ContenuFichier(banc.chemin());
    const QStringList liste = textes(Liste(banc.f()));
    banc.repondeur.reponsesFichier.push_back(source);
    banc.outil(6);

    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    QVERIFY2(banc.repondeur.messages.front().texte.startsWith("Le fichier « " + source +
                                                              " » n'a pas été restauré : "),
             qPrintable(banc.repondeur.messages.front().texte));
    // The other cases check only the opening of the message; this one also pins the reason, which
    // must name the offending trigger.
    if (cas == "declencheur")
        QVERIFY2(banc.repondeur.messages.front().texte.endsWith(
                     " : il contient le déclencheur « Vider », qui n'appartient pas à la base "
                     "de recettes."),
                 qPrintable(banc.repondeur.messages.front().texte));
    QCOMPARE(ContenuFichier(banc.chemin()), avant);
    QCOMPARE(textes(Liste(banc.f())), liste);
    QCOMPARE(LTDroit(banc.f())->text(), liste.first());
}

void TestFrmmainFichiers::restauration_data()
{
    QTest::addColumn<QString>("tris");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("titre");
    // The expected order ignores case and accents: a plain comparison of character codes would put
    // "abricots" after "Tarte" and "Écrevisses" last.
    QTest::newRow("recettes") << "0"
                              << QStringList{"abricots rôtis", "Écrevisses à la nage",
                                             "Poulet basquaise", "Tarte fine"}
                              << "abricots rôtis";
    QTest::newRow("types de plats")
        << "5" << QStringList{"Dessert", "Entrée", "Plat principal"} << "Dessert";
}

void TestFrmmainFichiers::restauration()
{
    QFETCH(QString, tris);
    QFETCH(QStringList, liste);
    QFETCH(QString, titre);
    Banc banc(tris);
    Frmmain &f = banc.f();
    QCOMPARE(Outils(f, 6)->toolTip(), QStringLiteral("Restaurer une base"));
    const QString sauvegarde = banc.ailleurs.filePath("sauvegarde.mdb");
    // The backup has to be made before the deletions below, since it is what brings the deleted
    // rows back.
    QVERIFY(base::SauvegarderFichierBase(sauvegarde).ok());
    // The book moves on after the backup: a recipe and a dish type go.
    banc.livre.executer(
        "DELETE FROM Cocktails WHERE Numero = 3; DELETE FROM Realisation WHERE NRealisation = 2;");
    // Reloads the list so that the loss shows: 3 of 4 recipes, or 2 of 3 dish types. Without this
    // check, a restore that did nothing to the window could still pass.
    f.AfficherListe(tris.toInt());
    QCOMPARE(Liste(f)->topLevelItemCount(), liste.size() - 1);

    banc.repondeur.reponsesFichier.push_back(sauvegarde);
    banc.outil(6);
    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(banc.repondeur.fichiers.front().titre,
             QStringLiteral("Restaurer une ancienne base de donnée"));
    QCOMPARE(banc.repondeur.fichiers.front().sorte, SorteFichier::Ouverture);
    QCOMPARE(banc.repondeur.fichiers.front().filtre,
             QStringLiteral("Tous les fichiers MDB (*.mdb)|*.mdb"));
    QCOMPARE(ContenuFichier(banc.chemin()), ContenuFichier(sauvegarde));
    QCOMPARE(textes(Liste(f)), liste);
    QCOMPARE(LTDroit(f)->text(), titre);
    if (tris == "0") {
        // Recipe 3 is the one deleted above. Being first in the restored list, it must be
        // displayed again and not merely listed.
        QCOMPARE(f.recetteAffichee(), std::optional<qint64>(3));
    } else {
        // The recipes of the first type, Dessert, are read again too. Here "Tarte fine" precedes
        // "abricots rôtis", unlike in the main list.
        QCOMPARE(textes(LFilms(f)), (QStringList{"Tarte fine", "abricots rôtis"}));
    }
    QVERIFY(!Outils(f, 6)->estEnfonce());
}

void TestFrmmainFichiers::restaurationSansEffet_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("annulée") << "annulee";
    QTest::newRow("le livre lui-même") << "livre";
    QTest::newRow("livre vide, liste vide") << "vide";
}

void TestFrmmainFichiers::restaurationSansEffet()
{
    QFETCH(QString, cas);
    Banc banc;
    Frmmain &f = banc.f();
    const QByteArray avant = ContenuFichier(banc.chemin());
    if (cas == "annulee") {
        banc.repondeur.reponsesFichier.push_back(std::nullopt);
    } else if (cas == "livre") {
        // The book chosen as its own source must come through byte for byte, with no message.
        banc.repondeur.reponsesFichier.push_back(banc.chemin());
    } else {
        // The empty base must outlive the click, because its file is the source of the restore.
        // With no entry left to select, the right-hand title has to be empty as well.
        BaseTemporaire vide;
        base::ParametresBase::definirCourants(banc.livre.parametres());
        banc.repondeur.reponsesFichier.push_back(vide.parametres().chemin);
        banc.outil(6);
        QVERIFY(banc.repondeur.messages.empty());
        QCOMPARE(Liste(f)->topLevelItemCount(), 0);
        QCOMPARE(LTDroit(f)->text(), QString());
        // Leaves before the common checks, which expect the book unchanged with its four recipes.
        return;
    }
    banc.outil(6);
    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(ContenuFichier(banc.chemin()), avant);
    QCOMPARE(Liste(f)->topLevelItemCount(), 4);
    QCOMPARE(LTDroit(f)->text(), QStringLiteral("abricots rôtis"));
}

void TestFrmmainFichiers::choixImage_data()
{
    QTest::addColumn<QString>("fichier"); // "" cancels
    QTest::addColumn<bool>("choisie");
    QTest::newRow("annulé") << "" << false;
    QTest::newRow("image") << "tarte.png" << true;
    // The file holds PNG data under a .jpg name, so this row passes only if the format is taken
    // from the content and not from the extension.
    QTest::newRow("image sous un autre nom") << "tarte.jpg" << true;
    QTest::newRow("pas une image") << "notes.bmp" << false;
}

void TestFrmmainFichiers::choixImage()
{
    QFETCH(QString, fichier);
    QFETCH(bool, choisie);
    Banc banc;
    Frmmain &f = banc.f();
    const QString chemin = fichier.isEmpty() ? QString() : banc.ailleurs.filePath(fichier);
    if (fichier == "notes.bmp") {
        QVERIFY(EcrireFichier(chemin, "pas une image"));
    } else if (!fichier.isEmpty()) {
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The explicit format overrides the one QImage would deduce from the file name.
        QVERIFY(image.save(chemin, "PNG"));
    }
    QLabel img;
    commun::Panneau cadre;
    cadre.resize(200, 200);
    // A marker value: finding it again after a cancelled or unreadable choice shows that the
    // label's tag was left alone.
    img.setProperty("tag", QStringLiteral("avant.png"));
    banc.repondeur.reponsesFichier.push_back(chemin.isEmpty() ? std::nullopt
                                                              : std::optional<QString>(chemin));
    QCOMPARE(f.ChoisirImage(img, cadre), choisie);
    QCOMPARE(banc.repondeur.fichiers.front().titre, QStringLiteral("Chercher une image"));
    QCOMPARE(banc.repondeur.fichiers.front().filtre,
             QStringLiteral(
                 "Tous les fichiers images (*.bmp,*.jpg,*.jpeg,*.gif)|*.bmp;*.jpg;*.jpeg;*.gif"));
    QCOMPARE(f.dialogueCommun().nomFichier(), choisie ? chemin : QString());
    QCOMPARE(img.property("tag").toString(), choisie ? chemin : QStringLiteral("avant.png"));
    // Cancelling is silent, while a file that can't be read as a picture gives exactly one
    // message.
    QCOMPARE(banc.repondeur.messages.size(), size_t(fichier == "notes.bmp" ? 1 : 0));
    if (!choisie)
        return;
    // Both labels keep the picture at its full 300 by 150; the fitting checked below concerns only
    // the size of the label.
    QCOMPARE(img.pixmap().size(), QSize(300, 150));
    QCOMPARE(ImageTemp(f)->pixmap().size(), QSize(300, 150));
    // Fitted with the picture's proportions, centred in the frame.
    QVERIFY2(qAbs(img.width() - 2 * img.height()) <= 1,
             qPrintable(QString("%1 x %2").arg(img.width()).arg(img.height())));
    // For a 2:1 picture in a 200 by 200 frame, width is the limiting side. Staying strictly below
    // 200 means a margin is left; a width of 180, for instance, would go with a height of 90.
    QVERIFY(img.width() < cadre.width());
    // A new widget counts as hidden until it is shown, so this proves that ChoisirImage showed the
    // label.
    QVERIFY(!img.isHidden());
}

MIJOTINE_TEST_MAIN(TestFrmmainFichiers)

#include "tst_frmmain_fichiers.moc"
