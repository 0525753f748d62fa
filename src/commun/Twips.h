#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace commun::twips {

// The one scale between the twips that every place and size is given in and the
// pixels of the screen.
inline constexpr int ParPixel = 15;

// Twips to pixels, to the nearest pixel (a twip count never falls on a half pixel).
int versPixels(int twips);
double versPixels(double twips);

int depuisPixels(int pixels);
double depuisPixels(double pixels);

// Left, top, width and height in twips, each converted on its own as the original
// controls' properties are.
QRect rectangle(int gauche, int haut, int largeur, int hauteur);
QPoint point(int gauche, int haut);
QSize taille(int largeur, int hauteur);

} // namespace commun::twips
