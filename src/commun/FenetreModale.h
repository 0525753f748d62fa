#pragma once

class QWidget;

namespace commun {

// Shows a top-level window modally to the whole program and returns once it has been
// hidden or deleted: the caller goes on after the window closes, as after a modal
// dialog. A window that is hidden again before the loop starts returns at once.
void afficherModale(QWidget &fenetre);

} // namespace commun
