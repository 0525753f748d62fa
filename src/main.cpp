#include "atelier/OutilAcquisition.h"
#include "base/CleDerivee.h"
#include "base/DossierProgramme.h"
#include "commun/Application.h"
#include "creation/Manuelle.h"
#include "fiche/OutilFiche.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The key of the book is derived while Qt starts and the windows are built.
    base::AnticiperDerivation(base::DossierProgramme());
    QApplication app(argc, argv);
    commun::Application::preparer();
    // Tool windows of the libraries above the main window.
    FenetresOutils::enregistrer(0, [](Frmmain &principale) -> QWidget * {
        return FenetresOutils::afficherALaPlace(new Manuelle(principale), principale);
    });
    FenetresOutils::enregistrer(2, AfficherFiche);
    FenetresOutils::enregistrer(3, AfficherAcquisition);
    Frmmain fenetre;
    if (fenetre.Charger() == Frmmain::Demarrage::Refuse)
        return 0;
    return app.exec();
}
