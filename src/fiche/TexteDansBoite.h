#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// Texts of the card set so that they stay inside their boxes, measured on the device
// they are drawn on (the screen, the printer), as its text drawing lays them out.

namespace fiche {

// A value: one line, cut with an ellipsis when wider than `largeur`. The placeholder
// Pointilles is a line of dots as wide as the field, without ellipsis.
QString SurUneLigne(const QString &texte, const QFont &police, qreal largeur,
                    QPaintDevice *appareil);

// A text set in a box: the font to draw it with, the text to draw (the whole text
// unless `entier` is false), centred and wrapped at its words.
struct TexteAjuste
{
    QFont police;
    QString texte;
    bool entier = true;
};

// The title: at its own size when its words wrap within `boite`; else at the largest
// size, down to `plancher` points, at which they do; else at that size, the lines
// that fit, the last one cut with an ellipsis (a word wider than the box is broken).
TexteAjuste AjusterTitre(const QString &texte, const QFont &police, const QSizeF &boite,
                         QPaintDevice *appareil, qreal plancher);

// The smallest size the card's title is set in, in points on the card (the printout
// scales it with the page): two lines of it fit the title's box.
inline constexpr qreal TaillePlancherTitre = 7.5;

} // namespace fiche
