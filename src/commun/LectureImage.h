#pragma once

#include <QImage>
#include <QString>

namespace commun {

// The one reader of picture files, for every window that loads one: the main window's
// recipe photo (and so the card), the creation windows and the workshop.
//
// A file is read by its content, whatever its extension says (the recipe writers save
// bitmaps under ".jpg" names): any format of Qt's image readers, and Windows
// metafiles (WMF, with or without their placeable header), which are drawn through
// libwmf's converter `wmf2svg`, run on a private copy of the file with a time limit,
// and rendered at the size the converter gives, on a transparent ground.
//
// Pictures larger than the image reader's default allocation limit load too: the
// limit is raised to the machine's memory first. The orientation a photo's EXIF data
// records is applied, as picture viewers do.
//
// A null picture when the file is missing, holds no picture, or is a metafile the
// converter refuses, crashes on or takes too long over (or when it is not installed).
QImage LireImage(const QString &chemin);

// The image reader's allocation limit, in megabytes, that LireImage() sets: the
// physical memory of the machine.
int limiteAllocationMo();

// True when `debut`, the first bytes of a file, open a Windows metafile.
bool estMetafichier(const QByteArray &debut);

} // namespace commun
