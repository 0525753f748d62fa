/*
 * Plays the four mouse events of a left double click synchronously, building the third by hand.
 */
#include "DoubleClic.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

void DoubleCliquer(QWidget *widget, QPoint point)
{
    // QPoint(0, 0) is null too, so asking for the top-left corner clicks the centre.
    if (point.isNull())
        point = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QMouseEvent double_(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &double_);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}
