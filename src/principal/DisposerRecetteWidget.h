#pragma once

#include "DispositionRecette.h"

#include <QList>
#include <array>

class QWidget;

namespace principal {

// The controls of the recipe panel that the layout places. A null entry is skipped.
struct ControlesRecette
{
    QWidget *panneau = nullptr; // Scroll(0): its width is the layout's width
    QWidget *contenu = nullptr; // the scrolled content: gets the content height
    QWidget *cadrePhoto = nullptr;
    std::array<QWidget *, 11> libelle{};
    std::array<QWidget *, 7> data{};
    QList<std::array<QWidget *, 3>> lignes; // Quantite(i), Mesure(i), Ingre(i)
    std::array<QWidget *, 2> saisie{};
    QWidget *lCategorie = nullptr;
    QWidget *lVerre = nullptr;
    QWidget *lDureeReal = nullptr;
    QWidget *lMateriel = nullptr;
    QWidget *lTeneur = nullptr;
};

// What the layout reads at run time: the panel's width, the number of rows and the
// headings' sizes (sized to their text). Every other measure keeps its design value,
// which is what the layout gives the controls; reading it back from pixels would
// lose the twips that do not divide by 15.
MesuresRecette LireMesures(const ControlesRecette &c);

// Puts every control at its place, each top moved down by d.decalageHaut, clamping
// negative sizes to 0; headings are moved, not resized. Sets the editors' widths and
// the content's height (hauteurContenuAffichee).
void AppliquerDisposition(const ControlesRecette &c, const DispositionRecette &d);

// LireMesures, DisposerRecette, AppliquerDisposition.
void DisposerRecette(const ControlesRecette &c);

} // namespace principal
