#pragma once

class Frmmain;
class QWidget;

// The main window's tool 2: loads the card from the recipe on display and shows it
// modally in place of the main window, which comes back when the card is hidden.
// Returns the card.
QWidget *AfficherFiche(Frmmain &principale);
