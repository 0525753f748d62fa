// The start-up of the main window, run once before the event loop.
#include "EtatProgramme.h"
#include "Frmmain.h"
#include "Pop.h"
#include "Splash.h"
#include "base/CopieBase.h"
#include "base/DossierProgramme.h"
#include "base/Libelles.h"
#include "base/ParametresBase.h"
#include "commun/Application.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Peau.h"
#include "commun/Reglages.h"
#include "commun/Twips.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLockFile>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTreeWidget>
#include <cmath>

using namespace commun;

namespace principal {

namespace {

constexpr int LargeurMinimale = 12000; // twips: 800 pixels

int largeurEcranPixels()
{
    if (Frmmain::largeurEcran())
        return Frmmain::largeurEcran()();
    const QScreen *ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().width() : 0;
}

std::optional<int> nombreStocke(QLatin1StringView cle)
{
    const QString texte = Reglages::lire(Reglages::SectionSettings, cle);
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    if (texte.isEmpty() || !ok || !std::isfinite(valeur))
        return std::nullopt;
    return int(std::clamp(valeur, -1e7, 1e7));
}

} // namespace

Frmmain::Verrou Frmmain::prendreVerrou()
{
    const QString dossier = base::DossierProgramme();
    m_verrou = std::make_unique<QLockFile>(dossier + QStringLiteral("/mijotine.verrou"));
    // Only a lock whose owner is gone is stale, however old a running copy's is.
    m_verrou->setStaleLockTime(0);
    if (m_verrou->tryLock(0))
        return Verrou::Pris;
    // A folder where no lock can be made says nothing of another copy.
    if (m_verrou->error() != QLockFile::LockFailedError)
        return Verrou::Pris;
    // A stale lock stays where nothing can be removed: no copy need be running.
    if (!QFileInfo(dossier).isWritable())
        return Verrou::DossierEnLectureSeule;
    return Verrou::AutreCopie;
}

void Frmmain::placerFenetre()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    // The part of the screen that task bars leave, where it lies on the desktop.
    const QRect surface = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const int largeurT = twips::depuisPixels(surface.width());
    const int hauteurT = twips::depuisPixels(surface.height());
    const int tailleL = twips::depuisPixels(width());
    const int tailleH = twips::depuisPixels(height());
    // Default: centred; the difference rounded to whole twips, its half truncated.
    const int haut = nombreStocke(Reglages::CleMainTop)
                         .value_or(twips::depuisPixels(surface.y()) +
                                   int(std::nearbyint(double(hauteurT - tailleH))) / 2);
    const int gauche = nombreStocke(Reglages::CleMainLeft)
                           .value_or(twips::depuisPixels(surface.x()) +
                                     int(std::nearbyint(double(largeurT - tailleL))) / 2);
    QPoint place = twips::point(gauche, haut);
    // A borderless window left off every screen could never be moved back.
    bool visible = false;
    for (const QScreen *s : QGuiApplication::screens())
        visible =
            visible || s->geometry().intersects(QRect(place, size()).adjusted(40, 40, -40, -40));
    if (!visible) {
        // As much of the window as the primary screen can hold, from its top left.
        const int droite = surface.x() + surface.width() - width();
        const int bas = surface.y() + surface.height() - height();
        place.setX(std::clamp(place.x(), surface.x(), std::max(surface.x(), droite)));
        place.setY(std::clamp(place.y(), surface.y(), std::max(surface.y(), bas)));
    }
    move(place);
}

Frmmain::Demarrage Frmmain::Charger()
{
    hide();
    if (Reglages::lire(Reglages::SectionSettings, Reglages::CleSplashAuto) ==
        QLatin1String("Vrai")) {
        Splash splash(*this);
        splash.exec();
    }
    SSSplash1->appliquerModeStocke();
    for (BoutonImage *b : Outils)
        b->setTroisiemeImage(b->image());
    for (BoutonImage *b : Bouton)
        b->setTroisiemeImage(b->image());
    base::InitLibelles();

    const QString titre = Application::titre();
    if (largeurEcranPixels() * twips::ParPixel < LargeurMinimale) {
        Dialogues::message(
            QStringLiteral("La configuration minimum de 800*600 est nécessaire pour le "
                           "fonctionnement de ") +
                titre + QStringLiteral(" !"),
            Icone::Critique);
        return Demarrage::Refuse;
    }
    switch (prendreVerrou()) {
    case Verrou::AutreCopie:
        Dialogues::message(
            QStringLiteral("  ") + titre +
                QStringLiteral(" est en cours d'utilsation sur votre machine") +
                QStringLiteral("\r\r") +
                QStringLiteral("Pour pouvoir l'utiliser de nouveau, veuillez fermer la "
                               "version ouverte !"),
            Icone::Critique);
        return Demarrage::Refuse;
    case Verrou::DossierEnLectureSeule:
        Dialogues::message(QStringLiteral("  Le dossier de ") + titre + QStringLiteral(" « ") +
                               base::DossierProgramme() +
                               QStringLiteral(" » est en lecture seule") + QStringLiteral("\r\r") +
                               QStringLiteral("Pour pouvoir utiliser ") + titre +
                               QStringLiteral(", veuillez autoriser l'écriture dans ce dossier !"),
                           Icone::Critique);
        return Demarrage::Refuse;
    case Verrou::Pris:
        break;
    }
    // No other copy runs: a copy of the book left by an interrupted restore is no one's.
    base::SupprimerRestesRestauration(base::ParametresBase::courants().chemin);

    for (QTreeWidget *l : {Liste, LFilms}) {
        l->setHeaderLabels({QStringLiteral("Titre")});
        // The column keeps its width, room left for the scroll bar.
        l->header()->setStretchLastSection(false);
        l->setColumnWidth(0, l->width() - twips::versPixels(300));
    }
    InitCouleurSelection();
    etat::EcranCourant = etat::EcranPrincipal;
    placerFenetre();

    for (QComboBox *editeur : {LCategorie, LMateriel, LVerre, LCout, LDiff})
        editeur->setCursor(CurseurListes);
    LCout->clear();
    LCout->addItems(base::LibellesCout().mid(0, 5));
    LCout->setCurrentIndex(0);
    LDiff->clear();
    LDiff->addItems(base::LibellesDifficulte());
    LDiff->setCurrentIndex(0);

    // Replay of the list mode, as if its sort button had been pressed: with 99
    // stored, the switch is never skipped and no previous button is recoloured.
    const std::optional<qint64> lu =
        LireTris(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0")));
    const qint64 t = lu && (ModeDepuisNombre(*lu) || *lu == 99) ? *lu : 0;
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("99"));
    if (t != 99) {
        const QScopedValueRollback apresAffichage(m_listesApresAffichage, true);
        Bouton[t]->setEnfonce(true);
        // A fill that failed leaves the mode the book had, not the replay mark.
        if (Reglages::lire(Reglages::SectionSettings, Reglages::CleTris) == QLatin1String("99"))
            Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, QString::number(t));
    }

    pop->garer(geometry());
    pop->showNormal();
    // The skin covers the window: its first paint is the window's.
    if (m_listesEnAttente)
        SSSplash1->installEventFilter(this);
    show();
    return Demarrage::Lance;
}

} // namespace principal
