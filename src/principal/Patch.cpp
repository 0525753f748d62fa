/*
 * Builds the display-mode dialog in code and hands the chosen mode on. The constructor lays out
 * the controls, then ticks the option of the current setting and fetches Quit's images from the
 * main window. OK saves the mode and applies it through the main window; Quit only closes, so a
 * mode already applied stays in force.
 */
#include "Patch.h"

#include "Frmmain.h"
#include "commun/BoutonImage.h"
#include "commun/BoutonOption.h"
#include "commun/Centrage.h"
#include "commun/Couleurs.h"
#include "commun/ImageRessource.h"
#include "commun/Panneau.h"
#include "commun/Reglages.h"
#include "commun/Twips.h"

#include <QLabel>

using namespace commun;

namespace principal {

namespace {

// The size is set as a floating-point value because the dialog asks for 9.75 points, which the
// whole-number setter would cut.
QFont verdana(double points)
{
    QFont police(QStringLiteral("Verdana"));
    police.setPointSizeF(points);
    return police;
}

} // namespace

Patch::Patch(Frmmain &principale)
    : QDialog(&principale, Qt::Dialog | Qt::FramelessWindowHint), m_principale(principale)
{
    setObjectName(QStringLiteral("Patch"));
    setFixedSize(twips::taille(2520, 2220));
    centrerSurEcran(*this);
    // Must come before the two steps below: c and Quit are null until it has run. The stored mode
    // then indexes c directly, so it has to be 0, 1 or 2.
    construire();

    // Load.
    c[Reglages::modeAffichage()]->setChecked(true);
    principale.copierImagesBtnQuit(*Quit);
}

void Patch::construire()
{
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::black);
    setPalette(fond);

    Titre = new QLabel(QStringLiteral("Patch"), this);
    Titre->setObjectName(QStringLiteral("Titre"));
    Titre->setTextFormat(Qt::PlainText);
    Titre->setFont(verdana(9.75));
    Titre->setStyleSheet(QStringLiteral("color: white;"));
    Titre->move(twips::point(315, 70));
    Titre->adjustSize();

    Cadre = new Panneau(this);
    Cadre->setObjectName(QStringLiteral("Cadre"));
    Cadre->setGeometry(twips::rectangle(65, 400, 2380, 1390));
    Cadre->setCouleurFond(couleurBgr(0x808080));

    // The options stand on the grey panel; their places are the window's.
    constexpr int hauts[3] = {600, 960, 1320};
    for (int i = 0; i < 3; ++i) {
        auto *o = new BoutonOption(Cadre);
        o->setObjectName(QStringLiteral("c_%1").arg(i));
        // Child geometry counts from the parent's corner, so the panel's origin (65, 400) is taken
        // off the window's coordinates. The second option, at 120, 960 in the window, lands at 55,
        // 560 in the panel.
        o->setGeometry(twips::rectangle(120 - 65, hauts[i] - 400, 1000, 255));
        o->setTexteLitteral(QStringLiteral("Mode %1").arg(i + 1));
        o->setFont(verdana(9));
        // The same grey as the panel, so that the option's own rectangle does not stand out.
        o->setCouleurFond(couleurBgr(0x808080));
        c[i] = o;
    }

    OK = new BoutonImage(Cadre);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(twips::rectangle(1200 - 65, 720 - 400, 1095, 855));
    OK->setImageNormale(ImageRessource(QStringLiteral(":/boutons/ok.png")));
    OK->setTexte(QStringLiteral("OK"));
    QFont police = verdana(9.75);
    police.setBold(true);
    OK->setPolice(police);
    OK->setCouleurTexte(couleurBgr(0));
    // The value is in BGR order, so 0xFF0000 is blue: the caption turns blue on entree and black
    // again on sortie.
    connect(OK, &BoutonImage::entree, this, [this] { OK->setCouleurTexte(couleurBgr(0xFF0000)); });
    connect(OK, &BoutonImage::sortie, this, [this] { OK->setCouleurTexte(couleurBgr(0)); });
    OK->connecterAction(this, [this] { clicOK(); });

    Quit = new BoutonImage(this);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(twips::rectangle(2040, 40, 375, 330));
    Quit->setToolTip(QStringLiteral("Fermer"));
    Quit->connecterAction(this, [this] { close(); });
}

void Patch::clicOK()
{
    // The index of the ticked option is the mode itself. Mode 2 is what remains when neither of
    // the first two is ticked; the third option is not tested.
    const int mode = c[0]->isChecked() ? 0 : c[1]->isChecked() ? 1 : 2;
    Reglages::ecrire(Reglages::SectionPatch, Reglages::CleMode, mode);
    m_principale.appliquerModeAffichage(mode);
}

} // namespace principal
