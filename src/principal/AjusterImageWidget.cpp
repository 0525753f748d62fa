/*
 * Fits a picture label into its frame by converting pixel sizes to twips for CalculerAjustement
 * and its result back to pixels.
 */
#include "AjusterImageWidget.h"

#include "AjusterImage.h"
#include "commun/Twips.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace principal {

namespace {

// Fitted sizes may hold half twips (2502.5): one rounding, to the nearest pixel.
int EnPixels(double twips)
{
    return static_cast<int>(std::nearbyint(commun::twips::versPixels(twips)));
}

} // namespace

void AjusterImage(const QWidget &cadre, QLabel &img, QSize tailleNaturelle)
{
    img.setScaledContents(true);
    const Ajustement a = CalculerAjustement(commun::twips::depuisPixels(tailleNaturelle.width()),
                                            commun::twips::depuisPixels(tailleNaturelle.height()),
                                            commun::twips::depuisPixels(cadre.width()),
                                            commun::twips::depuisPixels(cadre.height()));
    // Stretching is already on at this point; only the geometry is left alone.
    if (!a.ajuste)
        return;
    // In a frame narrower than the 400 twips of margin the fitted width is negative: 300 gives
    // -100, shown as 0.
    img.setGeometry(EnPixels(a.gauche), EnPixels(a.haut), std::max(0, EnPixels(a.largeur)),
                    std::max(0, EnPixels(a.hauteur)));
}

void AjusterImage(const QWidget &cadre, QLabel &img, const QLabel &imageTemp)
{
    // The pixmap's size divided by its pixel ratio, so that a high-density picture does not count
    // as larger.
    AjusterImage(cadre, img, imageTemp.pixmap().deviceIndependentSize().toSize());
}

} // namespace principal
