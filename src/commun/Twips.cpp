/*
 * Converts between twips and pixels.
 */
#include "Twips.h"

namespace commun::twips {

int versPixels(int twips)
{
    const int demi = ParPixel / 2;
    // Integer division drops the fraction, so half a pixel is added first, on the magnitude so
    // that negatives mirror positives: 22 gives 29 / 15 = 1, 23 gives 30 / 15 = 2, and -23 gives
    // -2.
    return twips >= 0 ? (twips + demi) / ParPixel : -((-twips + demi) / ParPixel);
}

double versPixels(double twips)
{
    return twips / ParPixel;
}

int depuisPixels(int pixels)
{
    return pixels * ParPixel;
}

double depuisPixels(double pixels)
{
    return pixels * ParPixel;
}

QRect rectangle(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(versPixels(gauche), versPixels(haut), versPixels(largeur), versPixels(hauteur));
}

QPoint point(int gauche, int haut)
{
    return QPoint(versPixels(gauche), versPixels(haut));
}

QSize taille(int largeur, int hauteur)
{
    return QSize(versPixels(largeur), versPixels(hauteur));
}

} // namespace commun::twips
