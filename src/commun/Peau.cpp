/*
 * Paints a picture in a widget according to a display mode. A new picture and a mode change both
 * pass through ajusterTaille, which resizes the widget only in mode 2, and then ask for a repaint.
 */
#include "Peau.h"

#include "Reglages.h"

#include <QPainter>

namespace commun {

Peau::Peau(QWidget *parent) : QWidget(parent)
{}

void Peau::setImage(const QPixmap &image)
{
    m_image = image;
    ajusterTaille();
    update();
}

void Peau::setModeAffichage(int mode)
{
    if (mode == 2 && m_mode != 2) {
        // Saved only on entering mode 2: a repeated call with 2 would otherwise record the
        // picture's size as the window's.
        m_tailleHorsMode2 = size();
    } else if (mode != 2 && m_mode == 2 && m_tailleHorsMode2.isValid()) {
        // Leaving mode 2 gives the skin back the size its window gave it.
        resize(m_tailleHorsMode2);
    }
    m_mode = mode;
    ajusterTaille();
    update();
}

void Peau::appliquerModeStocke()
{
    setModeAffichage(Reglages::modeAffichage());
}

void Peau::ajusterTaille()
{
    if (m_mode == 2 && !m_image.isNull()) {
        // A picture 200 pixels wide with a pixel ratio of 2 makes the widget 100 wide.
        resize(m_image.deviceIndependentSize().toSize());
    }
}

void Peau::paintEvent(QPaintEvent *)
{
    if (m_image.isNull()) {
        return;
    }
    QPainter peintre(this);
    if (m_mode == 1) {
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.drawPixmap(rect(), m_image);
    } else {
        peintre.drawPixmap(0, 0, m_image);
    }
}

} // namespace commun
