/*
 * Runs a recipe creation and carries its outcome to the window's boxes. CreerRecette does the
 * work, and the switch on its issue decides between a message and an update of the boxes.
 */
#include "CreationDepuisFenetre.h"

#include "base/DossierProgramme.h"
#include "commun/Dialogues.h"
#include "commun/RemplissageControles.h"

#include <QLineEdit>

namespace creation {

using commun::Boutons;
using commun::Dialogues;
using commun::Icone;

bool CreerDepuisFenetre(const RecetteSaisie &saisie, Variante variante,
                        const BoitesCreation &boites)
{
    const ResultatCreation r =
        CreerRecette(saisie, variante, base::DossierProgramme() + QStringLiteral("/photos"));
    switch (r.issue) {
    // Any refused field other than Titre sends the focus to the dureeCuisson box.
    case Issue::Refusee:
        Dialogues::message(r.message, Icone::Exclamation, Boutons::Ok, boites.fenetre);
        (r.champ == ChampRefuse::Titre ? boites.titre : boites.dureeCuisson)->setFocus();
        return false;
    case Issue::Echouee:
        Dialogues::message(r.message, Icone::Exclamation, Boutons::Ok, boites.fenetre);
        return false;
    case Issue::Creee:
        // Only a stored recipe shows its cleaned texts: a refusal leaves the boxes as typed.
        boites.titre->setText(r.titre);
        // This box is used only in the manual variant; elsewhere its pointer may stay null.
        if (variante == Variante::Manuelle)
            boites.dureeRealisation->setText(r.dureeRealisation);
        commun::AjouterAuCombo(*boites.quantites, r.nouvellesQuantites);
        commun::AjouterAuCombo(*boites.mesures, r.nouvellesMesures);
        commun::AjouterAuCombo(*boites.ingredients, r.nouveauxIngredients);
        return true;
    }
    // Reached only if the issue is none of the three handled values; it counts as not created.
    return false;
}

} // namespace creation
