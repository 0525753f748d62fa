#pragma once

namespace principal {

// Where a stretched picture control goes inside its frame: the largest size that
// keeps the picture's proportions with 400 twips to spare in the limiting
// dimension, centred. All values in twips, in the frame's own coordinates; the
// width or height may be fractional (2502.5).
struct Ajustement
{
    bool ajuste = false; // false: nothing to place, the control is left as it is
    double gauche = 0;
    double haut = 0;
    double largeur = 0;
    double hauteur = 0;

    friend bool operator==(const Ajustement &, const Ajustement &) = default;
};

// The fitting of a picture of natural size largeurNaturelle x hauteurNaturelle into
// a frame of largeurCadre x hauteurCadre. A picture or a frame without a positive
// width and height (a cleared picture) is not fitted: `ajuste` is false.
Ajustement CalculerAjustement(double largeurNaturelle, double hauteurNaturelle, double largeurCadre,
                              double hauteurCadre);

} // namespace principal
