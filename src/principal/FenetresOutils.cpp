#include "FenetresOutils.h"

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

} // namespace FenetresOutils
