#include "Peau.h"

#include "Reglages.h"

#include <QPainter>

namespace commun {

Peau::Peau(QWidget *parent) : QWidget(parent)
{}

void Peau::setImage(const QPixmap &image)
{
    image_ = image;
    ajusterTaille();
    update();
}

void Peau::setModeAffichage(int mode)
{
    if (mode == 2 && mode_ != 2) {
        tailleHorsMode2_ = size();
    } else if (mode != 2 && mode_ == 2 && tailleHorsMode2_.isValid()) {
        // Leaving mode 2 gives the skin back the size its window gave it.
        resize(tailleHorsMode2_);
    }
    mode_ = mode;
    ajusterTaille();
    update();
}

void Peau::appliquerModeStocke()
{
    setModeAffichage(Reglages::modeAffichage());
}

void Peau::ajusterTaille()
{
    if (mode_ == 2 && !image_.isNull()) {
        resize(image_.deviceIndependentSize().toSize());
    }
}

void Peau::paintEvent(QPaintEvent *)
{
    if (image_.isNull()) {
        return;
    }
    QPainter peintre(this);
    if (mode_ == 1) {
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.drawPixmap(rect(), image_);
    } else {
        peintre.drawPixmap(0, 0, image_);
    }
}

} // namespace commun
