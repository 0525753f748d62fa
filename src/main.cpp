#include "principal/Frmmain.h"

#include "base/CleDerivee.h"
#include "base/DossierProgramme.h"
#include "commun/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The key of the book is derived while Qt starts and the windows are built.
    base::AnticiperDerivation(base::DossierProgramme());
    QApplication app(argc, argv);
    commun::Application::preparer();
    Frmmain fenetre;
    if (fenetre.Charger() == Frmmain::Demarrage::Refuse)
        return 0;
    return app.exec();
}
