/*
 * Draws a percentage as a filled band inside a one-pixel border.
 */
#include "BarreChargement.h"

#include <QPainter>

namespace principal {

BarreChargement::BarreChargement(QWidget *parent) : QWidget(parent)
{}

void BarreChargement::setValeur(int pourcent)
{
    pourcent = std::clamp(pourcent, 0, 100);
    if (pourcent == m_valeur)
        return;
    m_valeur = pourcent;
    // update() would wait for the event loop.
    if (isVisible())
        repaint();
}

void BarreChargement::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 243, 228));
    QRect plein = rect().adjusted(1, 1, -1, -1);
    // A widget 202 pixels wide has 200 inside, so 33 percent fills 66.
    plein.setWidth(plein.width() * m_valeur / 100);
    p.fillRect(plein, QColor(176, 92, 52));
    p.setPen(QColor(120, 70, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace principal
