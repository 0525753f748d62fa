#pragma once

#include <QPoint>

class QWidget;

// A double click as the window system delivers it: press, release, double-click
// press, release, at `point` (the widget's centre when null).
void DoubleCliquer(QWidget *widget, QPoint point = QPoint());
