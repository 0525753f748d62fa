#pragma once

namespace principal {
class Frmmain;
} // namespace principal
class QWidget;

namespace atelier {

// Tool 3 of the main window: a new workshop opens modally in place of the main window,
// which comes back when the workshop is left. The workshop is deleted when it closes,
// so each opening starts without a picture.
QWidget *AfficherAcquisition(principal::Frmmain &principale);

} // namespace atelier
