#pragma once

class Frmmain;
class QWidget;

// The main window's tool 2: loads the card from the recipe on display and shows it
// modally in place of the main window, which comes back when the card is hidden.
// Returns the card; nullptr, and nothing shown, when no recipe is on display.
QWidget *AfficherFiche(Frmmain &principale);
