#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;

namespace principal {

// The window that stands for the program in the task bar: an ordinary captioned
// window the user never works with, parked behind the main window. It owns the
// pop-up menus of the main window: Menu1 for its two lists, Menu2 for the photo frame.
class Pop : public QWidget
{
    Q_OBJECT

public:
    explicit Pop(QWidget *parent = nullptr);

    // Menu1, the lists' pop-up menu, and its items. Whoever opens it sets which items
    // are enabled first.
    QMenu *Menu1 = nullptr;
    QAction *Ajouter = nullptr;
    QAction *Modifier = nullptr;
    QAction *Supprimer = nullptr;

    // Menu2, the photo frame's pop-up menu, and its items.
    QMenu *Menu2 = nullptr;
    QAction *ModifPhoto = nullptr;
    QAction *SuppPhoto = nullptr;

    // Opens Menu1 or Menu2 at the pointer, through the seam below when one is set.
    void ouvrirMenu1();
    void ouvrirMenu2();

    // Parks the window where the user never sees it: wholly outside every screen,
    // above the main window's place `fenetrePrincipale`. A window manager that pulls
    // it back onto a screen finds it moved behind the main window, which is larger.
    void garer(const QRect &fenetrePrincipale);
    // Seam for tests: replaces the opening of a pop-up menu (which would wait for the
    // user) by whatever it does with the menu.
    static std::function<void(QMenu &)> &ouvertureMenu();

signals:
    // The user closes it from the task bar; the handler asks the quit question.
    void fermetureDemandee();
    // Minimised (true) or brought back (false) from the task bar.
    void reduite(bool minimisee);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QRect m_derriere; // the main window's place while parked; null otherwise
};

} // namespace principal
