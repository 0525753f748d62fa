#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace principal {

class Frmmain;

// The windows that the tool bar opens (manual entry, web import, recipe card, picture
// workshop, search, about) live in libraries built on top of this one. The program
// registers how to show each at start-up, so the main window never links them.
namespace FenetresOutils {

// Shows the window of a tool and returns it (nullptr when it could not be shown).
using Afficheur = std::function<QWidget *(Frmmain &principale)>;

// Replaces what a tool shows; an empty afficheur removes it.
void enregistrer(int outil, Afficheur afficheur);

// Where a tool window stands: in place of the main window, which is hidden until the
// tool window closes (the tool bar), or over the main window, which stays visible
// under it (the task-bar restore).
enum class Place { ALaPlace, SurLaPrincipale };

// Shows the window of `outil`, at `place` when its afficheur shows it through
// afficherALaPlace; nullptr when no window is registered for it. A dialog has closed
// again when this returns.
QWidget *afficher(int outil, Frmmain &principale, Place place = Place::ALaPlace);

// The window last shown for `outil` while it still exists, else nullptr: the
// task-bar restore brings it back.
QWidget *derniere(int outil);

// Makes derniere(outil) nullptr, the window staying as it is: the next showing, the
// restore's included, goes through the tool's afficheur.
void oublier(int outil);

// The task-bar restore of `outil`: its window, shown again as it was left when it is
// still loaded, else loaded anew, comes modally over the visible main window, on top
// and active. Nothing when its window is open already. Returns the window shown.
QWidget *rouvrir(int outil, Frmmain &principale);

// Shows `fenetre` modally for its tool, on top and active: in place of the main window,
// which is hidden until `fenetre` is hidden, closed or destroyed, then shown again;
// over the visible main window when afficher was asked for Place::SurLaPrincipale. A
// window that is no dialog is centred on the screen and left open; a dialog stands
// over the main window and runs its own loop, and this returns when it has closed.
// Returns `fenetre` (nullptr once a dialog destroyed itself).
QWidget *afficherALaPlace(QWidget *fenetre, Frmmain &principale);

// The same, over the visible main window whoever asks (the about window).
QWidget *afficherSurLaPrincipale(QWidget *fenetre, Frmmain &principale);

// Runs `action` once, when `fenetre` is next hidden or destroyed.
void quandFermee(QWidget *fenetre, std::function<void()> action);

} // namespace FenetresOutils

} // namespace principal
