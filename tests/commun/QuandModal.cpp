#include "QuandModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

void QuandModal(std::function<void(QWidget *)> action)
{
    auto *minuterie = new QTimer;
    auto essais = std::make_shared<int>(0);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [=] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            minuterie->stop();
            minuterie->deleteLater();
            action(modal);
        } else if (++*essais > 500) {
            minuterie->stop();
            minuterie->deleteLater();
            for (QWidget *w : QApplication::topLevelWidgets())
                w->close();
        }
    });
    minuterie->start(10);
}
