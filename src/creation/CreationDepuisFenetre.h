#pragma once

#include "EcritureRecette.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace creation {

// The boxes of a creation window that the outcome of its create button speaks to.
struct BoitesCreation
{
    QWidget *fenetre = nullptr;            // parent of the message boxes
    QLineEdit *titre = nullptr;            // TitreRecette
    QLineEdit *dureeCuisson = nullptr;     // Liste(3)
    QLineEdit *dureeRealisation = nullptr; // DReal
    QComboBox *quantites = nullptr;        // LQte
    QComboBox *mesures = nullptr;          // LQte2
    QComboBox *ingredients = nullptr;      // LIngre
};

// Stores `saisie` as a new recipe of `variante` (its picture in the program's photos
// folder) and tells the outcome in the window: a refusal gets its exclamation box and
// the focus on the box at fault, a failure its box; a creation shows the cleaned title
// (and, in the manual variant, the cleaned preparation time) and appends the labels it
// added to the three lists. True only when the recipe was created.
bool CreerDepuisFenetre(const RecetteSaisie &saisie, Variante variante,
                        const BoitesCreation &boites);

} // namespace creation
