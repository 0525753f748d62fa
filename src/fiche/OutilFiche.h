#pragma once

class Frmmain;
class QWidget;

// The main window's tool 2: hides the main window, loads the card from the recipe
// on display, shows it modally and shows the main window again once the card is
// hidden. Returns the card.
QWidget *AfficherFiche(Frmmain &principale);
