#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The user's own pointer and keyboard, through the X server (xdotool), for tests on
// the xcb platform: unlike an event sent inside the program, a real click activates
// the window under the pointer, and lands on whichever window is on top there.
void CliquerReellement(QWidget *w, QPoint endroit);
void FrapperReellement(const QString &touche);
