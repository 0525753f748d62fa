#pragma once

#include <QImage>
#include <functional>

namespace atelier {

// Told after each band of destination rows of a quarter turn: `fait` rows of `total`
// are done (0 < fait <= total). The workshop moves its progress bar and lets waiting
// events run there.
using Progression = std::function<void(int fait, int total)>;

// Exact quarter turns: every pixel lands once, none is lost or invented. The result
// is H wide and W high for a W x H source, in the source's format (pictures of fewer
// than 8 bits per pixel come back as 8-bit indexed pictures with the same colours),
// with its colour table and its horizontal and vertical resolutions exchanged.
// Counter-clockwise on screen: destination (X, Y) = source (W - 1 - Y, X).
QImage pivoterGauche(const QImage &source, const Progression &progression = {});
// Clockwise on screen: destination (X, Y) = source (Y, H - 1 - X).
QImage pivoterDroite(const QImage &source, const Progression &progression = {});

// Left to right: destination (X, Y) = source (W - 1 - X, Y).
QImage miroirHorizontal(const QImage &source);
// Top to bottom: destination (X, Y) = source (X, H - 1 - Y).
QImage miroirVertical(const QImage &source);

} // namespace atelier
