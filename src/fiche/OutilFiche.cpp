#include "OutilFiche.h"

#include "ChargerAlbums.h"
#include "FicheAlbum.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

QWidget *AfficherFiche(Frmmain &principale)
{
    return FenetresOutils::afficherALaPlace(&ChargerAlbums::ChargerFiche(principale), principale);
}
