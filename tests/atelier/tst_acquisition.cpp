/*
 * Drives the Acquisition window through its buttons and checks the pictures, files, messages and
 * button states that result. Each test builds its own Banc, which makes a temporary directory the
 * program folder, so files left by one test do not reach the next. Answers to dialogs are queued
 * in the Banc's responder before the click that asks for them, and the questions asked are read
 * back from it afterwards. The scanner configuration is set once, before the first test.
 */
#include "ConfigurationSane.h"
#include "DisqueTransparent.h"
#include "Metafichier.h"
#include "RepondeurTest.h"
#include "atelier/Acquisition.h"
#include "atelier/OperationsImage.h"
#include "base/DossierProgramme.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace atelier;
using namespace commun;

namespace {

// A test picture whose turned or mirrored copies differ from it: red follows x, green y and blue
// mixes both, so pixel (10, 20) is (10, 20, 130). Colours repeat after 256 pixels in either
// direction.
QImage distincte(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * 3 + y * 5) & 0xFF));
    return image;
}

// Comparing two QImage also compares their formats, so a picture from the window is brought to the
// format of distincte() first.
QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// A workshop in a program folder of its own, its questions answered by script.
struct Banc
{
    // Members are destroyed in reverse order: the window goes first, then the replacement of the
    // dialogs, then the responder it was built from, and the folder last.
    QTemporaryDir dossier;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Acquisition> atelier;

    // The program folder is defined before the window is built. The window is shown because
    // isVisible() is false for the children of a window that is not.
    Banc()
    {
        base::DefinirDossierProgramme(dossier.path());
        QDir(dossier.path()).mkdir(QStringLiteral("image"));
        atelier = std::make_unique<Acquisition>();
        atelier->show();
    }

    QString chemin(const QString &nom) const { return dossier.filePath(nom); }
    // The working file by which operations() tells a turn from a mirror or a flip.
    QString travail() const { return dossier.filePath(QStringLiteral("temp.bmp")); }

    // Buttons by index: 0 turns left, 1 turns right, 2 opens, 3 saves, 4 mirrors, 5 flips, 6
    // scans.
    BoutonImage *bouton(int i) const { return atelier->Btn_ScanS[size_t(i)]; }
    // A real click, which a disabled button ignores; tests that must get past that call
    // setEnfonce(true) instead.
    void cliquer(int i) const { QTest::mouseClick(bouton(i), Qt::LeftButton); }

    // Saves a picture under `nom` in the program folder and opens it through button 2.
    QString ouvrirImage(const QImage &image, const QString &nom)
    {
        // The suffix of `nom` chooses the format written. The tests pass .bmp or .png, which lose
        // nothing, so pixels can be compared exactly. An empty result means the picture could not
        // be saved, and callers check for it.
        const QString fichier = chemin(nom);
        if (!image.save(fichier))
            return {};
        ouvrir(fichier);
        return fichier;
    }

    // Opens a picture file through button 2.
    void ouvrir(const std::optional<QString> &fichier)
    {
        // Queued first, because the dialog asks for its answer during the click. An empty optional
        // stands for a cancel.
        repondeur.reponsesFichier.push_back(fichier);
        cliquer(2);
    }

    QList<bool> activations() const
    {
        QList<bool> etats;
        for (int i = 0; i < 7; ++i)
            etats.append(bouton(i)->isEnabled());
        return etats;
    }
};

// Enabled states in the order of activations(): without a picture, only open (2) and scan (6)
// respond.
const QList<bool> SansImage{false, false, true, false, false, false, true};
const QList<bool> AvecImage{true, true, true, true, true, true, true};

} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class TestAcquisition : public QObject
{
    Q_OBJECT

private slots:
    // Called once before the first test, since the library must find its configuration in the
    // environment before a session starts.
    void initTestCase() { utiliserScannerDeTest(); }
    void aLOuverture();
    void ouvrir();
    void ouvertureAnnuleeOuIllisible();
    void operations_data();
    void operations();
    void transparence_data();
    void transparence();
    void metafichier();
    void enregistrer();
    void enregistrementRefuse();
    void scanner();
    void scannerSourceAnnulee();
    void pendantUnTour();
    void quitter();
};

void TestAcquisition::aLOuverture()
{
    Banc banc;
    QCOMPARE(banc.atelier->size(), QSize(1024, 771));
    QCOMPARE(banc.activations(), SansImage);
    QVERIFY(banc.atelier->imageApercu().isNull());
    for (const char *nom :
         {"SSSplash1", "Cadre", "PhotoScan", "Pb", "PbCadre", "Btn_ScanS_0", "Btn_ScanS_6", "Quit"})
        QVERIFY2(banc.atelier->findChild<QWidget *>(QLatin1String(nom)), nom);
    // isHidden() tells whether the bar itself is hidden, whatever the state of its parents.
    QVERIFY(banc.atelier->Pb->isHidden());
    // Buttons 0 to 5 do nothing without a picture, even pressed from code.
    banc.bouton(0)->setEnfonce(true);
    banc.bouton(4)->setEnfonce(true);
    // A turn leaves temp.bmp behind, so its absence shows that button 0 started nothing.
    QVERIFY(!QFile::exists(banc.travail()));
    QVERIFY(!banc.bouton(0)->estEnfonce());
}

void TestAcquisition::ouvrir()
{
    Banc banc;
    const QImage image = distincte(60, 40);
    const QString premier = banc.ouvrirImage(image, QStringLiteral("tarte.bmp"));
    QVERIFY(!premier.isEmpty());
    QCOMPARE(banc.activations(), AvecImage);
    QCOMPARE(rgb(banc.atelier->imageApercu()), image);
    QCOMPARE(banc.atelier->tagApercu(), premier);
    QVERIFY(banc.atelier->PhotoScan->isVisible());
    QCOMPARE(banc.repondeur.fichiers.back().titre, QStringLiteral("Ouvrir un fichier image"));
    QCOMPARE(banc.repondeur.fichiers.back().filtre,
             QStringLiteral(
                 "Tous les fichiers images (*.bmp;*.jpg;*.wmf;*.ico)|*.bmp;*.jpg;*.wmf;*.ico"));
    // Before any file is opened, the dialog starts in the "image" folder that Banc created.
    QCOMPARE(banc.repondeur.fichiers.back().dossierInitial, banc.chemin(QStringLiteral("image")));

    // The preview keeps the picture's proportions inside its frame: 3 / 2 here.
    const QRect apercu = banc.atelier->PhotoScan->geometry();
    QVERIFY(banc.atelier->Cadre->geometry().contains(apercu));
    // For 60 x 40, twice the width equals three times the height. Rounding the height by one pixel
    // shifts the difference by 3, hence the tolerance.
    QVERIFY(qAbs(apercu.width() * 2 - apercu.height() * 3) <= 3);

    // The second dialog starts from the file opened first.
    const QString second = banc.ouvrirImage(distincte(5, 9), QStringLiteral("autre.png"));
    QVERIFY(!second.isEmpty());
    // The starting point is the full path of the earlier file, not just its folder.
    QCOMPARE(banc.repondeur.fichiers.back().dossierInitial, premier);
    QCOMPARE(banc.atelier->imageApercu().size(), QSize(5, 9));
}

void TestAcquisition::ouvertureAnnuleeOuIllisible()
{
    Banc banc;
    // Nothing opened yet: a cancel leaves the buttons as they are.
    banc.ouvrir({});
    QCOMPARE(banc.activations(), SansImage);

    const QImage image = distincte(7, 3);
    const QString chemin = banc.ouvrirImage(image, QStringLiteral("a.bmp"));
    QVERIFY(!chemin.isEmpty());
    // With a picture open, a cancel keeps both the picture and its path, and shows no message.
    banc.ouvrir(std::nullopt);
    QCOMPARE(rgb(banc.atelier->imageApercu()), image);
    QCOMPARE(banc.atelier->tagApercu(), chemin);
    QVERIFY(banc.repondeur.messages.empty());

    const QString illisible = banc.chemin(QStringLiteral("illisible.jpg"));
    QFile f(illisible);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ceci n'est pas une image");
    // Closing flushes the text to disk before the window tries to read it.
    f.close();
    banc.ouvrir(illisible);
    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    QCOMPARE(banc.repondeur.messages.back().icone, Icone::Exclamation);
    QVERIFY(banc.repondeur.messages.back().texte.contains(QStringLiteral("illisible.jpg")));
    // A failed opening replaces nothing: picture, path and button states are those of the last
    // good file.
    QCOMPARE(rgb(banc.atelier->imageApercu()), image);
    QCOMPARE(banc.atelier->tagApercu(), chemin);
    QCOMPARE(banc.activations(), AvecImage);
}

void TestAcquisition::operations_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<bool>("travailReste");
    QTest::newRow("pivoter à gauche") << 0 << true;
    QTest::newRow("pivoter à droite") << 1 << true;
    QTest::newRow("miroir") << 4 << false;
    QTest::newRow("retourner") << 5 << false;
}

// Each command changes the picture as its operation does; a turn leaves temp.bmp, a
// mirror or a flip does not.
void TestAcquisition::operations()
{
    QFETCH(int, bouton);
    QFETCH(bool, travailReste);
    Banc banc;
    // The sides differ, so a turn must also swap them: 157 x 96 becomes 96 x 157.
    const QImage image = distincte(157, 96);
    const QString chemin = banc.ouvrirImage(image, QStringLiteral("photo.bmp"));
    QVERIFY(!chemin.isEmpty());

    banc.cliquer(bouton);
    // The expected picture comes from the operations themselves: this checks that each button is
    // wired to the right one, not the pixel work inside it.
    const QImage attendue = bouton == 0   ? atelier::pivoterGauche(image)
                            : bouton == 1 ? atelier::pivoterDroite(image)
                            : bouton == 4 ? atelier::miroirHorizontal(image)
                                          : atelier::miroirVertical(image);
    QCOMPARE(rgb(banc.atelier->imageApercu()), attendue);
    QCOMPARE(rgb(banc.atelier->photoScan1()), attendue);
    QCOMPARE(QFile::exists(banc.travail()), travailReste);
    QVERIFY(banc.atelier->Pb->isHidden());
    QVERIFY(banc.atelier->PbCadre->isHidden());
    QCOMPARE(banc.activations(), AvecImage);
    QVERIFY(!banc.bouton(bouton)->estEnfonce());

    // The same command again (twice more for a turn) gives the picture back.
    banc.cliquer(bouton);
    // Two more clicks bring a turn to four quarters, a full circle; a mirror or a flip is already
    // undone by the second click.
    if (bouton <= 1) {
        banc.cliquer(bouton);
        banc.cliquer(bouton);
    }
    QCOMPARE(rgb(banc.atelier->imageApercu()), image);
}

void TestAcquisition::transparence_data()
{
    QTest::addColumn<int>("bouton"); // -1: saved as opened
    QTest::newRow("pivoter à gauche") << 0;
    QTest::newRow("pivoter à droite") << 1;
    QTest::newRow("miroir") << 4;
    QTest::newRow("retourner") << 5;
    QTest::newRow("enregistrer seulement") << -1;
}

// A picture with transparency turned black after a turn, mirror or flip: its ground
// showed and saved black, its half-transparent disc solid. It shows and saves on the
// window's colour, white.
void TestAcquisition::transparence()
{
    QFETCH(int, bouton);
    Banc banc;
    // In 40 x 30 the disc has radius 30 / 2 - 2 = 13 around (20, 15), so the corners are bare
    // ground.
    QVERIFY(!banc.ouvrirImage(DisqueTransparent(40, 30), QStringLiteral("disque.png")).isEmpty());
    QCOMPARE(banc.atelier->imageApercu().pixel(0, 0), qRgb(255, 255, 255));
    // Alpha 128 over white leaves 255 - 128 = 127 in green and blue.
    QVERIFY(RougeSurBlanc(banc.atelier->imageApercu().pixel(20, 15)));
    if (bouton >= 0)
        banc.cliquer(bouton);

    const QImage &image = banc.atelier->imageApercu();
    // Taken from the current size, since a turn makes the picture 30 x 40 with its centre at (15,
    // 20), and taken before the save, which empties the preview while the centre is still needed
    // for the file.
    const QPoint centre(image.width() / 2, image.height() / 2);
    for (const QImage &vue : {image, banc.atelier->photoScan1()}) {
        for (const QPoint &coin : {QPoint(1, 1), QPoint(vue.width() - 1, vue.height() - 1)})
            QCOMPARE(vue.pixel(coin), qRgb(255, 255, 255));
        QVERIFY(RougeSurBlanc(vue.pixel(centre)));
    }
    // The preview, as drawn on screen, is white around the disc too.
    const QImage ecran = banc.atelier->PhotoScan->grab().toImage();
    QCOMPARE(ecran.pixel(2, 2), qRgb(255, 255, 255));

    const QString bmp = banc.chemin(QStringLiteral("disque.bmp"));
    banc.repondeur.reponsesFichier.push_back(bmp);
    banc.cliquer(3);
    const QImage enregistree(bmp);
    QCOMPARE(enregistree.pixel(1, 1), qRgb(255, 255, 255));
    QVERIFY(RougeSurBlanc(enregistree.pixel(centre)));
}

// A metafile opens as its drawing; one the converter cannot read is told as any
// unreadable file.
void TestAcquisition::metafichier()
{
    Banc banc;
    const QString dessin = banc.chemin(QStringLiteral("dessin.wmf"));
    // Before ::, `metafichier` names the namespace although this method has the same name, because
    // that lookup ignores functions.
    QVERIFY(metafichier::Ecrire(dessin, metafichier::RectangleRouge()));
    banc.ouvrir(dessin);
    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(banc.activations(), AvecImage);
    const QImage &image = banc.atelier->imageApercu();
    QCOMPARE(image.size(), QSize(metafichier::Largeur, metafichier::Hauteur));
    const QRect r = metafichier::Rectangle;
    QCOMPARE(image.pixel(r.center()), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(r.left() - 3, r.center().y()), qRgb(255, 255, 255));

    // Turned left, the rectangle's left edge goes to the bottom.
    banc.cliquer(0);
    // A copy, so that it can still be compared after the failed opening below.
    const QImage tournee = banc.atelier->imageApercu();
    QCOMPARE(tournee.size(), QSize(metafichier::Hauteur, metafichier::Largeur));
    // A left turn sends (x, y) to (y, width - 1 - x), so column 0 becomes the bottom row. The
    // point 2 pixels inside the left edge must still be red, and the one 3 pixels outside it
    // white.
    QCOMPARE(tournee.pixel(r.center().y(), metafichier::Largeur - 1 - (r.left() + 2)),
             qRgb(255, 0, 0));
    QCOMPARE(tournee.pixel(r.center().y(), metafichier::Largeur - 1 - (r.left() - 3)),
             qRgb(255, 255, 255));

    const QString casse = banc.chemin(QStringLiteral("casse.wmf"));
    QVERIFY(metafichier::Ecrire(casse, metafichier::Tronque(60)));
    banc.ouvrir(casse);
    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    QCOMPARE(banc.repondeur.messages.back().icone, Icone::Exclamation);
    QVERIFY(banc.repondeur.messages.back().texte.contains(QStringLiteral("casse.wmf")));
    // Both pictures come from imageApercu(), so no change of format is needed before comparing.
    QCOMPARE(banc.atelier->imageApercu(), tournee);
    QCOMPARE(banc.activations(), AvecImage);
}

void TestAcquisition::enregistrer()
{
    Banc banc;
    const QImage image = distincte(33, 21);
    const QString jpeg = banc.chemin(QStringLiteral("tarte.JPG"));
    QVERIFY(image.save(jpeg, "PNG")); // read by its content whatever its name
    banc.ouvrir(jpeg);
    banc.cliquer(1);
    const QImage tournee = rgb(banc.atelier->imageApercu());

    const QString bmp = banc.chemin(QStringLiteral("tarte.bmp"));
    banc.repondeur.reponsesFichier.push_back(bmp);
    banc.cliquer(3);
    const QuestionFichier &question = banc.repondeur.fichiers.back();
    QCOMPARE(question.sorte, SorteFichier::Enregistrement);
    // The name proposed is that of the opened file with its suffix replaced: tarte.JPG gives
    // tarte.bmp in the same folder.
    QCOMPARE(question.nomFichier, bmp);
    QCOMPARE(question.filtre, QStringLiteral("Format Bitmap (*.bmp)|*.bmp"));
    QVERIFY(banc.repondeur.messages.empty()); // a new file: no question
    QFile fichier(bmp);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // A bitmap file starts with these two bytes, so the content is checked and not just the name.
    QCOMPARE(fichier.read(2), QByteArray("BM"));
    fichier.close();
    QCOMPARE(rgb(QImage(bmp)), tournee);
    // Saved: the preview empties and only open and scan respond.
    QVERIFY(banc.atelier->imageApercu().isNull());
    QVERIFY(!banc.atelier->PhotoScan->isVisible());
    QCOMPARE(banc.activations(), SansImage);
    // Saving empties only the preview: photoScan1 keeps the turned picture, and the tag still
    // names the file it was opened from.
    QCOMPARE(rgb(banc.atelier->photoScan1()), tournee);
    QCOMPARE(banc.atelier->tagApercu(), jpeg);

    // Saving over an existing file asks first; No leaves the file as it was.
    const QString autre = banc.chemin(QStringLiteral("autre.bmp"));
    // The save left no picture and disabled button 3, so one has to be opened again first.
    banc.ouvrir(bmp);
    QVERIFY(distincte(2, 2).save(autre));
    // The bytes are kept because a rewritten file could still hold a picture of 2 x 2.
    const QByteArray avant = [&] {
        QFile f(autre);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    banc.repondeur.reponsesFichier.push_back(autre);
    banc.repondeur.reponsesMessage.push_back(Reponse::Non);
    banc.cliquer(3);
    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    QCOMPARE(banc.repondeur.messages.back().icone, Icone::Question);
    QCOMPARE(banc.repondeur.messages.back().boutons, Boutons::OuiNon);
    QVERIFY(banc.repondeur.messages.back().texte.contains(QStringLiteral("autre.bmp")));
    QCOMPARE(QImage(autre).size(), QSize(2, 2));
    QCOMPARE(banc.activations(), AvecImage);
    QFile f(autre);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
    f.close();

    // The same name with Yes: the 2 x 2 picture is replaced by the turned one.
    banc.repondeur.reponsesFichier.push_back(autre);
    banc.repondeur.reponsesMessage.push_back(Reponse::Oui);
    banc.cliquer(3);
    QCOMPARE(rgb(QImage(autre)), tournee);
    QCOMPARE(banc.activations(), SansImage);
}

// A name typed as ".jpeg" is saved as ".bmp"; a file that cannot be written is
// reported and the picture stays.
void TestAcquisition::enregistrementRefuse()
{
    Banc banc;
    const QString chemin = banc.ouvrirImage(distincte(4, 4), QStringLiteral("a.bmp"));
    QVERIFY(!chemin.isEmpty());

    // The folder "absent" does not exist, so the file cannot be created.
    banc.repondeur.reponsesFichier.push_back(banc.chemin(QStringLiteral("absent/b.bmp")));
    banc.cliquer(3);
    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    QCOMPARE(banc.repondeur.messages.back().icone, Icone::Exclamation);
    QVERIFY(!banc.atelier->imageApercu().isNull());
    QCOMPARE(banc.activations(), AvecImage);

    // A cancelled save keeps the picture and leaves the buttons enabled.
    banc.repondeur.reponsesFichier.push_back(std::nullopt);
    banc.cliquer(3);
    QVERIFY(!banc.atelier->imageApercu().isNull());
    QCOMPARE(banc.activations(), AvecImage);

    banc.repondeur.reponsesFichier.push_back(banc.chemin(QStringLiteral("c.JPEG")));
    banc.cliquer(3);
    QVERIFY(QFile::exists(banc.chemin(QStringLiteral("c.bmp"))));
    QVERIFY(!QFile::exists(banc.chemin(QStringLiteral("c.JPEG"))));
}

void TestAcquisition::scanner()
{
    Banc banc;
    QList<atelier::Peripherique> proposes;
    // choixSource() returns a reference to a shared function, so the old one is kept and put back.
    // That happens before the first check, because a failing QCOMPARE leaves the test at once and
    // would skip it.
    const auto ancien = Acquisition::choixSource();
    Acquisition::choixSource() = [&](QWidget *, const QList<atelier::Peripherique> &liste) {
        proposes = liste;
        return std::optional<QString>(QStringLiteral("test:1"));
    };
    // Put there beforehand to show below that a scan leaves the user's clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("le presse-papiers de l'utilisateur"));
    banc.cliquer(6);
    Acquisition::choixSource() = ancien;

    // The count is checked before proposes[1] is read, which a shorter list would not have.
    QCOMPARE(proposes.size(), 2);
    QCOMPARE(proposes[1].nom, QStringLiteral("test:1"));
    QVERIFY(banc.repondeur.messages.empty());
    QCOMPARE(banc.atelier->imageApercu().size(), QSize(157, 196));
    QCOMPARE(banc.atelier->photoScan1().size(), QSize(157, 196));
    QCOMPARE(banc.activations(), AvecImage);
    // A scanned picture comes from no file, so it has no path.
    QVERIFY(banc.atelier->tagApercu().isEmpty());
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("le presse-papiers de l'utilisateur"));
    // Taller than the frame: the preview takes the frame's whole height.
    QCOMPARE(banc.atelier->PhotoScan->height(), banc.atelier->Cadre->height());

    // The scanned picture turns like any other.
    const QImage numerisee = rgb(banc.atelier->imageApercu());
    banc.cliquer(0);
    QCOMPARE(rgb(banc.atelier->imageApercu()), atelier::pivoterGauche(numerisee));
}

// Choosing no source is reported like a scanner failure, with a critical message, unlike the
// silent cancel of a file dialog.
void TestAcquisition::scannerSourceAnnulee()
{
    Banc banc;
    const auto ancien = Acquisition::choixSource();
    Acquisition::choixSource() = [](QWidget *, const QList<atelier::Peripherique> &) {
        return std::optional<QString>();
    };
    banc.cliquer(6);
    Acquisition::choixSource() = ancien;
    QCOMPARE(banc.repondeur.messages.size(), size_t(1));
    QCOMPARE(banc.repondeur.messages.back().icone, Icone::Critique);
    QCOMPARE(
        banc.repondeur.messages.back().texte,
        QStringLiteral("                       Une erreur est survenue ...\r\r"
                       "Veuillez vérifier votre Scanner et recommencer l'opération plus tard !"));
    QCOMPARE(banc.activations(), SansImage);
}

// While a turn lets waiting events run, the other commands and Quit do nothing.
void TestAcquisition::pendantUnTour()
{
    Banc banc;
    const QImage image = distincte(400, 300);
    const QString chemin = banc.ouvrirImage(image, QStringLiteral("grande.bmp"));
    QVERIFY(!chemin.isEmpty());
    bool vuOccupe = false;
    bool barreVisible = false;
    // A timer of 0 ms fires as soon as events are processed, here in the middle of the turn
    // started by the click below.
    QTimer::singleShot(0, banc.atelier.get(), [&] {
        vuOccupe = banc.atelier->estOccupe();
        barreVisible = banc.atelier->Pb->isVisible() && banc.atelier->PbCadre->isVisible();
        banc.bouton(4)->setEnfonce(true);
        banc.bouton(1)->setEnfonce(true);
        banc.atelier->Quit->setEnfonce(true);
    });
    banc.cliquer(0);
    // Proves that the timer ran during the turn; otherwise the checks on the ignored commands
    // would pass without testing anything.
    QVERIFY(vuOccupe);
    QVERIFY(barreVisible);
    QVERIFY(banc.atelier->isVisible());
    QVERIFY(!banc.atelier->Quit->estEnfonce());
    QVERIFY(!banc.bouton(4)->estEnfonce());
    // The result is exactly one left turn, so neither the mirror nor the right turn was carried
    // out, even afterwards.
    QCOMPARE(rgb(banc.atelier->imageApercu()), atelier::pivoterGauche(image));
}

// Quit hides the window and emits `fermee` during the press itself: the flag is checked without
// running an event loop. The button ends released.
void TestAcquisition::quitter()
{
    Banc banc;
    bool fermee = false;
    connect(banc.atelier.get(), &Acquisition::fermee, this, [&] { fermee = true; });
    banc.atelier->Quit->setEnfonce(true);
    QVERIFY(fermee);
    QVERIFY(!banc.atelier->isVisible());
    QVERIFY(!banc.atelier->Quit->estEnfonce());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAcquisition)
#include "tst_acquisition.moc"
