#pragma once

#include <QWidget>

// The window that stands for the program in the task bar: an ordinary captioned
// window the user never works with, parked behind the main window.
class Pop : public QWidget
{
    Q_OBJECT

public:
    explicit Pop(QWidget *parent = nullptr);

signals:
    // The user closes it from the task bar; the handler asks the quit question.
    void fermetureDemandee();

protected:
    void closeEvent(QCloseEvent *event) override;
};
