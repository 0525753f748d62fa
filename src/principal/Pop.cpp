#include "Pop.h"

#include "commun/Application.h"
#include "commun/ImageRessource.h"
#include "commun/Twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>

using namespace commun;

Pop::Pop(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Pop"));
    setWindowTitle(Application::titre());
    setWindowIcon(IconeRessource(QStringLiteral(":/icones/mijotine.png")));
    resize(twips::taille(4680, 3195));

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

namespace {

bool surUnEcran(const QRect &zone)
{
    for (const QScreen *ecran : QGuiApplication::screens()) {
        if (ecran->geometry().intersects(zone))
            return true;
    }
    return false;
}

} // namespace

void Pop::garer(const QRect &fenetrePrincipale)
{
    m_derriere = fenetrePrincipale;
    QRect bureau;
    for (const QScreen *ecran : QGuiApplication::screens())
        bureau |= ecran->geometry();
    // Above the whole desktop, its frame included, in the main window's column.
    const int marge = 200;
    move(fenetrePrincipale.center().x() - width() / 2, bureau.top() - height() - marge);
}

void Pop::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_derriere.isNull() || !surUnEcran(frameGeometry()))
        return;
    const QPoint derriere = m_derriere.center() - QPoint(width() / 2, height() / 2);
    if (pos() != derriere) {
        move(derriere);
        lower();
    }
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
