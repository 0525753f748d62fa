/*
 * Centres the window's frame, title bar included, since move() positions the frame and not the
 * client area.
 */
#include "Centrage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace commun {

void centrerSurEcran(QWidget &fenetre)
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    QRect place = fenetre.frameGeometry();
    place.moveCenter(ecran->availableGeometry().center());
    fenetre.move(place.topLeft());
}

} // namespace commun
