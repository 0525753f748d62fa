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

} // namespace FenetresOutils
