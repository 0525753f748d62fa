#include "Panneau.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace commun {

Panneau::Panneau(QWidget *parent) : QFrame(parent)
{}

void Panneau::setTexte(const QString &texte)
{
    texte_ = texte;
    update();
}

void Panneau::setCouleurTexte(const QColor &couleur)
{
    couleurTexte_ = couleur;
    update();
}

void Panneau::setCouleurFond(const QColor &couleur)
{
    couleurFond_ = couleur;
    update();
}

void Panneau::setAlignement(Qt::Alignment alignement)
{
    alignement_ = alignement;
    update();
}

void Panneau::paintEvent(QPaintEvent *event)
{
    {
        QPainter peintre(this);
        if (couleurFond_.isValid()) {
            peintre.fillRect(rect(), couleurFond_);
        }
        if (!texte_.isEmpty()) {
            peintre.setFont(font());
            peintre.setPen(couleurTexte_);
            peintre.drawText(contentsRect(), int(alignement_) | Qt::TextWordWrap, texte_);
        }
    }
    QFrame::paintEvent(event);
}

void Panneau::mouseReleaseEvent(QMouseEvent *event)
{
    // The release that ends a double click is no second click.
    const bool finDoubleClic = std::exchange(doubleClicEnCours_, false);
    if (event->button() == Qt::LeftButton && !finDoubleClic &&
        rect().contains(event->position().toPoint())) {
        emit clic();
    }
    QFrame::mouseReleaseEvent(event);
}

void Panneau::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        doubleClicEnCours_ = true;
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
