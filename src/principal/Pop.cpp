/*
 * Keeps a window present in the task bar but out of the user's sight, and owns the pop-up menus.
 * Parking works in two stages that share m_derriere: garer records the main window's place and
 * moves off the screens, then moveEvent corrects the position if the window comes back onto one.
 * Closing and minimising are only reported by signals, for the receiver to act on.
 */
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

namespace principal {

Pop::Pop(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Pop"));
    setWindowTitle(Application::titre());
    setWindowIcon(IconeRessource(QStringLiteral(":/icones/mijotine.png")));
    resize(twips::taille(4680, 3195));

    // The menu belongs to this window and is deleted with it; the actions added below belong to
    // their menu in the same way.
    auto menu = [this](const char *nom, const QString &texte) {
        auto *m = new QMenu(texte, this);
        m->setObjectName(QString::fromLatin1(nom));
        return m;
    };
    auto article = [](QMenu *m, const char *nom, const QString &texte) {
        QAction *a = m->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    Menu1 = menu("Menu1", QStringLiteral("&Menu1"));
    Ajouter = article(Menu1, "Ajouter", QStringLiteral("&Ajouter"));
    Modifier = article(Menu1, "Modifier", QStringLiteral("&Modifier"));
    Supprimer = article(Menu1, "Supprimer", QStringLiteral("&Supprimer"));
    Menu2 = menu("Menu2", QStringLiteral("&Menu2"));
    ModifPhoto = article(Menu2, "ModifPhoto", QStringLiteral("&Modifier la photo"));
    SuppPhoto = article(Menu2, "SuppPhoto", QStringLiteral("&Supprimer la photo"));
}

std::function<void(QMenu &)> &Pop::ouvertureMenu()
{
    // One function for the whole program, returned by reference so that a caller can assign it.
    // While it is empty, menus open normally.
    static std::function<void(QMenu &)> f;
    return f;
}

namespace {

void ouvrir(QMenu &menu)
{
    if (Pop::ouvertureMenu()) {
        Pop::ouvertureMenu()(menu);
        return;
    }
    // popup returns at once, without waiting for a choice; the choice arrives later through the
    // triggered signal of the action.
    menu.popup(QCursor::pos());
}

} // namespace

void Pop::ouvrirMenu1()
{
    ouvrir(*Menu1);
}

void Pop::ouvrirMenu2()
{
    ouvrir(*Menu2);
}

namespace {

bool surUnEcran(const QRect &zone)
{
    for (const QScreen *ecran : QGuiApplication::screens()) {
        // One shared pixel is enough to count as on a screen; merely lying against its edge is
        // not.
        if (ecran->geometry().intersects(zone))
            return true;
    }
    return false;
}

} // namespace

void Pop::garer(const QRect &fenetrePrincipale)
{
    // Recorded before the move, because moving raises moveEvent, which reads it.
    m_derriere = fenetrePrincipale;
    QRect bureau;
    for (const QScreen *ecran : QGuiApplication::screens())
        bureau |= ecran->geometry();
    // Above the whole desktop, its frame included, in the main window's column.
    const int marge = 200;
    // The union of the screens is used because one of them may lie above the main one, at negative
    // heights. height() leaves out the frame, for which the margin makes room: with the desktop's
    // top at 0, a window 200 high goes to y = -400 and ends 200 above the screens.
    move(fenetrePrincipale.center().x() - width() / 2, bureau.top() - height() - marge);
}

void Pop::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Until garer has run, m_derriere is null and the window may be moved freely.
    if (m_derriere.isNull() || !surUnEcran(frameGeometry()))
        return;
    const QPoint derriere = m_derriere.center() - QPoint(width() / 2, height() / 2);
    // move raises moveEvent again; this test ends the exchange once the window is in place.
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
    // Each change of window state is reported, not only minimising, so false may arrive with no
    // true before it.
    if (event->type() == QEvent::WindowStateChange)
        emit reduite(windowState() & Qt::WindowMinimized);
}

} // namespace principal
