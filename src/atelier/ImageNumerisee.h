#pragma once

#include <QByteArray>
#include <QImage>

namespace atelier {

// How the scanner lays out one frame: the parts of a scan's parameters that the
// picture is built from.
struct CadreNumerise
{
    enum class Sorte { Gris, Rvb, Rouge, Vert, Bleu };
    Sorte sorte = Sorte::Gris;
    int profondeur = 8; // bits per sample: 1, 8 or 16
    int pixelsParLigne = 0;
    int octetsParLigne = 0;
    QByteArray donnees; // whole lines, as read; samples of 16 bits in the machine's order
};

// Builds the picture of a scan from its frames: one grey or colour frame, or the
// three frames of a three-pass scanner in any order. Grey of depth 1 (a set bit is
// black) gives a two-colour picture, grey of depth 8 or 16 a grey picture of that
// depth, colour of depth 1 or 8 a 24-bit picture, colour of depth 16 a 16-bit-per-channel
// picture. A null picture for any other layout, for frames that do not match each
// other, or for a frame shorter than one line.
QImage assemblerImage(const QList<CadreNumerise> &cadres);

} // namespace atelier
