#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

// A Windows metafile written record by record: a placeable header giving 100 × 60
// units at 96 units per inch (so 100 × 60 pixels), a white ground over the whole
// picture and a red rectangle on it, both drawn without outline.
namespace metafichier {

inline constexpr int Largeur = 100;
inline constexpr int Hauteur = 60;
// The red rectangle, in pixels of the drawn picture.
inline const QRect Rectangle(20, 10, 40, 30);

QByteArray RectangleRouge();

// The same file cut short after `octets` bytes: its header announces records that are
// not there.
QByteArray Tronque(int octets);

// Writes `contenu` to `chemin`; false when it cannot.
bool Ecrire(const QString &chemin, const QByteArray &contenu);

} // namespace metafichier
