#pragma once

#include "base/Enregistrements.h"

#include <QImage>
#include <QList>
#include <QString>

namespace creation {

// A recipe as a creation window holds it, every text as it stands in its box.
struct RecetteSaisie
{
    QString titre;                       // TitreRecette (required)
    QString dureeCuisson;                // Liste(3) (required)
    QString dureeRealisation;            // DReal
    QString nombrePersonnes;             // Liste(4)
    QString typePlat;                    // Liste(5)
    QString cout;                        // Liste(0), a cost word
    QString difficulte;                  // Liste(1), a difficulty word
    QString conseilVin;                  // Liste(2)
    QString preparation;                 // Saisie(0), rich text
    QString complements;                 // Saisie(1), rich text
    QList<base::LigneIngredient> lignes; // row 0 first, empty rows included
    QImage image;                        // the picture shown; null for none
};

// The two windows store through the same steps; these are the points where they differ.
enum class Variante { Manuelle, Web };

} // namespace creation
