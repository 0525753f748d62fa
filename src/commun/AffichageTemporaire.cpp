/*
 * Ties a widget's visibility to a scope; the QPointer turns null if the widget dies first, hence
 * both checks.
 */
#include "AffichageTemporaire.h"

namespace commun {

AffichageTemporaire::AffichageTemporaire(QWidget *widget) : m_widget(widget)
{
    if (m_widget) {
        m_widget->raise();
        m_widget->show();
        m_widget->repaint();
    }
}

AffichageTemporaire::~AffichageTemporaire()
{
    if (m_widget) {
        m_widget->hide();
    }
}

} // namespace commun
