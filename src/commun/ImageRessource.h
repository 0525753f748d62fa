#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace commun {

// A picture of the program's resources, by its path (":/peaux/principal.png"). The
// build stores beside each picture a raw twin (":/brut" followed by the same path:
// pixels in the format the paint engine draws, uncompressed), and the pixmap uses it in
// place: nothing is decoded or copied. Without a twin, the picture file is decoded.
QPixmap ImageRessource(const QString &chemin);
QIcon IconeRessource(const QString &chemin);

} // namespace commun
