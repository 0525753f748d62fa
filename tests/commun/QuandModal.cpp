#include "QuandModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// A modal box may take long to show on a loaded machine (a file dialog reads its folder
// first): the action waits for it a whole minute.
constexpr int EssaisMax = 6000; // every 10 ms

} // namespace

void QuandModal(std::function<void(QWidget *)> action)
{
    auto *minuterie = new QTimer;
    auto essais = std::make_shared<int>(0);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && *essais <= EssaisMax) {
            minuterie->stop();
            minuterie->deleteLater();
            action(modal);
        } else if (modal) {
            // Too late for the action: the box is closed so the test fails instead of
            // waiting for ever.
            minuterie->stop();
            minuterie->deleteLater();
            modal->close();
        } else if (++*essais == EssaisMax + 1) {
            for (QWidget *w : QApplication::topLevelWidgets())
                w->close();
        }
    });
    minuterie->start(10);
}
