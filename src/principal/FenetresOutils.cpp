#include "FenetresOutils.h"

#include "Frmmain.h"
#include "commun/Centrage.h"

#include <QEvent>
#include <QHash>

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

// Brings the main window back once the tool window it stood in for goes away; one
// guard per showing, gone with it.
class Retour : public QObject
{
public:
    Retour(QWidget *fenetre, QWidget *principale) : QObject(fenetre), m_principale(principale)
    {
        fenetre->installEventFilter(this);
    }
    ~Retour() override { revenir(); }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Hide && objet == parent()) {
            revenir();
            deleteLater();
        }
        return false;
    }

private:
    void revenir()
    {
        if (m_principale) {
            m_principale->show();
            m_principale = nullptr;
        }
    }
    QPointer<QWidget> m_principale;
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

QWidget *afficher(int outil, Frmmain &principale)
{
    const auto it = outils().find(outil);
    if (it == outils().end() || !it->afficheur)
        return nullptr;
    QWidget *fenetre = it->afficheur(principale);
    it->derniere = fenetre;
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

} // namespace FenetresOutils

QWidget *FenetresOutils::afficherALaPlace(QWidget *fenetre, Frmmain &principale)
{
    QWidget *principal = &principale;
    fenetre->setWindowModality(Qt::ApplicationModal);
    commun::centrerSurEcran(*fenetre);
    new Retour(fenetre, principal);
    principal->hide();
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    return fenetre;
}
