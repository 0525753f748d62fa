// The yardstick of the start-up bench: a bare Qt window of the main window's size,
// nothing else linked or done. It runs until killed.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.resize(1024, 771);
    fenetre.show();
    return app.exec();
}
