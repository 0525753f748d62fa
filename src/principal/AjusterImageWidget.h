#pragma once

#include <QSize>

class QLabel;
class QWidget;

namespace principal {

// Fits the picture label `img` into its frame `cadre` (CalculerAjustement on the
// sizes in twips): turns on stretching, then sizes and centres the label in the
// frame's coordinates. `tailleNaturelle` is the picture's natural size in pixels,
// read from the hidden ImageTemp that holds the same picture. A picture without
// size (a cleared one) leaves the label's place untouched.
void AjusterImage(const QWidget &cadre, QLabel &img, QSize tailleNaturelle);

// The same, with the natural size of the picture that `imageTemp` holds.
void AjusterImage(const QWidget &cadre, QLabel &img, const QLabel &imageTemp);

} // namespace principal
