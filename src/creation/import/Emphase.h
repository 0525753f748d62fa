#pragma once

#include "ChampsRevue.h"

#include <QList>
#include <QString>

namespace importation {

// A rich text after the emphasis: its plain text and its bold, coloured passages.
struct TexteEmphase
{
    QString texte;
    QList<Passage> passages;
};

// The emphasis of a text holding "<B>" ... "</B>" (exact case): each passage from a "<B>"
// to the next "</B>" becomes emphasised, then every "<B>" and "</B>" goes. A "<B>" inside
// a passage belongs to it; a "<B>" without a "</B>" after it ends the emphasis. A text
// without "<B>" comes back unchanged, any "</B>" in it included.
TexteEmphase Emphaser(const QString &texte);

// Colours (0xRRGGBB) of the two rich texts of the review panel.
inline constexpr unsigned CouleurPreparation = 0x00FFFF;        // cyan
inline constexpr unsigned CouleurPreparationEmphase = 0xFF0000; // red
inline constexpr unsigned CouleurAstuce = 0xFFFFFF;             // white
inline constexpr unsigned CouleurAstuceEmphase = 0x0000FF;      // blue

// Qt rich-text HTML of an emphasised text: the whole text in `couleur`, the passages bold
// in `couleurEmphase`; blanks kept, CR LF / CR / LF break lines.
QString HtmlEmphase(const TexteEmphase &texte, unsigned couleur, unsigned couleurEmphase);

} // namespace importation
