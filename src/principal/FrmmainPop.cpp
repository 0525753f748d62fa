// The task-bar window's restore, and the commands of the two pop-up menus it owns:
// add, rename and delete an entry of the lists, change and remove a recipe's picture.
#include "CommandesListes.h"
#include "EtatProgramme.h"
#include "FenetresOutils.h"
#include "Frmmain.h"
#include "Pop.h"
#include "base/RoutinesBase.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>

using namespace commun;

namespace principal {

namespace {

// The stored list mode, read afresh each time (absent or unreadable: 0).
std::optional<ModeListe> modeStocke()
{
    const std::optional<qint64> tris =
        LireTris(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0")));
    return ModeDepuisNombre(tris.value_or(0));
}

// Selects the entry that took the removed one's place, or the last one.
QTreeWidgetItem *retirer(QTreeWidget &liste, QTreeWidgetItem *entree)
{
    const int position = liste.indexOfTopLevelItem(entree);
    delete liste.takeTopLevelItem(position);
    const int reste = liste.topLevelItemCount();
    if (reste == 0)
        return nullptr;
    QTreeWidgetItem *suivante = liste.topLevelItem(std::min(position, reste - 1));
    liste.setCurrentItem(suivante);
    return suivante;
}

} // namespace

void Frmmain::connecterMenus()
{
    connect(pop->Ajouter, &QAction::triggered, this, [this] { ajouterEntree(); });
    connect(pop->Supprimer, &QAction::triggered, this, [this] { supprimerEntree(); });
    connect(pop->ModifPhoto, &QAction::triggered, this, [this] { modifierPhoto(); });
    connect(pop->SuppPhoto, &QAction::triggered, this, [this] { supprimerPhoto(); });
    // The right press on the photo frame opens the photo menu.
    connect(this, &Frmmain::menuPhotoDemande, pop.get(), &Pop::ouvrirMenu2);
}

void Frmmain::restaurerDepuisPop()
{
    show();
    raise();
    activateWindow();
    const int outil = etat::EcranCourant;
    if (!(outil >= 0 && outil <= 4) && outil != 9)
        return; // only the main window comes back
    try {
        FenetresOutils::rouvrir(outil, *this);
    } catch (...) {
        // The restore skips what fails.
    }
}

void Frmmain::ajouterEntree()
{
    const std::optional<ModeListe> mode = modeStocke();
    if (ListeOrigine() == QLatin1String("B") || mode == ModeListe::TrisRecettes) {
        // The manual entry window, as tool 0 shows it; the last tool stays the last.
        FenetresOutils::afficher(0, *this);
        return;
    }
    const std::optional<TextesAjout> textes = mode ? TextesAjoutDe(*mode) : std::nullopt;
    if (!textes)
        return;
    const std::optional<QString> reponse =
        Dialogues::saisie(textes->invite, textes->titre, {}, this);
    const QString libelle = base::Rogner(reponse.value_or(QString()));
    if (libelle.isEmpty())
        return;
    const auto ajout = base::AjouterEntree(libelle, textes->table, textes->cle);
    if (!ajout.ok()) {
        signalerErreur(ajout.erreur().message);
        return;
    }
    if (RemplirListe(*mode, textes->titreListe, textes->suffixe))
        ListeHaute();
}

void Frmmain::supprimerEntree()
{
    if (ListeOrigine() == QLatin1String("B"))
        supprimerDeLFilms();
    else
        supprimerDeListe();
}

void Frmmain::supprimerDeListe()
{
    QTreeWidgetItem *entree = Liste->currentItem();
    const std::optional<ModeListe> mode = modeEnVigueur();
    const std::optional<qint64> numero = base::NumeroDeCle(CleDe(entree));
    if (!entree || !mode || !numero || *mode == ModeListe::TrisCout ||
        *mode == ModeListe::TrisDifficulte)
        return;
    if (Dialogues::message(QStringLiteral("Voulez-vous réellement supprimer ") + entree->text(0) +
                               QStringLiteral(" ?"),
                           Icone::Question, Boutons::OuiNon, this) != Reponse::Oui)
        return;

    if (*mode == ModeListe::TrisRecettes) {
        const base::Statut statut = SupprimerRecette(*numero);
        if (!statut.ok()) {
            signalerErreur(statut.erreur().message);
            return;
        }
    } else {
        const auto issue = SupprimerEntreeListe(*mode, *numero);
        if (!issue.ok()) {
            signalerErreur(issue.erreur().message);
            return;
        }
        if (*issue == IssueSuppression::Utilisee) {
            Dialogues::message(
                QStringLiteral("Suppression impossible : des recettes utilisent encore ") +
                    entree->text(0) + QStringLiteral("."),
                Icone::Exclamation, Boutons::Ok, this);
            return;
        }
    }
    // Deleted: from here the window follows.
    LBGauche->setText(base::AvecSigne(Liste->topLevelItemCount() - 1) +
                      SuffixeApresSuppression(*mode));
    LBGauche->repaint();
    QTreeWidgetItem *suivante = retirer(*Liste, entree);
    if (!suivante) {
        RetirerRecetteAffichee();
        return;
    }
    LTDroit->setText(suivante->text(0));
    // Shown as a click on it shows it: its recipe, or its group's recipes below with
    // their count.
    ListeHaute();
}

void Frmmain::supprimerDeLFilms()
{
    QTreeWidgetItem *entree = LFilms->currentItem();
    const std::optional<qint64> numero = base::NumeroDeCle(CleDe(entree));
    if (!entree || !numero)
        return;
    if (Dialogues::message(QStringLiteral("Voulez-vous réellement supprimer ") + entree->text(0) +
                               QStringLiteral(" ?"),
                           Icone::Question, Boutons::OuiNon, this) != Reponse::Oui)
        return;
    const base::Statut statut = SupprimerRecette(*numero);
    if (!statut.ok()) {
        signalerErreur(statut.erreur().message);
        return;
    }
    QTreeWidgetItem *suivante = retirer(*LFilms, entree);
    LBGauche->setText(base::AvecSigne(LFilms->topLevelItemCount()) +
                      QStringLiteral(" Recette(s) ..."));
    if (!suivante) {
        RetirerRecetteAffichee();
        return;
    }
    const std::optional<qint64> suivant = base::NumeroDeCle(CleDe(suivante));
    if (suivant)
        AfficherRecette(*suivant);
    LTDroit->setText(suivante->text(0));
}

void Frmmain::modifierPhoto()
{
    // The recipe on display, whatever the list mode.
    const std::optional<qint64> recette = recetteAffichee();
    if (!recette || !Scroll0->isVisible())
        return;
    if (!ChoisirImage(*Photo, *CadrePhoto))
        return;
    const base::Statut statut = base::ModifierChampSiRempli(
        Photo->property("tag").toString(), QStringLiteral("Cocktails"), *recette, 4);
    if (!statut.ok())
        signalerErreur(statut.erreur().message);
}

void Frmmain::supprimerPhoto()
{
    const std::optional<qint64> recette = recetteAffichee();
    if (!recette)
        return;
    if (Dialogues::message(QStringLiteral("Etes-vous sûr de vouloir supprimer cette photo ?"),
                           Icone::Question, Boutons::OuiNon, this) != Reponse::Oui)
        return;
    if (!Scroll0->isVisible())
        return;
    const base::Statut statut =
        base::ModifierChampSiRempli(QStringLiteral(" "), QStringLiteral("Cocktails"), *recette, 4);
    if (!statut.ok()) {
        signalerErreur(statut.erreur().message);
        return;
    }
    // No picture file is deleted; the tags of the picture and its frame stay.
    Photo->clear();
    CadrePhoto->setTexte(QStringLiteral("Pas de photo"));
}

} // namespace principal
