#pragma once

#include <QImage>
#include <QString>

// The picture a file holds, read by its content whatever its extension says (the
// recipe writers save bitmaps under ".jpg" names). A null image when the file is
// missing or holds no picture.
QImage LireImage(const QString &chemin);
