#pragma once

#include <QList>

namespace fiche {

// The vertical layout of the recipe card's scrolling content, in twips: the
// ingredient rows under "Ingrédients", then "Préparation" and its text box, then
// "Compléments" and its box. Only tops are computed; lefts, widths and heights are
// the design's.
struct MesuresFiche
{
    int hautLigne0 = 5280;   // top of row 0
    int hauteurLigne = 375;  // height of a row's Qte
    int hautLibelle0 = 5040; // "Ingrédients"
    int hauteurLibelle0 = 240;
    int hauteurLibelle3 = 240; // "Préparation"
    int hauteurPrepa = 4455;
    int hauteurLibelle5 = 240; // "Compléments"
    int hauteurDeco = 1815;
};

struct DispositionFiche
{
    QList<int> hautsLignes; // one top per ingredient row shown
    int hautLibelle3 = 0;
    int hautPrepa = 0;
    int hautLibelle5 = 0;
    int hautDeco = 0;
    int hauteurContenu = 0; // the scrollable content height

    friend bool operator==(const DispositionFiche &, const DispositionFiche &) = default;
};

// Rows stand 100 twips apart; "Préparation" 400 below the last row (below
// "Ingrédients" when there is no row), each box directly under its heading,
// "Compléments" 400 below the preparation box, and 400 to spare under the last box.
DispositionFiche DisposerFiche(int nombreLignes, const MesuresFiche &mesures = {});

// Whether the card's previous and next buttons are enabled for the entry at
// `position` (from 1; 0 when none is selected) of a list of `nombre` entries.
struct Navigation
{
    bool precedent = false;
    bool suivant = false;

    friend bool operator==(const Navigation &, const Navigation &) = default;
};

Navigation NavigationFiche(int position, int nombre);

} // namespace fiche
