/*
 * Pushes a wait cursor on Qt's override stack and pops it, keeping the calls paired.
 */
#include "CurseurSablier.h"

#include <QCursor>
#include <QGuiApplication>

namespace commun {

CurseurSablier::CurseurSablier()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CurseurSablier::~CurseurSablier()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace commun
