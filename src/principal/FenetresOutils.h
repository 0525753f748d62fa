#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class Frmmain;

// The windows that the tool bar opens (manual entry, web import, recipe card, picture
// workshop, search, about) live in libraries built on top of this one. The program
// registers how to show each at start-up, so the main window never links them.
namespace FenetresOutils {

// Shows the window of a tool and returns it (nullptr when it could not be shown).
using Afficheur = std::function<QWidget *(Frmmain &principale)>;

// Replaces what a tool shows; an empty afficheur removes it.
void enregistrer(int outil, Afficheur afficheur);

// Shows the window of `outil`; nullptr when no window is registered for it.
QWidget *afficher(int outil, Frmmain &principale);

// The window last shown for `outil` while it still exists, else nullptr: the
// task-bar restore brings it back.
QWidget *derniere(int outil);

// Makes derniere(outil) nullptr, the window staying as it is: the next showing, the
// restore's included, goes through the tool's afficheur.
void oublier(int outil);

// Shows `fenetre` modally in place of the main window, centred on the screen: the main
// window is hidden until `fenetre` is hidden, closed or destroyed, then shown again.
// Returns `fenetre`.
QWidget *afficherALaPlace(QWidget *fenetre, Frmmain &principale);

} // namespace FenetresOutils
