// What the borderless main window offers in place of a frame and a menu: the tool
// bar with its caption panels, the minimise and close buttons, the quit question and
// the invisible label of the display-mode dialog.
#include "EtatProgramme.h"
#include "FenetresOutils.h"
#include "Frmmain.h"
#include "Patch.h"
#include "Pop.h"
#include "base/DossierProgramme.h"
#include "commun/Application.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QUrl>

using namespace commun;

namespace principal {

namespace {

enum class IndexOutil {
    OutilCreationManuelle = 0,
    OutilCreationFacile = 1,
    OutilFiches = 2,
    OutilAcquisition = 3,
    OutilRecherche = 4,
    OutilSauvegarde = 5,
    OutilRestauration = 6,
    OutilSitePartenaire = 7,
    OutilSiteAuteur = 8,
    OutilAPropos = 9,
    OutilAide = 10,
};

// The host of an address ("www.site.example"), and its domain: the host without its
// "www." ("site.example"). Empty when the address names no host.
QString hoteDe(const QString &adresse)
{
    return QUrl(adresse).host();
}

QString domaineDe(const QString &adresse)
{
    const QString hote = hoteDe(adresse);
    return hote.startsWith(QLatin1String("www.")) ? hote.mid(4) : hote;
}

void terminer()
{
    if (const auto &seam = Frmmain::terminerProgramme()) {
        seam();
        return;
    }
    // Leaves every event loop at once: nothing else runs, nothing more is stored.
    QCoreApplication::exit(0);
}

} // namespace

void Frmmain::connecterOutils()
{
    const QString partenaire = Reglages::installation().adresseSitePartenaire;
    Outils[int(IndexOutil::OutilCreationFacile)]->setToolTip(
        QStringLiteral("Ajouter une recette avec ") + hoteDe(partenaire));
    Outils[int(IndexOutil::OutilSitePartenaire)]->setToolTip(QStringLiteral("Visiter le site de ") +
                                                             domaineDe(partenaire));

    for (int i = 0; i < 11; ++i) {
        connect(Outils[i], &BoutonImage::clic, this, [this, i] { clicOutil(i); });
        connect(LBtn[i], &Panneau::clic, this, [this, i] { Outils[i]->setEnfonce(true); });
        connect(Outils[i], &BoutonImage::entree, this, [this, i] { survolOutil(i, true); });
        connect(Outils[i], &BoutonImage::sortie, this, [this, i] { survolOutil(i, false); });
        connect(LBtn[i], &Panneau::entree, this, [this, i] { survolOutil(i, true); });
        connect(LBtn[i], &Panneau::sortie, this, [this, i] { survolOutil(i, false); });
    }
    Btn_Min->connecterAction(this, [this] { minimiser(); });
    Btn_Quit->connecterAction(this, [this] { fermer(); });
    connect(pop.get(), &Pop::fermetureDemandee, this, [this] { Quitter(); });
    // Minimising the task-bar window hides the program; restoring it brings the main
    // window back, with the window of the last tool.
    connect(pop.get(), &Pop::reduite, this, [this](bool minimisee) {
        if (minimisee)
            hide();
        else
            restaurerDepuisPop();
    });
    connect(LPatch, &Panneau::doubleClic, this, [this] { doubleClicLPatch(); });
}

void Frmmain::clicOutil(int index)
{
    // Push-button convention, except that a tool stays pressed while its window is open.
    BoutonImage *outil = Outils[index];
    if (!outil->estEnfonce())
        return;
    QPointer<QWidget> ouverte;
    try {
        ouverte = executerOutil(index);
    } catch (...) {
        // The tool's own rule decides what the user sees; the button comes back up.
    }
    if (ouverte && ouverte->isVisible()) {
        FenetresOutils::quandFermee(ouverte, [outil = QPointer<BoutonImage>(outil)] {
            if (outil)
                outil->setEnfonce(false);
        });
        return;
    }
    outil->setEnfonce(false);
}

QWidget *Frmmain::executerOutil(int index)
{
    etat::EcranCourant = qint16(index);
    const base::ReglagesInstallation installation = Reglages::installation();
    switch (IndexOutil(index)) {
    case IndexOutil::OutilSauvegarde:
        SauvegarderBase();
        break;
    case IndexOutil::OutilRestauration:
        RestaurerBase();
        break;
    case IndexOutil::OutilSitePartenaire:
        Dialogues::ouvrirPageWeb(installation.adresseSitePartenaire);
        break;
    case IndexOutil::OutilSiteAuteur:
        Dialogues::ouvrirPageWeb(installation.adresseSiteAuteur);
        break;
    case IndexOutil::OutilAide:
        Dialogues::ouvrir(base::DossierProgramme() + QStringLiteral("/aide/index.htm"));
        break;
    default:
        return FenetresOutils::afficher(index, *this);
    }
    return nullptr;
}

void Frmmain::survolOutil(int index, bool dedans)
{
    if (dedans)
        LBtn[index]->setToolTip(Outils[index]->toolTip());
    LBtn[index]->setCouleurTexte(couleurBgr(dedans ? 0 : 0xFF0000));
}

void Frmmain::minimiser()
{
    etat::EcranCourant = etat::EcranPrincipal;
    pop->showMinimized();
    hide();
    pop->setVisible(true);
    // Hidden under the pointer, the button got no leave event.
    Btn_Min->afficherImageNormale();
}

void Frmmain::fermer()
{
    if (Quitter())
        return;
    Btn_Quit->afficherImageNormale();
    // The only place where the position is stored: after a No from this button.
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleMainTop, twips::depuisPixels(y()));
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleMainLeft, twips::depuisPixels(x()));
}

bool Frmmain::Quitter()
{
    const Reponse reponse = Dialogues::message(QStringLiteral("Voulez vous quitter ") +
                                                   Application::titre() + QStringLiteral(" ?"),
                                               Icone::Question, Boutons::OuiNon, this);
    if (reponse != Reponse::Oui)
        return false;
    // The picture workshop's working file; one that cannot be deleted stays.
    const QString temp = base::DossierProgramme() + QStringLiteral("/temp.bmp");
    if (QFile::exists(temp))
        QFile::remove(temp);
    terminer();
    return true;
}

void Frmmain::doubleClicLPatch()
{
    {
        Patch dialogue(*this);
        dialogue.exec();
    }
    // Whether OK was pressed or not, the stored mode is applied again.
    SSSplash1->appliquerModeStocke();
}

void Frmmain::appliquerModeAffichage(int mode)
{
    SSSplash1->setModeAffichage(mode);
}

void Frmmain::copierImagesBtnQuit(BoutonImage &bouton) const
{
    bouton.setImageNormale(Btn_Quit->imageNormale());
    bouton.setImage(Btn_Quit->image());
    bouton.setTroisiemeImage(Btn_Quit->troisiemeImage());
    bouton.setImageSurvol(Btn_Quit->imageSurvol());
}

} // namespace principal
