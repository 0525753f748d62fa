#pragma once

#include <QString>

namespace principal {
class Frmmain;
} // namespace principal
class QWidget;

// The embedded browser comes with the web import window, not with the program: loaded at
// start-up, the browser engine makes a shared OpenGL context before the first window, and
// on a machine without GPU that is a software renderer started for nothing. So the web
// import window lives in a module beside the program (mijotine-web.so), loaded at its
// first opening, with what the engine expects to find then.

namespace creation {

// What the engine needs before it is loaded; the QApplication must exist. The shared
// OpenGL context it renders with, made once (a desktop with a GPU keeps its hardware
// rendering); and, only when the program runs as root (where the engine refuses its
// sandbox), the sandbox turned off. Everyone else browses sandboxed.
void PreparerNavigateur();

// A new web import window over `principale`, from the module (loaded at the first call,
// PreparerNavigateur first). nullptr when the module cannot be loaded: the user was told.
QWidget *CreerFacile(principal::Frmmain &principale);

// Where the module is looked for: beside the program unless set otherwise (tests).
QString &CheminModuleNavigateur();

// The module's entry: a new web import window over a main window.
using CreateurFacile = QWidget *(*)(principal::Frmmain &principale);
inline constexpr char NomCreateurFacile[] = "mijotine_creer_facile";

} // namespace creation
