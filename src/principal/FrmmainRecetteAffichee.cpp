// What the recipe card reads of the main window and asks of it.
#include "Frmmain.h"
#include "commun/BoutonImage.h"

#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>

using namespace commun;

namespace principal {

RecetteAffichee Frmmain::LireRecetteAffichee() const
{
    RecetteAffichee r;
    r.Titre = LTDroit->text();
    r.DureeCuisson = Data[ChampData::DureeCuisson]->texte();
    r.DureeRealisation = Data[ChampData::DureeRealisation]->texte();
    r.NombrePersonnes = Data[ChampData::NombrePersonnes]->texte();
    r.TypePlat = Data[ChampData::TypePlat]->texte();
    r.ConseilVin = Data[ChampData::ConseilVin]->texte();
    r.Cout = Data[ChampData::Cout]->texte();
    r.Difficulte = Data[ChampData::Difficulte]->texte();
    // With lines, the last row is the spare one; without, row 0 is no line.
    for (int i = 0; i + 1 < Ingre.size(); ++i)
        r.Lignes.append({Quantite[i]->texte(), Mesure[i]->texte(), Ingre[i]->texte()});
    r.Photo = Photo->pixmap();
    r.Preparation = Saisie[0]->toHtml();
    r.Complements = Saisie[1]->toHtml();
    return r;
}

QTreeWidget *Frmmain::listeRecetteAffichee() const
{
    // "" is left by a right click on a group: the recipe shown came from LFilms.
    if (ListeOrigine() == QLatin1String("B") || modeEnVigueur() != ModeListe::TrisRecettes)
        return LFilms;
    return Liste;
}

Frmmain::SelectionOrigine Frmmain::selectionOrigine() const
{
    const QTreeWidget *liste = listeRecetteAffichee();
    const QTreeWidgetItem *courante = liste->currentItem();
    SelectionOrigine s;
    if (courante && courante->isSelected())
        s.position = liste->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(courante)) + 1;
    s.nombre = liste->topLevelItemCount();
    s.texte = courante ? courante->text(0) : QString();
    return s;
}

void Frmmain::SelectionnerEntree(int index)
{
    QTreeWidget *liste = listeRecetteAffichee();
    QTreeWidgetItem *entree = liste->topLevelItem(index);
    if (!entree)
        return;
    liste->setCurrentItem(entree);
    entree->setSelected(true);
    // The same reaction as the user's arrow key in that list.
    if (liste == LFilms)
        clicLFilms();
    else
        toucheListe();
}

} // namespace principal
