#pragma once

#include <array>
#include <vector>

namespace principal {

// A control's place in twips (doubles: the photo frame's height is width / 5 x 3).
struct RectTwips
{
    double gauche = 0;
    double haut = 0;
    double largeur = 0;
    double hauteur = 0;

    double bas() const { return haut + hauteur; }
    friend bool operator==(const RectTwips &, const RectTwips &) = default;
};

// What the recipe panel's layout reads: the panel's width, the number of ingredient
// rows and the sizes and places it does not compute. Defaults are the design values.
struct MesuresRecette
{
    double largeurPanneau = 6135;
    int nombreLignes = 1; // rows 0 .. n - 1; fewer than 1 counts as 1 (row 0 always exists)

    // Headings Libelle(0..10), sized to their text at run time.
    std::array<double, 11> largeurLibelle{0, 0, 0, 0, 0, 0, 0, 0, 0, 945, 0};
    std::array<double, 11> hauteurLibelle{240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240};
    std::array<double, 7> hauteurData{375, 375, 330, 330, 330, 375, 375};
    double hauteurLigne = 360;
    std::array<double, 2> hauteurSaisie{3735, 2500};

    double gaucheCadrePhoto = 240;
    double hautCadrePhoto = -945; // design top in the panel's coordinates
    double gaucheLibelle0 = 240;
    double gaucheLibelle3 = 240;
    double gaucheLibelle4 = 240;
    std::array<double, 3> gaucheLibelle8a10{240, 2160, 4080};
    std::array<double, 3> gaucheData2a4{240, 2160, 4080};
    double largeurData2et3 = 1815;
    double gaucheQuantite = 240;
    double largeurQuantite = 1125;
    double gaucheMesure = 1440;
    double largeurMesure = 2205;
    double gaucheIngre = 3650;
    double gaucheSaisie = 240;

    // Where the window puts the photo frame's top so that it shows whole when the
    // panel is scrolled to its top.
    double margeHaut = 240;
};

struct LigneDisposee
{
    RectTwips quantite;
    RectTwips mesure;
    RectTwips ingre;

    friend bool operator==(const LigneDisposee &, const LigneDisposee &) = default;
};

// Every place of the recipe panel, in the panel's design coordinates (the photo
// frame's top is hautCadrePhoto). The window adds decalageHaut to every top.
struct DispositionRecette
{
    RectTwips cadrePhoto;
    std::array<RectTwips, 11> libelle;
    std::array<RectTwips, 7> data;
    std::vector<LigneDisposee> lignes;
    std::array<RectTwips, 2> saisie;

    double largeurLCategorie = 0;
    double largeurLVerre = 0;
    double largeurLDureeReal = 0;
    double largeurLMateriel = 0;
    double largeurLTeneur = 0;

    double hauteurContenu = 0;         // bottom of Saisie(1) + 400, a whole number of twips
    double decalageHaut = 0;           // margeHaut - hautCadrePhoto
    double hauteurContenuAffichee = 0; // hauteurContenu + decalageHaut

    friend bool operator==(const DispositionRecette &, const DispositionRecette &) = default;
};

// The layout of the recipe panel: widths from the panel's width, blocks stacked
// 400 twips apart from the photo frame down, rows 200 apart. Reads nothing else and
// keeps no state: the same measures always give the same places. A panel too
// narrow for its columns gives negative widths; the window clamps them.
DispositionRecette DisposerRecette(const MesuresRecette &m);

} // namespace principal
