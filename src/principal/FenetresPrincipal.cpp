#include "FenetresPrincipal.h"

#include "FenetresOutils.h"
#include "FrmFind.h"
#include "Frmmain.h"
#include "Splash.h"

#include <QPointer>

void EnregistrerFenetresPrincipal()
{
    // The search window stays loaded between two openings (its close button only
    // hides it) until a double click on a hit unloads it.
    FenetresOutils::enregistrer(4, [](Frmmain &principale) -> QWidget * {
        static QPointer<FrmFind> fenetre;
        if (!fenetre)
            fenetre = new FrmFind(principale);
        principale.hide();
        fenetre->exec();
        principale.show();
        return fenetre;
    });
    // The about window, over the visible main window; each showing loads it afresh.
    FenetresOutils::enregistrer(9, [](Frmmain &principale) -> QWidget * {
        // Not deleted on close: exec() would delete it before it is returned.
        auto *apropos = new Splash(principale);
        apropos->exec();
        apropos->deleteLater();
        return apropos;
    });
}
