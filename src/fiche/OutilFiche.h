#pragma once

namespace principal {
class Frmmain;
} // namespace principal
class QWidget;

namespace fiche {

// The main window's tool 2: loads the card from the recipe on display and shows it
// modally in place of the main window, which comes back when the card is hidden.
// Returns the card; nullptr, and nothing shown, when no recipe is on display.
QWidget *AfficherFiche(principal::Frmmain &principale);

} // namespace fiche
