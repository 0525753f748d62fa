#include "OutilFiche.h"

#include "ChargerAlbums.h"
#include "FicheAlbum.h"
#include "commun/FenetreModale.h"
#include "principal/Frmmain.h"

#include <QPointer>

QWidget *AfficherFiche(Frmmain &principale)
{
    principale.hide();
    QPointer<FicheAlbum> fiche = &ChargerAlbums::ChargerFiche(principale);
    commun::afficherModale(*fiche);
    principale.show();
    return fiche.data();
}
