/*
 * Fills the recipe card from the main window and lays it out. ChargerFiche finds or makes the
 * single card, updates navigation and title, then hands a snapshot of the displayed recipe to
 * RemplirFiche before setting the picture. RemplirFiche works in a fixed order: values and texts,
 * number of rows, row contents, then positions, which depend on the number of rows. Positions are
 * computed in twips by DisposerFiche and converted back to pixels for the widgets.
 */
#include "ChargerAlbums.h"

#include "DispositionFiche.h"
#include "FicheAlbum.h"
#include "commun/BoutonImage.h"
#include "commun/Panneau.h"
#include "commun/Twips.h"
#include "principal/AjusterImageWidget.h"
#include "principal/Frmmain.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTextEdit>
#include <cmath>

using namespace principal;
using namespace commun;

namespace fiche {

namespace {

// One card per run: made on its first load, never unloaded (it is hidden), deleted
// with its main window.
QPointer<FicheAlbum> &carte()
{
    // The QPointer turns null by itself when the main window deletes the card, so no dangling
    // address is left here.
    static QPointer<FicheAlbum> fiche;
    return fiche;
}

int enTwips(int pixels)
{
    return twips::depuisPixels(pixels);
}

} // namespace

namespace ChargerAlbums {

FicheAlbum *ficheExistante(const Frmmain &principale)
{
    FicheAlbum *fiche = carte().data();
    // A card that belongs to another main window counts as none.
    return fiche && &fiche->principale() == &principale ? fiche : nullptr;
}

FicheAlbum &ChargerFiche(Frmmain &principale)
{
    FicheAlbum *fiche = ficheExistante(principale);
    if (!fiche) {
        // Reached with no card or with another window's card; that one is deleted before its
        // replacement is stored, and deleting null does nothing.
        delete carte().data();
        fiche = new FicheAlbum(principale);
        carte() = fiche;
    }
    fiche->majNavigation();

    fiche->Recette->setTitre(principale.selectionOrigine().texte);

    const RecetteAffichee recette = principale.LireRecetteAffichee();
    RemplirFiche(*fiche, recette);

    // The main window's "Pas de photo" is not copied: no picture, an empty frame.
    if (recette.Photo.isNull()) {
        fiche->Photo->clear();
    } else {
        fiche->Photo->setPixmap(recette.Photo);
        AjusterImage(*fiche->CadrePhoto, *fiche->Photo, recette.Photo.size());
    }
    return *fiche;
}

void RemplirFiche(FicheAlbum &f, const RecetteAffichee &r)
{
    // A provisional height: the last statement of this function replaces it with the computed one.
    f.Contenu->resize(f.Contenu->width(), twips::versPixels(400));
    f.Cout->setValeur(r.Cout);
    f.Diff->setValeur(r.Difficulte);
    f.Teneur->setValeur(r.ConseilVin);
    f.Data[1]->setValeur(r.DureeCuisson);
    f.Data[2]->setValeur(r.NombrePersonnes);
    f.Data[3]->setValeur(r.TypePlat);
    f.Data[0]->setValeur(r.DureeRealisation);
    f.Prepa->setHtml(r.Preparation);
    f.Deco->setHtml(r.Complements);

    // Back to row 0 alone, then one row for each line after the first: with 4 lines, i runs over
    // 1, 2 and 3 and leaves 4 rows. Zero or one line adds none.
    while (f.Qte.size() > 1)
        f.retirerLigne();
    for (int i = 1; i < r.Lignes.size(); ++i)
        f.ajouterLigne();
    // Row 0 stays; without lines it shows nothing rather than the last recipe's row.
    const bool sansLigne = r.Lignes.isEmpty();
    const base::LigneIngredient vide;
    for (int i = 0; i < f.Qte.size(); ++i) {
        // Without lines, r.Lignes is never indexed: the one remaining row takes the blank values
        // of vide.
        const base::LigneIngredient &ligne = sansLigne ? vide : r.Lignes[i];
        f.Qte[i]->setValeur(ligne.quantite);
        f.Mesure[i]->setValeur(ligne.mesure);
        f.Ingre[i]->setValeur(ligne.ingredient);
        for (ChampFiche *b : {f.Qte[i], f.Mesure[i], f.Ingre[i]})
            b->setVisible(!sansLigne);
    }

    // Taken after the rows are settled. For the blocks below the rows only heights are read, since
    // their tops are results of the layout.
    MesuresFiche m;
    m.hautLigne0 = enTwips(f.Qte[0]->y());
    m.hauteurLigne = enTwips(f.Qte[0]->height());
    m.hautLibelle0 = enTwips(f.Libelle[0]->y());
    m.hauteurLibelle0 = enTwips(f.Libelle[0]->height());
    m.hauteurLibelle3 = enTwips(f.Libelle[3]->height());
    m.hauteurPrepa = enTwips(f.Prepa->height());
    m.hauteurLibelle5 = enTwips(f.Libelle[5]->height());
    m.hauteurDeco = enTwips(f.Deco->height());
    // An empty recipe is laid out with 0 lines although the hidden row 0 still exists.
    const DispositionFiche d = DisposerFiche(sansLigne ? 0 : int(r.Lignes.size()), m);
    // Each top indexes a row of widgets, so there must not be more tops than rows.
    for (int i = 0; i < d.hautsLignes.size(); ++i) {
        const int haut = twips::versPixels(d.hautsLignes[i]);
        for (ChampFiche *b : {f.Qte[i], f.Mesure[i], f.Ingre[i]})
            b->move(b->x(), haut);
    }
    f.Libelle[3]->move(f.Libelle[3]->x(), twips::versPixels(d.hautLibelle3));
    f.Prepa->move(f.Prepa->x(), twips::versPixels(d.hautPrepa));
    f.Libelle[5]->move(f.Libelle[5]->x(), twips::versPixels(d.hautLibelle5));
    f.Deco->move(f.Deco->x(), twips::versPixels(d.hautDeco));
    f.Contenu->resize(f.Contenu->width(), twips::versPixels(d.hauteurContenu));
}

} // namespace ChargerAlbums

} // namespace fiche
