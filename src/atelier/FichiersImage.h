#pragma once

#include <QImage>
#include <QString>

namespace atelier {

// The workshop's picture files.

// The picture as the workshop's hidden picture boxes hold it: its transparent and
// half-transparent parts composed on their background, the window's colour (white).
// A picture without an alpha channel is returned as it is.
QImage surFondFenetre(const QImage &image);

// Writes the picture in bitmap form, whatever the name's extension; a bitmap has no
// transparency, so the picture is composed on the window's colour first. False when
// the file could not be written (an existing file is then left as it was).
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
