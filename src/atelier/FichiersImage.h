#pragma once

#include <QImage>
#include <QString>

namespace atelier {

// The workshop's picture files.

// Reads a picture by its content, whatever the name's extension. Pictures larger
// than the image reader's default allocation limit load too: the limit is raised to
// the machine's memory first. A null picture when the file cannot be read as one.
QImage chargerImage(const QString &chemin);

// The image reader's allocation limit, in megabytes, that chargerImage() sets: the
// physical memory of the machine.
int limiteAllocationMo();

// Writes the picture in bitmap form, whatever the name's extension. False when the
// file could not be written (an existing file is then left as it was).
bool enregistrerBitmap(const QImage &image, const QString &chemin);

// The name a picture is saved under: a name ending in ".jpg" or ".jpeg", in any case,
// ends in ".bmp" instead; any other name is kept.
QString nomBitmap(const QString &nom);

// The work file through which every turn and mirror passes its result: temp.bmp in
// the program folder.
QString fichierTravail();

// Writes the picture to `chemin` as a bitmap and reads it back: the picture that the
// workshop goes on with, whatever it was before. When the file cannot be written or
// read back, the picture as given (nothing is lost for a full or read-only folder).
QImage passerParFichier(const QImage &image, const QString &chemin);

} // namespace atelier
