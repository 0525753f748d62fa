#pragma once

#include <QRect>
#include <QSize>

namespace atelier {

// Where the workshop's stretched preview goes inside its frame, all in twips in the
// window's coordinates. `image` is the picture's natural size in twips (15 per pixel).
// A picture without a positive width and height gets an empty place.

// After an open, a turn or a mirror: the limiting side of the frame less 50 twips,
// proportions kept, centred.
QRect ajusterApercu(const QRect &cadre, const QSize &image);

// After a scan: the full height of the frame when the picture is taller than the
// frame's proportions, else its width less 10 twips; proportions kept, centred.
QRect ajusterNumerisation(const QRect &cadre, const QSize &image);

} // namespace atelier
