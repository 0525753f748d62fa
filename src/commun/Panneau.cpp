/*
 * Paints a framed panel with an optional background and caption, and turns mouse events into
 * signals. Each setter stores its value and schedules a repaint, from which paintEvent draws. The
 * double click and release handlers share one flag, so that a double click does not end in a
 * second clic.
 */
#include "Panneau.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace commun {

Panneau::Panneau(QWidget *parent) : QFrame(parent)
{}

void Panneau::setTexte(const QString &texte)
{
    m_texte = texte;
    update();
}

void Panneau::setCouleurTexte(const QColor &couleur)
{
    m_couleurTexte = couleur;
    update();
}

void Panneau::setCouleurFond(const QColor &couleur)
{
    m_couleurFond = couleur;
    update();
}

void Panneau::setAlignement(Qt::Alignment alignement)
{
    m_alignement = alignement;
    update();
}

void Panneau::paintEvent(QPaintEvent *event)
{
    {
        // The inner block destroys this painter before QFrame::paintEvent opens its own: a widget
        // takes only one active painter at a time. The frame comes last, so the background cannot
        // cover it.
        QPainter peintre(this);
        if (m_couleurFond.isValid()) {
            peintre.fillRect(rect(), m_couleurFond);
        }
        if (!m_texte.isEmpty()) {
            peintre.setFont(font());
            peintre.setPen(m_couleurTexte);
            peintre.drawText(contentsRect(), int(m_alignement) | Qt::TextWordWrap, m_texte);
        }
    }
    QFrame::paintEvent(event);
}

void Panneau::mouseReleaseEvent(QMouseEvent *event)
{
    // The release that ends a double click is no second click.
    const bool finDoubleClic = std::exchange(m_doubleClicEnCours, false);
    // A press dragged off the panel before its release gives no clic.
    if (event->button() == Qt::LeftButton && !finDoubleClic &&
        rect().contains(event->position().toPoint())) {
        emit clic();
    }
    QFrame::mouseReleaseEvent(event);
}

void Panneau::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_doubleClicEnCours = true;
        emit doubleClic();
    }
    QFrame::mouseDoubleClickEvent(event);
}

void Panneau::enterEvent(QEnterEvent *event)
{
    emit entree();
    QFrame::enterEvent(event);
}

void Panneau::leaveEvent(QEvent *event)
{
    emit sortie();
    QFrame::leaveEvent(event);
}

} // namespace commun
