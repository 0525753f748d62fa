/*
 * Runs the window where a picture is opened or scanned, turned, mirrored and saved as a bitmap.
 * The command buttons lead to clicBtnScanS, which calls the matching operation and updates which
 * buttons are enabled. m_apercu is the current picture, and null means there is none; an operation
 * copies it to PhotoScan1, computes PhotoScan2, passes the result through a working file and makes
 * it current again. Turns let events run to move the progress bar, so m_occupe blocks clicks and
 * closing meanwhile. Positions are kept in twips and become pixels only when widgets are placed.
 */
#include "Acquisition.h"

#include "Apercu.h"
#include "ChoixSourceSane.h"
#include "FichiersImage.h"
#include "OperationsImage.h"
#include "base/DossierProgramme.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/CurseurSablier.h"
#include "commun/Dialogues.h"
#include "commun/ImageRessource.h"
#include "commun/LectureImage.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace commun;

// Resources are registered from the global namespace, where Q_INIT_RESOURCE must stand.
static void initialiserRessources()
{
    // When resources are linked from a static library, the linker may drop them unless they are
    // named like this. Repeating the call for another window does no harm.
    Q_INIT_RESOURCE(atelier);
    Q_INIT_RESOURCE(ressources);
}

namespace atelier {

namespace {

// The seven commands, by button index.
enum class Commande {
    // These values index Btn_ScanS and PlacesBoutons and number the button images, so they must
    // change together. Scanner comes last so that activerCommandes can stop before it.
    PivoterGauche = 0,
    PivoterDroite = 1,
    Ouvrir = 2,
    Enregistrer = 3,
    MiroirHorizontal = 4,
    MiroirVertical = 5,
    Scanner = 6,
};

// Places of the seven buttons, twips.
constexpr int PlacesBoutons[7][4] = {
    {240, 2760, 1515, 1965},   {240, 6000, 1515, 2085},   {240, 1680, 1395, 900},
    {13080, 9000, 1635, 1140}, {13080, 6120, 1635, 1965}, {13200, 2880, 1515, 1965},
    {6480, 1440, 1995, 795},
};

// In twips, although QRect suggests pixels: the fitting functions compare it with sizes from
// enTwips.
const QRect PlaceCadre(2040, 2520, 10635, 7515);
const QRect PlaceBarre(1920, 10120, 10900, 75);

// Buttons 0 to 5: every command but the scan.
constexpr int NombreCommandesImage = 6;

const QString MessageScanner =
    QStringLiteral("                       Une erreur est survenue ...\r\r"
                   "Veuillez vérifier votre Scanner et recommencer l'opération plus tard !");

// Marks the window busy for a turn: the buttons and Quit then do nothing.
class Occupation
{
public:
    // The destructor clears the flag on each way out, early returns included. It is a plain flag,
    // not a count: a nested Occupation would free the window too soon, which cannot happen through
    // the buttons since clicBtnScanS returns while busy.
    explicit Occupation(bool &occupe) : m_occupe(occupe) { m_occupe = true; }
    ~Occupation() { m_occupe = false; }
    // Destroying a copy would clear the flag while the original is still at work.
    Occupation(const Occupation &) = delete;
    Occupation &operator=(const Occupation &) = delete;

private:
    bool &m_occupe;
};

QSize enTwips(const QImage &image)
{
    return {twips::depuisPixels(image.width()), twips::depuisPixels(image.height())};
}

} // namespace

// Returns a reference to the one chooser shared by the windows, so assigning to it replaces the
// dialog that ScannerImage calls. ChoisirSourceSane is the default.
Acquisition::ChoixSource &Acquisition::choixSource()
{
    static ChoixSource choix = ChoisirSourceSane;
    return choix;
}

// The window is top-level and has no parent: principale lends only its icon, may be null, and does
// not delete this window.
Acquisition::Acquisition(QWidget *principale) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Acquisition"));
    if (principale)
        setWindowIcon(principale->windowIcon());
    construire();
}

Acquisition::~Acquisition() = default;

void Acquisition::construire()
{
    // Has to come before the images below are loaded from the resources.
    initialiserRessources();
    const QSize taille = twips::taille(15360, 11565);
    setFixedSize(taille);

    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(rect());
    SSSplash1->setImage(ImageRessource(QStringLiteral(":/atelier/peau.png")));
    const int mode = Reglages::modeAffichage();
    SSSplash1->setModeAffichage(mode);

    Cadre = new QLabel(SSSplash1);
    Cadre->setObjectName(QStringLiteral("Cadre"));
    Cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    Cadre->setGeometry(
        twips::rectangle(PlaceCadre.x(), PlaceCadre.y(), PlaceCadre.width(), PlaceCadre.height()));

    PhotoScan = new QLabel(SSSplash1);
    PhotoScan->setObjectName(QStringLiteral("PhotoScan"));
    PhotoScan->setScaledContents(true);
    PhotoScan->hide();

    PbCadre = new QLabel(SSSplash1);
    PbCadre->setObjectName(QStringLiteral("PbCadre"));
    PbCadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    PbCadre->setGeometry(
        twips::rectangle(PlaceBarre.x(), PlaceBarre.y(), PlaceBarre.width(), PlaceBarre.height()));
    PbCadre->hide();
    Pb = new QLabel(SSSplash1);
    Pb->setObjectName(QStringLiteral("Pb"));
    Pb->setFrameStyle(QFrame::Box | QFrame::Plain);
    Pb->setAutoFillBackground(true);
    QPalette palette = Pb->palette();
    palette.setColor(QPalette::Window, couleurBgr(0xC0FFFF));
    Pb->setPalette(palette);
    // Starts at width 0 over its frame; avancerProgression widens it up to the frame's width.
    Pb->setGeometry(PbCadre->x(), PbCadre->y(), 0, PbCadre->height());
    Pb->hide();

    for (int i = 0; i < int(Btn_ScanS.size()); ++i) {
        auto *b = new BoutonImage(SSSplash1);
        b->setObjectName(QStringLiteral("Btn_ScanS_%1").arg(i));
        const auto &p = PlacesBoutons[i];
        b->setGeometry(twips::rectangle(p[0], p[1], p[2], p[3]));
        b->setImageNormale(ImageRessource(QStringLiteral(":/atelier/bouton%1.png").arg(i)));
        // The index is captured by value, as the loop variable is gone by the time of a click.
        b->connecterAction(this, [this, i] { clicBtnScanS(i); });
        connect(b, &BoutonImage::entree, this, [b] { b->setCouleurTexte(couleurBgr(0xFF)); });
        connect(b, &BoutonImage::sortie, this, [b] { b->setCouleurTexte(couleurBgr(0x800000)); });
        Btn_ScanS[i] = b;
    }
    // No picture yet: only open and scan are left enabled. The buttons must exist before this
    // call.
    activerCommandes(false);

    Quit = new BoutonImage(SSSplash1);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(twips::rectangle(14640, 840, 540, 465));
    Quit->setImageNormale(ImageRessource(QStringLiteral(":/boutons/quitter.png")));
    Quit->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/quitter_survol.png")));
    Quit->setToolTip(QStringLiteral("Revenir au menu principal"));
    Quit->connecterAction(this, [this] {
        // A click can arrive from the events run during a turn; closing then would let the
        // receiver of fermee act while pivoter is still on the stack.
        if (m_occupe)
            return;
        Quit->afficherImageNormale();
        close();
        emit fermee();
    });
}

void Acquisition::activerCommandes(bool actives)
{
    // Open and scan stay enabled; the others need a picture.
    for (int i = 0; i < NombreCommandesImage; ++i)
        if (i != int(Commande::Ouvrir))
            Btn_ScanS[i]->setEnabled(actives);
}

void Acquisition::clicBtnScanS(int index)
{
    // While a turn lets events run, another click only releases its button.
    if (m_occupe)
        return;
    // The picture is tested here as well as through the disabled buttons, so a command does
    // nothing when m_apercu is null.
    const bool image = !m_apercu.isNull();
    switch (Commande(index)) {
    case Commande::PivoterGauche:
        if (image)
            PivoterGauche();
        break;
    case Commande::PivoterDroite:
        if (image)
            PivoterDroite();
        break;
    case Commande::Ouvrir:
        // A cancelled or failed opening leaves the buttons as they were, since an earlier picture
        // may still be there.
        if (OuvrirImage())
            activerCommandes(true);
        break;
    case Commande::Enregistrer:
        // Saving empties m_apercu, so the commands that need a picture go off until the next
        // opening or scan.
        if (image && EnregistrerImage())
            activerCommandes(false);
        break;
    case Commande::MiroirHorizontal:
        if (image)
            MiroirHorizontal();
        break;
    case Commande::MiroirVertical:
        if (image)
            MiroirVertical();
        break;
    case Commande::Scanner:
        if (ScannerImage())
            activerCommandes(true);
        break;
    }
    Btn_ScanS[index]->setCouleurTexte(Qt::black);
}

void Acquisition::PivoterGauche()
{
    pivoter(true);
}

void Acquisition::PivoterDroite()
{
    pivoter(false);
}

void Acquisition::MiroirHorizontal()
{
    miroir(true);
}

void Acquisition::MiroirVertical()
{
    miroir(false);
}

// With a frame 200 pixels wide, step 30 of 120 gives 200 * 30 / 120 = 50 pixels. The product is
// taken in 64 bits so that it cannot overflow, and a total of 0 counts as 1. Running events here
// keeps the window alive but lets clicks in, hence the Occupation in pivoter.
void Acquisition::avancerProgression(int fait, int total)
{
    Pb->resize(int(qint64(PbCadre->width()) * fait / std::max(total, 1)), Pb->height());
    Pb->repaint();
    QCoreApplication::processEvents();
}

// Turns m_apercu a quarter to either side. The current picture is replaced only once the result
// exists, so a failed turn costs nothing.
void Acquisition::pivoter(bool gauche)
{
    CurseurSablier sablier;
    // Must be held before the first progress call, which runs events.
    Occupation occupation(m_occupe);
    PhotoScan1 = m_apercu;
    Pb->resize(0, Pb->height());
    PbCadre->show();
    Pb->show();
    const auto progression = [this](int fait, int total) { avancerProgression(fait, total); };
    PhotoScan2 = gauche ? atelier::pivoterGauche(PhotoScan1, progression)
                        : atelier::pivoterDroite(PhotoScan1, progression);
    PbCadre->hide();
    Pb->hide();
    Pb->resize(0, Pb->height());
    if (PhotoScan2.isNull())
        return; // no memory for the result: the picture stays as it was
    PhotoScan->hide();
    // temp.bmp stays after a turn; the program deletes it when it quits.
    PhotoScan1 = atelier::passerParFichier(PhotoScan2, atelier::fichierTravail());
    m_apercu = PhotoScan1;
    AjusterApercu();
}

// Works like pivoter but without progress or Occupation: no progress function is passed, so this
// code runs no events midway.
void Acquisition::miroir(bool horizontal)
{
    CurseurSablier sablier;
    PhotoScan1 = m_apercu;
    PhotoScan2 =
        horizontal ? atelier::miroirHorizontal(PhotoScan1) : atelier::miroirVertical(PhotoScan1);
    if (PhotoScan2.isNull())
        return;
    PhotoScan->hide();
    const QString travail = atelier::fichierTravail();
    PhotoScan1 = atelier::passerParFichier(PhotoScan2, travail);
    m_apercu = PhotoScan1;
    AjusterApercu();
    // Removed only once the picture has come back through the file and been shown; a turn leaves
    // the file in place.
    QFile::remove(travail);
}

void Acquisition::AjusterApercu()
{
    afficherApercu(PhotoScan1, atelier::ajusterApercu(PlaceCadre, enTwips(PhotoScan1)));
}

// The place is in twips. A null picture or an empty place clears the preview, which is how
// EnregistrerImage empties it. Only the display is touched, never m_apercu.
void Acquisition::afficherApercu(const QImage &image, const QRect &place)
{
    if (image.isNull() || place.isEmpty()) {
        PhotoScan->clear();
        PhotoScan->hide();
        return;
    }
    const QRect pixels = twips::rectangle(place.x(), place.y(), place.width(), place.height());
    PhotoScan->setGeometry(pixels);
    // Scaled once here rather than at every paint: pictures may be large.
    PhotoScan->setPixmap(QPixmap::fromImage(
        image.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    PhotoScan->show();
}

// m_tag holds the path of the last picture opened and is blank until then; a scan does not change
// it.
QString Acquisition::dossierInitial() const
{
    return base::Rogner(m_tag).isEmpty() ? base::DossierProgramme() + QStringLiteral("/image")
                                         : m_tag;
}

bool Acquisition::OuvrirImage()
{
    CommonDialog1.setNomFichier(QString());
    CommonDialog1.setDossierInitial(dossierInitial());
    CommonDialog1.setFiltre(QStringLiteral(
        "Tous les fichiers images (*.bmp;*.jpg;*.wmf;*.ico)|*.bmp;*.jpg;*.wmf;*.ico"));
    CommonDialog1.setTitre(QStringLiteral("Ouvrir un fichier image"));
    if (!CommonDialog1.afficherOuverture(this) || CommonDialog1.nomFichier().isEmpty())
        return false;
    const QString chemin = CommonDialog1.nomFichier();
    QImage image;
    {
        // The inner block ends the wait cursor before the message below can ask for a click.
        CurseurSablier sablier;
        // Shown as it is saved: transparent parts on the window's colour.
        image = atelier::surFondFenetre(LireImage(chemin));
    }
    // Nothing has been assigned yet, so an unreadable file leaves the former picture and m_tag
    // untouched.
    if (image.isNull()) {
        Dialogues::message(QStringLiteral("Le fichier « %1 » ne peut pas être lu comme une image.")
                               .arg(QFileInfo(chemin).fileName()),
                           Icone::Exclamation, Boutons::Ok, this);
        return false;
    }
    CurseurSablier sablier;
    m_tag = chemin;
    PhotoScan->hide();
    PhotoScan1 = image;
    PhotoScan2 = image;
    m_apercu = image;
    AjusterApercu();
    return true;
}

bool Acquisition::EnregistrerImage()
{
    CommonDialog1.setDossierInitial(dossierInitial());
    CommonDialog1.setNomFichier(atelier::nomBitmap(CommonDialog1.nomFichier()));
    CommonDialog1.setFiltre(QStringLiteral("Format Bitmap (*.bmp)|*.bmp"));
    CommonDialog1.setTitre(QString());
    if (!CommonDialog1.afficherEnregistrement(this) || CommonDialog1.nomFichier().isEmpty())
        return false;
    // The name is put through nomBitmap again because the user may have typed another. This must
    // precede the existence test, which has to look at the name really written.
    const QString chemin = atelier::nomBitmap(CommonDialog1.nomFichier());
    CommonDialog1.setNomFichier(chemin);
    if (QFileInfo::exists(chemin) &&
        Dialogues::message(
            QStringLiteral("Le fichier « %1 » existe déjà.\rVoulez-vous le remplacer ?")
                .arg(QFileInfo(chemin).fileName()),
            Icone::Question, Boutons::OuiNon, this) != Reponse::Oui)
        return false;
    // The outcome is carried out of the block so that the wait cursor is gone before a failure is
    // announced.
    bool ecrit = false;
    {
        CurseurSablier sablier;
        PhotoScan2 = m_apercu;
        ecrit = atelier::enregistrerBitmap(PhotoScan2, chemin);
    }
    if (!ecrit) {
        Dialogues::message(
            QStringLiteral("L'image n'a pas pu être enregistrée dans « %1 ».").arg(chemin),
            Icone::Exclamation, Boutons::Ok, this);
        return false;
    }
    // Saved: the preview empties; the picture stays in PhotoScan1.
    m_apercu = QImage();
    afficherApercu(QImage(), {});
    return true;
}

bool Acquisition::ScannerImage()
{
    // Declared outside the block below, so the session outlives the device opened from it.
    atelier::SessionSane session;
    const QList<atelier::Peripherique> sources = session.peripheriques();
    // Without any device the chooser is not shown. No device and no choice both give an empty
    // value and end in the same message.
    const std::optional<QString> choisie =
        sources.isEmpty() ? std::nullopt : choixSource()(this, sources);
    if (!choisie) {
        Dialogues::message(MessageScanner, Icone::Critique, Boutons::Ok, this);
        return false;
    }
    QImage image;
    {
        CurseurSablier sablier;
        auto appareil = session.ouvrir(*choisie);
        // PhotoScan1 and m_apercu are set only after a successful scan, so returning here or below
        // keeps the former picture.
        if (!appareil)
            return false;
        auto numerisee = appareil.valeur()->numeriser();
        if (!numerisee)
            return false;
        image = std::move(numerisee).valeur();
    }
    PhotoScan1 = image;
    PhotoScan->hide();
    m_apercu = image;
    // A fresh scan is placed by its own rule, ajusterNumerisation; a later turn or mirror goes
    // through AjusterApercu and may place it differently.
    afficherApercu(m_apercu, atelier::ajusterNumerisation(PlaceCadre, enTwips(image)));
    return true;
}

} // namespace atelier
