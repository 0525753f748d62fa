/*
 * Stacks the card's blocks by carrying each bottom down to the next top, and tells which
 * neighbours a 1-based position has.
 */
#include "DispositionFiche.h"

namespace fiche {

DispositionFiche DisposerFiche(int nombreLignes, const MesuresFiche &m)
{
    DispositionFiche d;
    int bas = m.hautLibelle0 + m.hauteurLibelle0;
    int haut = m.hautLigne0;
    for (int i = 0; i < nombreLignes; ++i) {
        // With the default measures, rows 0 and 1 stand at 5280 and 5755.
        if (i > 0)
            haut += m.hauteurLigne + 100;
        d.hautsLignes.append(haut);
        bas = haut + m.hauteurLigne;
    }
    d.hautLibelle3 = bas + 400;
    d.hautPrepa = d.hautLibelle3 + m.hauteurLibelle3;
    d.hautLibelle5 = d.hautPrepa + m.hauteurPrepa + 400;
    d.hautDeco = d.hautLibelle5 + m.hauteurLibelle5;
    d.hauteurContenu = d.hautDeco + m.hauteurDeco + 400;
    return d;
}

Navigation NavigationFiche(int position, int nombre)
{
    // Position 0, nothing selected, disables both buttons.
    if (position < 1 || position > nombre)
        return {};
    return {position > 1, position < nombre};
}

} // namespace fiche
