#include "AffichageTemporaire.h"

namespace commun {

AffichageTemporaire::AffichageTemporaire(QWidget *widget) : widget_(widget)
{
    if (widget_) {
        widget_->raise();
        widget_->show();
        widget_->repaint();
    }
}

AffichageTemporaire::~AffichageTemporaire()
{
    if (widget_) {
        widget_->hide();
    }
}

} // namespace commun
