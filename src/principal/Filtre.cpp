/*
 * Hands each filtered event to a stored function; if that function throws, the event passes on
 * unconsumed.
 */
#include "Filtre.h"

namespace principal {

Filtre::Filtre(QObject *proprietaire, std::function<bool(QEvent &)> action)
    : QObject(proprietaire), m_action(std::move(action))
{}

bool Filtre::eventFilter(QObject *, QEvent *evenement)
{
    try {
        return m_action(*evenement);
    } catch (...) {
        return false;
    }
}

} // namespace principal
