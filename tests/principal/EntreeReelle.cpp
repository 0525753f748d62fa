#include "EntreeReelle.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

void CliquerReellement(QWidget *w, QPoint endroit)
{
    // The server takes the motion and the click in turn: no wait between them (with
    // --sync, a pointer already in place waits for a motion that never comes).
    const QPoint ecran = w->mapToGlobal(endroit);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QString::number(ecran.x()),
                                QString::number(ecran.y()), QStringLiteral("click"),
                                QStringLiteral("1")}),
             0);
}

void FrapperReellement(const QString &touche)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), touche}), 0);
}
