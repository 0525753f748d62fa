#include "principal/Frmmain.h"

#include "commun/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    commun::Application::preparer();
    Frmmain fenetre;
    if (fenetre.Charger() == Frmmain::Demarrage::Refuse)
        return 0;
    return app.exec();
}
