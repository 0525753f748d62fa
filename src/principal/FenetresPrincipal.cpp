#include "FenetresPrincipal.h"

#include "FenetresOutils.h"
#include "FrmFind.h"
#include "Frmmain.h"
#include "Splash.h"

#include <QPointer>

namespace principal {

void EnregistrerFenetresPrincipal()
{
    // The search window stays loaded between two openings (its close button only
    // hides it) until a double click on a hit unloads it.
    FenetresOutils::enregistrer(4, [](Frmmain &principale) -> QWidget * {
        static QPointer<FrmFind> fenetre;
        if (!fenetre)
            fenetre = new FrmFind(principale);
        return FenetresOutils::afficherALaPlace(fenetre, principale);
    });
    // The about window, over the visible main window; each showing loads it afresh.
    FenetresOutils::enregistrer(9, [](Frmmain &principale) -> QWidget * {
        // Not deleted on close: its loop would delete it before it is returned.
        auto *apropos = new Splash(principale);
        FenetresOutils::afficherSurLaPrincipale(apropos, principale);
        apropos->deleteLater();
        return apropos;
    });
}

} // namespace principal
