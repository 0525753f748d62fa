/*
 * Computes the recipe panel's layout in twips from measures alone, without touching a widget. The
 * widths come first, from the panel's width. The blocks are then stacked downwards, each taking
 * its top from the bottom of one already placed, so the order of the assignments matters. The tops
 * stay in design coordinates; the shift to the displayed position is returned apart, in
 * decalageHaut.
 */
#include "DispositionRecette.h"

#include <algorithm>
#include <cmath>

namespace principal {

namespace {

constexpr double Ecart = 400;       // between blocks
constexpr double EcartLignes = 200; // between ingredient rows
constexpr double GaucheColonne = 240;

// Integer division of the layout: both operands rounded to whole numbers (halves
// to the even neighbour), the quotient truncated toward zero.
double DivisionEntiere(double a, double b)
{
    // The divisor must not round to 0. For example 9601 / 2 gives 4800.
    return static_cast<double>(static_cast<long long>(std::nearbyint(a)) /
                               static_cast<long long>(std::nearbyint(b)));
}

RectTwips Rect(double gauche, double haut, double largeur, double hauteur)
{
    return RectTwips{gauche, haut, largeur, hauteur};
}

} // namespace

DispositionRecette DisposerRecette(const MesuresRecette &m)
{
    DispositionRecette d;
    const double W = m.largeurPanneau;
    // At least one row, since lignes.back() is read after the loop and needs an element.
    const int n = std::max(1, m.nombreLignes);
    const auto &hl = m.hauteurLibelle;
    const auto &ll = m.largeurLibelle;

    // Widths.
    const double largeurIngre = W - m.gaucheIngre - Ecart;
    // With a panel 10000 wide: 9600 / 2 = 4800, less 480 leaves 4320. The right column then starts
    // at 4800 and is 4800 wide, ending 400 before the panel's edge.
    const double largeurGauche = DivisionEntiere(W - Ecart, 2) - 2 * GaucheColonne;
    const double largeurSaisie = W - m.gaucheSaisie - Ecart;
    const double largeurCadre = W - 2 * m.gaucheCadrePhoto - Ecart + 150;
    // The frame keeps a 5 to 3 proportion: 5000 wide gives 3000 high.
    const double hauteurCadre = largeurCadre / 5 * 3;
    const double gaucheDroite = largeurGauche + 2 * GaucheColonne;
    const double largeurDroite = W - gaucheDroite - Ecart;
    const double largeurData4 = W - m.gaucheData2a4[2] - Ecart;

    // Tops, from the photo frame down.
    d.cadrePhoto = Rect(m.gaucheCadrePhoto, m.hautCadrePhoto, largeurCadre, hauteurCadre);

    const double hautLigne1 = d.cadrePhoto.bas() + Ecart;
    d.libelle[7] = Rect(GaucheColonne, hautLigne1, ll[7], hl[7]);
    d.libelle[5] = Rect(gaucheDroite, hautLigne1, ll[5], hl[5]);
    d.data[6] = Rect(GaucheColonne, d.libelle[7].bas(), largeurGauche, m.hauteurData[6]);
    // Hung from libelle[7] like the left box, so the two boxes stay level even if their headings
    // differ in height.
    d.data[5] = Rect(gaucheDroite, d.libelle[7].bas(), largeurDroite, m.hauteurData[5]);

    // The left box sets this top, while the right one, data[1], sets the next: a change of height
    // in the other box does not move the row below.
    const double hautLigne2 = d.data[6].bas() + Ecart;
    d.libelle[1] = Rect(GaucheColonne, hautLigne2, ll[1], hl[1]);
    d.libelle[2] = Rect(gaucheDroite, hautLigne2, ll[2], hl[2]);
    d.data[0] = Rect(GaucheColonne, d.libelle[1].bas(), largeurGauche, m.hauteurData[0]);
    d.data[1] = Rect(gaucheDroite, d.libelle[2].bas(), largeurDroite, m.hauteurData[1]);

    const double hautLigne3 = d.data[1].bas() + Ecart;
    for (int k = 0; k < 3; ++k)
        d.libelle[8 + k] = Rect(m.gaucheLibelle8a10[k], hautLigne3, ll[8 + k], hl[8 + k]);
    // libelle[8] sets the top for all three boxes, whatever the height of the other two headings.
    const double hautData2a4 = d.libelle[8].bas();
    d.data[2] = Rect(m.gaucheData2a4[0], hautData2a4, m.largeurData2et3, m.hauteurData[2]);
    d.data[3] = Rect(m.gaucheData2a4[1], hautData2a4, m.largeurData2et3, m.hauteurData[3]);
    d.data[4] = Rect(m.gaucheData2a4[2], hautData2a4, largeurData4, m.hauteurData[4]);

    d.libelle[0] = Rect(m.gaucheLibelle0, d.data[2].bas() + Ecart, ll[0], hl[0]);

    d.lignes.reserve(n);
    double hautRangee = d.libelle[0].bas();
    for (int i = 0; i < n; ++i) {
        // The first row touches its heading; the next ones leave a gap. With rows 300 high, the
        // tops lie 0, 500 and 1000 below the heading.
        if (i > 0)
            hautRangee = d.lignes.back().ingre.bas() + EcartLignes;
        d.lignes.push_back(
            LigneDisposee{Rect(m.gaucheQuantite, hautRangee, m.largeurQuantite, m.hauteurLigne),
                          Rect(m.gaucheMesure, hautRangee, m.largeurMesure, m.hauteurLigne),
                          Rect(m.gaucheIngre, hautRangee, largeurIngre, m.hauteurLigne)});
    }

    // The preparation block follows whichever is lower: the photo frame or the rows.
    const double basRangees = d.lignes.back().ingre.bas();
    const double basDessus = std::max(d.cadrePhoto.bas(), basRangees);
    d.libelle[3] = Rect(m.gaucheLibelle3, basDessus + Ecart, ll[3], hl[3]);
    d.saisie[0] = Rect(m.gaucheSaisie, d.libelle[3].bas(), largeurSaisie, m.hauteurSaisie[0]);
    d.libelle[4] = Rect(m.gaucheLibelle4, d.saisie[0].bas() + Ecart, ll[4], hl[4]);
    d.saisie[1] = Rect(m.gaucheSaisie, d.libelle[4].bas(), largeurSaisie, m.hauteurSaisie[1]);

    // These controls have no rectangle of their own, only the width of the matching data box.
    d.largeurLCategorie = d.data[6].largeur;
    d.largeurLVerre = d.data[0].largeur;
    d.largeurLDureeReal = d.data[5].largeur;
    d.largeurLMateriel = d.data[1].largeur;
    d.largeurLTeneur = d.data[4].largeur;

    d.hauteurContenu = std::nearbyint(d.saisie[1].bas() + Ecart);
    // Brings the photo frame's top to margeHaut: with hautCadrePhoto at 600 and margeHaut at 240
    // the shift is -360, and the content's height shrinks by as much.
    d.decalageHaut = m.margeHaut - m.hautCadrePhoto;
    d.hauteurContenuAffichee = d.hauteurContenu + d.decalageHaut;
    return d;
}

} // namespace principal
