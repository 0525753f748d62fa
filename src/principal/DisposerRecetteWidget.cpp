/*
 * Links the recipe panel's widgets to the layout computed in twips. LireMesures converts the
 * widgets' sizes to twips, the layout turns them into rectangles, and AppliquerDisposition
 * converts those to pixels and moves the widgets.
 */
#include "DisposerRecetteWidget.h"

#include "commun/Twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace principal {

namespace {

// Fitted sizes may hold half twips (2502.5): one rounding, to the nearest pixel.
int EnPixels(double twips)
{
    return static_cast<int>(std::nearbyint(commun::twips::versPixels(twips)));
}

void Placer(QWidget *w, const RectTwips &r, double decalage)
{
    if (!w)
        return;
    // The shift is added before the rounding, so each top is rounded once; rounding the two parts
    // separately could put it a pixel off.
    w->setGeometry(EnPixels(r.gauche), EnPixels(r.haut + decalage),
                   std::max(0, EnPixels(r.largeur)), std::max(0, EnPixels(r.hauteur)));
}

void Deplacer(QWidget *w, const RectTwips &r, double decalage)
{
    if (w)
        w->move(EnPixels(r.gauche), EnPixels(r.haut + decalage));
}

void DonnerLargeur(QWidget *w, double largeur)
{
    if (w)
        w->resize(std::max(0, EnPixels(largeur)), w->height());
}

} // namespace

MesuresRecette LireMesures(const ControlesRecette &c)
{
    MesuresRecette m;
    if (c.panneau)
        m.largeurPanneau = commun::twips::depuisPixels(c.panneau->width());
    // An empty list still counts as one row, because the layout places the preparation block below
    // the last row.
    m.nombreLignes = std::max<int>(1, c.lignes.size());
    for (std::size_t i = 0; i < c.libelle.size(); ++i) {
        // A missing heading keeps the measures that m was created with.
        if (const QWidget *l = c.libelle[i]) {
            m.largeurLibelle[i] = commun::twips::depuisPixels(l->width());
            m.hauteurLibelle[i] = commun::twips::depuisPixels(l->height());
        }
    }
    return m;
}

void AppliquerDisposition(const ControlesRecette &c, const DispositionRecette &d)
{
    const double dh = d.decalageHaut;
    Placer(c.cadrePhoto, d.cadrePhoto, dh);
    for (std::size_t i = 0; i < c.libelle.size(); ++i)
        Deplacer(c.libelle[i], d.libelle[i], dh);
    for (std::size_t i = 0; i < c.data.size(); ++i)
        Placer(c.data[i], d.data[i], dh);
    // The layout has at least one row even when the panel has none, so only the rows present on
    // both sides are placed.
    const auto rangees = std::min<std::size_t>(c.lignes.size(), d.lignes.size());
    for (std::size_t i = 0; i < rangees; ++i) {
        const auto &ligne = c.lignes[static_cast<qsizetype>(i)];
        Placer(ligne[0], d.lignes[i].quantite, dh);
        Placer(ligne[1], d.lignes[i].mesure, dh);
        Placer(ligne[2], d.lignes[i].ingre, dh);
    }
    for (std::size_t i = 0; i < c.saisie.size(); ++i)
        Placer(c.saisie[i], d.saisie[i], dh);

    // Only the width changes here: these controls keep their position and height.
    DonnerLargeur(c.lCategorie, d.largeurLCategorie);
    DonnerLargeur(c.lVerre, d.largeurLVerre);
    DonnerLargeur(c.lDureeReal, d.largeurLDureeReal);
    DonnerLargeur(c.lMateriel, d.largeurLMateriel);
    DonnerLargeur(c.lTeneur, d.largeurLTeneur);

    // This height already includes dh, the shift given to the tops above, so it must not be added
    // again.
    if (c.contenu)
        c.contenu->setFixedHeight(std::max(0, EnPixels(d.hauteurContenuAffichee)));
}

void DisposerRecette(const ControlesRecette &c)
{
    AppliquerDisposition(c, DisposerRecette(LireMesures(c)));
}

} // namespace principal
