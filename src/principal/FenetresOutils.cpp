#include "FenetresOutils.h"

#include "Frmmain.h"
#include "commun/Centrage.h"

#include <QDialog>
#include <QEvent>
#include <QHash>
#include <utility>

namespace principal {

namespace {

struct Outil
{
    FenetresOutils::Afficheur afficheur;
    QPointer<QWidget> derniere;
};

QHash<int, Outil> &outils()
{
    static QHash<int, Outil> table;
    return table;
}

// The place asked of the afficheur running now: afficherALaPlace takes it, so a window
// opened later from inside the tool window stands in place of the main window again.
FenetresOutils::Place placeDemandee = FenetresOutils::Place::ALaPlace;

// Runs an action once the window it watches goes away; one guard per showing, gone
// with it.
class AlaFermeture : public QObject
{
public:
    AlaFermeture(QWidget *fenetre, std::function<void()> action)
        : QObject(fenetre), m_action(std::move(action))
    {
        fenetre->installEventFilter(this);
    }
    ~AlaFermeture() override { agir(); }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Hide && objet == parent()) {
            agir();
            deleteLater();
        }
        return false;
    }

private:
    void agir()
    {
        if (m_action)
            std::exchange(m_action, nullptr)();
    }
    std::function<void()> m_action;
};

} // namespace

namespace FenetresOutils {

void enregistrer(int outil, Afficheur afficheur)
{
    if (afficheur)
        outils()[outil] = Outil{std::move(afficheur), nullptr};
    else
        outils().remove(outil);
}

QWidget *afficher(int outil, Frmmain &principale, Place place)
{
    const auto it = outils().find(outil);
    if (it == outils().end() || !it->afficheur)
        return nullptr;
    const Afficheur afficheur = it->afficheur;
    placeDemandee = place;
    QPointer<QWidget> fenetre = afficheur(principale);
    placeDemandee = Place::ALaPlace;
    // The table may have changed while a dialog ran its loop.
    const auto apres = outils().find(outil);
    if (apres != outils().end())
        apres->derniere = fenetre;
    return fenetre;
}

QWidget *derniere(int outil)
{
    const auto it = outils().constFind(outil);
    return it == outils().constEnd() ? nullptr : it->derniere.data();
}

void oublier(int outil)
{
    const auto it = outils().find(outil);
    if (it != outils().end())
        it->derniere = nullptr;
}

namespace {

QWidget *montrer(QWidget *fenetre, Frmmain &principale, Place place)
{
    auto *dialogue = qobject_cast<QDialog *>(fenetre);
    fenetre->setWindowModality(Qt::ApplicationModal);
    if (!dialogue)
        commun::centrerSurEcran(*fenetre);
    if (place == Place::ALaPlace) {
        quandFermee(fenetre, [principal = QPointer<QWidget>(&principale)] {
            if (principal)
                principal->show();
        });
        principale.hide();
    }
    // Shown again, a window keeps its place in the stack of windows: under the main
    // window when that was raised since.
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    if (!dialogue)
        return fenetre;
    // Already modal and shown: exec only runs the loop.
    const QPointer<QDialog> garde(dialogue);
    dialogue->exec();
    return garde.data();
}

} // namespace

QWidget *rouvrir(int outil, Frmmain &principale)
{
    QWidget *fenetre = derniere(outil);
    if (!fenetre)
        return afficher(outil, principale, Place::SurLaPrincipale);
    if (fenetre->isVisible())
        return nullptr;
    return montrer(fenetre, principale, Place::SurLaPrincipale);
}

QWidget *afficherALaPlace(QWidget *fenetre, Frmmain &principale)
{
    return montrer(fenetre, principale, std::exchange(placeDemandee, Place::ALaPlace));
}

QWidget *afficherSurLaPrincipale(QWidget *fenetre, Frmmain &principale)
{
    placeDemandee = Place::ALaPlace; // asked of no window opened from this one
    return montrer(fenetre, principale, Place::SurLaPrincipale);
}

void quandFermee(QWidget *fenetre, std::function<void()> action)
{
    new AlaFermeture(fenetre, std::move(action));
}

} // namespace FenetresOutils

} // namespace principal
