/*
 * Builds a frameless dialog of fixed size whose controls lie on one skin, placed from coordinates
 * in twips. The constructor creates the controls through construire, then restores the skin's mode
 * and the check box from the settings store; a click on the check box writes its state back there.
 * The image buttons open web pages whose addresses are read from the installation settings at the
 * click, so nothing here keeps a copy of them.
 */
#include "Splash.h"

#include "Frmmain.h"
#include "commun/BoutonImage.h"
#include "commun/CaseACocher.h"
#include "commun/Centrage.h"
#include "commun/Dialogues.h"
#include "commun/ImageRessource.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/TexteAffiche.h"
#include "commun/Twips.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

using namespace commun;

namespace principal {

namespace {

constexpr int Largeur = 9015;
constexpr int Hauteur = 6795;

// Object name of one element of an array of controls: "MesSofts" and 0 give "MesSofts_0".
QString nomIndexe(const char *nom, int i)
{
    return QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i);
}

// The places of MesSofts(0..5) inside the strip, in twips.
constexpr QRect PlacesMesSofts[6] = {{0, 960, 1695, 1095},   {0, 2040, 1695, 1095},
                                     {50, 3240, 1575, 1215}, {50, 4560, 1575, 1215},
                                     {50, 5880, 1575, 615},  {50, 6600, 1575, 615}};

// How the settings store's text reads as a truth value: the words for false, and a
// number equal to 0, read as false; everything else (the words for true, any other
// text) as true, as an absent setting does.
bool lireVerite(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.compare(QLatin1String("Faux"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool nombre = false;
    const double valeur = t.toDouble(&nombre);
    return !(nombre && valeur == 0);
}

} // namespace

// The parent must be a non-const pointer, hence the cast. Being a child of the main window, the
// dialog is destroyed with it at the latest.
Splash::Splash(const Frmmain &principale)
    : QDialog(const_cast<Frmmain *>(&principale), Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    // The size comes before construire, which gives the skin the dialog's current rect().
    setFixedSize(twips::taille(Largeur, Hauteur));
    centrerSurEcran(*this);
    construire();

    // Load.
    SSSplash1->appliquerModeStocke();
    setWindowIcon(principale.windowIcon());
    // The state is restored with setChecked, which does not emit clicked, so loading does not
    // write the setting back.
    SphashAuto->setChecked(lireVerite(Reglages::lire(
        Reglages::SectionSettings, Reglages::CleSplashAuto, QStringLiteral("Vrai"))));
}

// Runs once, before anything uses the control pointers, which are null until then. The Qt parents
// own the controls, so there is nothing to delete here.
void Splash::construire()
{
    SSSplash1 = new Peau(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setGeometry(rect());
    SSSplash1->setImage(ImageRessource(QStringLiteral(":/peaux/splash.png")));

    SphashAuto = new CaseACocher(SSSplash1);
    SphashAuto->setObjectName(QStringLiteral("SphashAuto"));
    SphashAuto->setGeometry(twips::rectangle(3270, 1090, 2655, 255));
    connect(SphashAuto, &QAbstractButton::clicked, this, [this] { clicSphashAuto(); });

    BanniereAuteur = new BoutonImage(SSSplash1);
    BanniereAuteur->setObjectName(QStringLiteral("BanniereAuteur"));
    BanniereAuteur->setGeometry(twips::rectangle(120, 4920, 6820, 1095));
    BanniereAuteur->setImageNormale(ImageRessource(QStringLiteral(":/splash/banniere.png")));
    BanniereAuteur->setToolTip(QStringLiteral("Visiter le site de l'auteur"));
    // Released in every case, also when the click found it released.
    connect(BanniereAuteur, &BoutonImage::clic, this, [this] {
        if (BanniereAuteur->estEnfonce())
            Dialogues::ouvrirPageWeb(Reglages::installation().adresseSiteAuteur);
        BanniereAuteur->setEnfonce(false);
    });

    SSScroll1 = new QScrollArea(SSSplash1);
    SSScroll1->setObjectName(QStringLiteral("SSScroll1"));
    SSScroll1->setGeometry(twips::rectangle(6960, 980, 1935, 4980));
    SSScroll1->setFrameShape(QFrame::NoFrame);
    SSScroll1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SSScroll1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SSScroll1->setStyleSheet(
        QStringLiteral("QScrollArea, #BandeMesSofts { background: transparent; }"));
    // Made without a parent because setWidget takes ownership. The scroll area does not resize its
    // widget by default, so the strip needs its own size: the last button ends at 6600 + 615 =
    // 7215 twips, and 360 of margin make 7575, more than the 4980 of the area.
    auto *bande = new QWidget;
    bande->setObjectName(QStringLiteral("BandeMesSofts"));
    bande->resize(SSScroll1->width() - SSScroll1->verticalScrollBar()->sizeHint().width(),
                  twips::versPixels(PlacesMesSofts[5].bottom() + 1 + 360));
    SSScroll1->setWidget(bande);
    for (int i = 0; i < 6; ++i) {
        auto *b = new BoutonImage(bande);
        b->setObjectName(nomIndexe("MesSofts", i));
        const QRect &p = PlacesMesSofts[i];
        b->setGeometry(twips::rectangle(p.x(), p.y(), p.width(), p.height()));
        b->setImageNormale(ImageRessource(QStringLiteral(":/splash/logiciel%1.png").arg(i)));
        b->connecterAction(this, [this, i] { clicMesSofts(i); });
        connect(b, &BoutonImage::entree, this, [this, i] { entreeMesSofts(i); });
        MesSofts[i] = b;
    }

    Quit = new BoutonImage(SSSplash1);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(twips::rectangle(8400, 480, 540, 465));
    Quit->setImageNormale(ImageRessource(QStringLiteral(":/boutons/fermer.png")));
    Quit->setImageSurvol(ImageRessource(QStringLiteral(":/boutons/fermer_survol.png")));
    Quit->setToolTip(QStringLiteral("Revenir au menu principal"));
    Quit->connecterAction(this, [this] { close(); });

    // In twips: an upright rule left of the strip, then one rule above and one below the content.
    constexpr QRect lignes[3] = {
        {6920, 960, 45, 5000}, {150, 930, 8700, 45}, {150, 5960, 8700, 45}};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QFrame(SSSplash1);
        l->setObjectName(nomIndexe("Ligne", i));
        l->setGeometry(
            twips::rectangle(lignes[i].x(), lignes[i].y(), lignes[i].width(), lignes[i].height()));
        l->setStyleSheet(QStringLiteral("background: black;"));
        Ligne[i] = l;
    }
}

// Writes the words lireVerite reads back: "Faux" is false there and "Vrai" true.
void Splash::clicSphashAuto()
{
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleSplashAuto,
                     SphashAuto->isChecked() ? QStringLiteral("Vrai") : QStringLiteral("Faux"));
}

// Buttons 0 to 4 open the link of the same index, button 5 the maker's own site. value(i) gives a
// default link when the settings hold fewer than five.
void Splash::clicMesSofts(int i)
{
    const base::ReglagesInstallation installation = Reglages::installation();
    Dialogues::ouvrirPageWeb(i < 5 ? installation.liensAutresLogiciels.value(i).adresse
                                   : installation.adresseSiteAuteur);
}

// The tip is set as the pointer enters, so it shows the description the settings hold at that
// moment.
void Splash::entreeMesSofts(int i)
{
    MesSofts[i]->setToolTip(
        i < 5
            ? infoBulleLitterale(Reglages::installation().liensAutresLogiciels.value(i).description)
            : QStringLiteral("Tous les autres logiciels ... "));
}

} // namespace principal
