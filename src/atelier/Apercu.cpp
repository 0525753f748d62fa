#include "Apercu.h"

#include <cmath>

namespace atelier {

namespace {

// The preview's place for a given height or width margin. "Taller than the frame"
// compares height / width ratios cross-multiplied, so equal proportions take the
// width branch exactly.
QRect placer(const QRect &cadre, const QSize &image, int margeHauteur, int margeLargeur)
{
    if (image.width() <= 0 || image.height() <= 0 || cadre.width() <= 0 || cadre.height() <= 0)
        return {};
    const qint64 w = image.width(), h = image.height();
    double largeur, hauteur;
    if (qint64(cadre.height()) * w < h * qint64(cadre.width())) {
        hauteur = cadre.height() - margeHauteur;
        largeur = hauteur * double(w) / double(h);
    } else {
        largeur = cadre.width() - margeLargeur;
        hauteur = largeur * double(h) / double(w);
    }
    // Sizes are whole twips as a control holds them; the centring rounds the spare
    // room to even and drops the remainder of the halving.
    const int l = int(std::lround(largeur));
    const int ht = int(std::lround(hauteur));
    const int gauche = cadre.left() + int(std::nearbyint(double(cadre.width()) - largeur)) / 2;
    const int haut = cadre.top() + int(std::nearbyint(double(cadre.height()) - hauteur)) / 2;
    return {gauche, haut, l, ht};
}

} // namespace

QRect ajusterApercu(const QRect &cadre, const QSize &image)
{
    return placer(cadre, image, 50, 50);
}

QRect ajusterNumerisation(const QRect &cadre, const QSize &image)
{
    return placer(cadre, image, 0, 10);
}

} // namespace atelier
