#include "Pop.h"

#include "commun/Application.h"
#include "commun/Twips.h"

#include <QCloseEvent>
#include <QIcon>

using namespace commun;

Pop::Pop(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Pop"));
    setWindowTitle(Application::titre());
    setWindowIcon(QIcon(QStringLiteral(":/icones/mijotine.png")));
    resize(twips::taille(4680, 3195));
    move(twips::point(-1000, -1000));
}

void Pop::closeEvent(QCloseEvent *event)
{
    // Closing never happens by itself: the quit question decides, and ends the
    // program at once on Yes.
    event->ignore();
    emit fermetureDemandee();
}
