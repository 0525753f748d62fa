#pragma once

class QWidget;

namespace commun {

// Places a window at the centre of the primary screen's available area (task bars
// left out, the screen's offset included); nothing without a screen.
void centrerSurEcran(QWidget &fenetre);

} // namespace commun
