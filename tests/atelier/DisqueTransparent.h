#pragma once

#include <QImage>
#include <QPainter>
#include <algorithm>

// A red disc at half opacity on a transparent ground, centred in a picture of the
// given size, 2 pixels clear of its nearer edges.
inline QImage DisqueTransparent(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0, 128));
    const int rayon = std::min(largeur, hauteur) / 2 - 2;
    p.drawEllipse(QPoint(largeur / 2, hauteur / 2), rayon, rayon);
    return image;
}

// The disc's colour composed on white: red at half strength over the white ground.
inline bool RougeSurBlanc(QRgb p)
{
    return qRed(p) == 255 && qAbs(qGreen(p) - 127) <= 1 && qAbs(qBlue(p) - 127) <= 1;
}
