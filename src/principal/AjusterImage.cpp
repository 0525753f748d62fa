#include "AjusterImage.h"

#include <cmath>

namespace principal {

namespace {

constexpr double Marge = 400;

// Half of a difference the way the centring divides: the difference rounded to a
// whole number (halves to the even neighbour), then halved toward zero.
double MoitieEntiere(double difference)
{
    return static_cast<double>(static_cast<long long>(std::nearbyint(difference)) / 2);
}

} // namespace

Ajustement CalculerAjustement(double largeurNaturelle, double hauteurNaturelle, double largeurCadre,
                              double hauteurCadre)
{
    Ajustement a;
    if (!(largeurNaturelle > 0 && hauteurNaturelle > 0 && largeurCadre > 0 && hauteurCadre > 0))
        return a;

    // Quotients, not cross products: equal proportions must take the width branch
    // exactly as the comparison of the two ratios decides it.
    if (hauteurCadre / largeurCadre < hauteurNaturelle / largeurNaturelle) {
        a.hauteur = hauteurCadre - Marge;
        a.largeur = a.hauteur * largeurNaturelle / hauteurNaturelle;
    } else {
        a.largeur = largeurCadre - Marge;
        a.hauteur = a.largeur * hauteurNaturelle / largeurNaturelle;
    }
    a.gauche = MoitieEntiere(largeurCadre - a.largeur);
    a.haut = MoitieEntiere(hauteurCadre - a.hauteur);
    a.ajuste = true;
    return a;
}

} // namespace principal
