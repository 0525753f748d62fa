/*
 * Blocks the caller in a local event loop, which ends when an event filter sees the window hidden
 * or when the window is destroyed.
 */
#include "FenetreModale.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace commun {

namespace {

// Ends the loop when the window it watches is hidden.
class FinALaFermeture : public QObject
{
public:
    explicit FinALaFermeture(QEventLoop &boucle) : boucle_(boucle) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Hide)
            boucle_.quit();
        return QObject::eventFilter(objet, evenement);
    }

private:
    QEventLoop &boucle_;
};

} // namespace

void afficherModale(QWidget &fenetre)
{
    QPointer<QWidget> garde(&fenetre);
    QEventLoop boucle;
    FinALaFermeture fin(boucle);
    fenetre.setWindowModality(Qt::ApplicationModal);
    fenetre.installEventFilter(&fin);
    QObject::connect(&fenetre, &QObject::destroyed, &boucle, &QEventLoop::quit);
    fenetre.show();
    // A quit() sent before exec() has no effect, so entering the loop with the window already
    // hidden would wait for a Hide that has passed.
    if (fenetre.isVisible())
        boucle.exec(QEventLoop::DialogExec);
    // The window may have been deleted during the loop; garde is then null.
    if (garde)
        garde->removeEventFilter(&fin);
}

} // namespace commun
