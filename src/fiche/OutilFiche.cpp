#include "OutilFiche.h"

#include "ChargerAlbums.h"
#include "FicheAlbum.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

using namespace principal;

namespace fiche {

QWidget *AfficherFiche(Frmmain &principale)
{
    // No recipe on display, no card: what the panel last showed may be a deleted recipe.
    if (!principale.recetteAffichee())
        return nullptr;
    return FenetresOutils::afficherALaPlace(&ChargerAlbums::ChargerFiche(principale), principale);
}

} // namespace fiche
