#pragma once

#include "base/Enregistrements.h"

#include <QList>
#include <QPixmap>
#include <QString>

namespace principal {

// The recipe on display in the main window's recipe panel, as its controls show it
// (Pointilles included): what the recipe card copies.
struct RecetteAffichee
{
    QString Titre; // the title over the panel
    QString DureeCuisson;
    QString DureeRealisation;
    QString NombrePersonnes;
    QString TypePlat;
    QString ConseilVin;
    QString Cout;
    QString Difficulte;
    // Every ingredient row but the spare one: empty for a recipe without lines.
    QList<base::LigneIngredient> Lignes;
    QPixmap Photo; // null: no picture
    // The two formatted texts, whole (Qt rich text).
    QString Preparation;
    QString Complements;
};

} // namespace principal
