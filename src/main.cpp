#include "atelier/OutilAcquisition.h"
#include "base/CleDerivee.h"
#include "base/DossierProgramme.h"
#include "commun/Application.h"
#include "creation/Manuelle.h"
#include "creation/Navigateur.h"
#include "fiche/OutilFiche.h"
#include "principal/FenetresOutils.h"
#include "principal/FenetresPrincipal.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <memory>

using namespace atelier;
using namespace creation;
using namespace fiche;
using namespace principal;

int main(int argc, char *argv[])
{
    // The key of the book is derived while Qt starts and the windows are built.
    base::AnticiperDerivation(base::DossierProgramme());
    QApplication app(argc, argv);
    commun::Application::preparer();
    EnregistrerFenetresPrincipal();
    Frmmain fenetre;
    // Tool windows of the libraries above the main window.
    FenetresOutils::enregistrer(0, [](Frmmain &principale) -> QWidget * {
        return FenetresOutils::afficherALaPlace(new Manuelle(principale), principale);
    });
    // The web import window lives for the whole run from its first opening, which loads
    // the browser: leaving it only hides it. Declared after the main window it is built
    // over, it goes first.
    std::unique_ptr<QWidget> facile;
    FenetresOutils::enregistrer(1, [&facile](Frmmain &principale) -> QWidget * {
        if (!facile)
            facile.reset(CreerFacile(principale));
        return facile ? FenetresOutils::afficherALaPlace(facile.get(), principale) : nullptr;
    });
    FenetresOutils::enregistrer(2, AfficherFiche);
    FenetresOutils::enregistrer(3, AfficherAcquisition);
    if (fenetre.Charger() == Frmmain::Demarrage::Refuse)
        return 0;
    return app.exec();
}
