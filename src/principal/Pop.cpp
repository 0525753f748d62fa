#include "Pop.h"

#include "commun/Application.h"
#include "commun/ImageRessource.h"
#include "commun/Twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QMenu>

using namespace commun;

Pop::Pop(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Pop"));
    setWindowTitle(Application::titre());
    setWindowIcon(IconeRessource(QStringLiteral(":/icones/mijotine.png")));
    resize(twips::taille(4680, 3195));
    move(twips::point(-1000, -1000));

    Menu1 = new QMenu(QStringLiteral("&Menu1"), this);
    Menu1->setObjectName(QStringLiteral("Menu1"));
    auto article = [this](const char *nom, const QString &texte) {
        QAction *a = Menu1->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    Ajouter = article("Ajouter", QStringLiteral("&Ajouter"));
    Modifier = article("Modifier", QStringLiteral("&Modifier"));
    Supprimer = article("Supprimer", QStringLiteral("&Supprimer"));
}

std::function<void(QMenu &)> &Pop::ouvertureMenu()
{
    static std::function<void(QMenu &)> f;
    return f;
}

void Pop::ouvrirMenu1()
{
    if (ouvertureMenu()) {
        ouvertureMenu()(*Menu1);
        return;
    }
    Menu1->popup(QCursor::pos());
}

void Pop::closeEvent(QCloseEvent *event)
{
    // Closing never happens by itself: the quit question decides, and ends the
    // program at once on Yes.
    event->ignore();
    emit fermetureDemandee();
}

void Pop::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        emit reduite(windowState() & Qt::WindowMinimized);
}
