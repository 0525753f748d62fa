/*
 * Creates the workshop, sets it to delete itself on close, and shows it in place of the main
 * window passed in.
 */
#include "OutilAcquisition.h"

#include "Acquisition.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

using namespace principal;

namespace atelier {

QWidget *AfficherAcquisition(Frmmain &principale)
{
    auto *atelier = new Acquisition(&principale);
    atelier->setAttribute(Qt::WA_DeleteOnClose);
    return FenetresOutils::afficherALaPlace(atelier, principale);
}

} // namespace atelier
