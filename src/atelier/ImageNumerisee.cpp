/*
 * Turns the raw lines of a scan into a picture. Every frame is checked first, because the builders
 * read the lines without bounds checks of their own. A lone grey frame is copied line by line;
 * colour, from one frame or three, goes sample by sample through a common 16-bit scale.
 */
#include "ImageNumerisee.h"

#include <QList>
#include <QRgba64>
#include <cstring>

namespace atelier {

namespace {

using Sorte = CadreNumerise::Sorte;

// The division drops an incomplete last line: 1050 bytes at 100 per line give 10 lines. A line
// size of zero or less gives 0, which valable refuses.
int lignesDe(const CadreNumerise &c)
{
    return c.octetsParLigne > 0 ? int(c.donnees.size() / c.octetsParLigne) : 0;
}

// Sample of channel k (0 for a single-channel frame) of pixel x, scaled to 16 bits
// (depth 1: 0 or 65535, depth 8: n * 257). At depth 1 a colour frame gives each group
// of 8 pixels three bytes, red, green and blue, leftmost pixel in the high bit.
quint16 echantillon(const uchar *ligne, qsizetype x, int k, int canaux, int profondeur)
{
    switch (profondeur) {
    case 1:
        // For x = 10, k = 1 and three channels, the byte is (10 / 8) * 3 + 1 = 4 and the shift is
        // 7 - 2 = 5.
        return (ligne[(x / 8) * canaux + k] >> (7 - x % 8)) & 1 ? 0xFFFF : 0;
    case 8:
        return quint16(ligne[x * canaux + k] * 257);
    default: {
        quint16 v;
        // Copied bytewise, since a frame's line may start at an address not aligned for 16 bits.
        std::memcpy(&v, ligne + (x * canaux + k) * 2, 2);
        return v;
    }
    }
}

bool valable(const CadreNumerise &c)
{
    if (c.profondeur != 1 && c.profondeur != 8 && c.profondeur != 16)
        return false;
    if (c.pixelsParLigne <= 0 || lignesDe(c) <= 0)
        return false;
    const qint64 canaux = c.sorte == Sorte::Rvb ? 3 : 1;
    // Lines may be longer than their pixels need, never shorter. Ten pixels of depth 1 take (10 +
    // 7) / 8 = 2 bytes per channel, so 6 for a colour frame. The 64-bit product keeps wide lines
    // from overflowing.
    return c.octetsParLigne >= canaux * ((qint64(c.pixelsParLigne) * c.profondeur + 7) / 8);
}

QImage gris(const CadreNumerise &c)
{
    const int w = c.pixelsParLigne, h = lignesDe(c);
    const QImage::Format format = c.profondeur == 1   ? QImage::Format_Mono
                                  : c.profondeur == 8 ? QImage::Format_Grayscale8
                                                      : QImage::Format_Grayscale16;
    QImage image(w, h, format);
    if (image.isNull())
        return image;
    if (c.profondeur == 1)
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Only the bytes holding pixels are copied: the scanner's line and the picture's line can be
    // padded differently, so each side advances by its own line size.
    const size_t octets = size_t((qint64(w) * c.profondeur + 7) / 8);
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), c.donnees.constData() + qsizetype(y) * c.octetsParLigne,
                    octets);
    return image;
}

// Colour from one RGB frame (canaux[0] only) or from three single-channel frames.
QImage couleur(const CadreNumerise *canaux[3], bool entrelace)
{
    const CadreNumerise &premier = *canaux[0];
    const int w = premier.pixelsParLigne, h = lignesDe(premier);
    const bool seize = premier.profondeur == 16;
    QImage image(w, h, seize ? QImage::Format_RGBX64 : QImage::Format_RGB888);
    if (image.isNull())
        return image;
    for (int y = 0; y < h; ++y) {
        const uchar *lignes[3];
        for (int k = 0; k < 3; ++k) {
            // An interleaved frame serves all three channels from the same line; separate frames
            // each use their own line size.
            const CadreNumerise &c = *canaux[entrelace ? 0 : k];
            lignes[k] = reinterpret_cast<const uchar *>(c.donnees.constData()) +
                        qsizetype(y) * c.octetsParLigne;
        }
        uchar *vers = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            quint16 v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = entrelace ? echantillon(lignes[k], x, k, 3, premier.profondeur)
                                 : echantillon(lignes[k], x, 0, 1, premier.profondeur);
            if (seize) {
                reinterpret_cast<QRgba64 *>(vers)[x] =
                    QRgba64::fromRgba64(v[0], v[1], v[2], 0xFFFF);
            } else {
                // The high byte restores an 8-bit sample exactly: 200 * 257 = 51400, and 51400 >>
                // 8 = 200. Depth 1 gives 0 or 255.
                for (int k = 0; k < 3; ++k)
                    vers[x * 3 + k] = uchar(v[k] >> 8);
            }
        }
    }
    return image;
}

} // namespace

QImage assemblerImage(const QList<CadreNumerise> &cadres)
{
    for (const CadreNumerise &c : cadres)
        if (!valable(c))
            return {};
    if (cadres.size() == 1) {
        const CadreNumerise &c = cadres.front();
        if (c.sorte == Sorte::Gris)
            return gris(c);
        if (c.sorte == Sorte::Rvb) {
            const CadreNumerise *canaux[3] = {&c, &c, &c};
            return couleur(canaux, true);
        }
        return {};
    }
    if (cadres.size() != 3)
        return {};
    const CadreNumerise *canaux[3] = {nullptr, nullptr, nullptr};
    for (const CadreNumerise &c : cadres) {
        const int k = c.sorte == Sorte::Rouge  ? 0
                      : c.sorte == Sorte::Vert ? 1
                      : c.sorte == Sorte::Bleu ? 2
                                               : -1;
        // Grey, interleaved and repeated channels are refused. Three frames without a repeat
        // therefore fill all three slots, so the loop below can dereference each one.
        if (k < 0 || canaux[k])
            return {};
        canaux[k] = &c;
    }
    // Width, line count and depth must agree because couleur takes them from the first frame
    // alone. Line sizes may differ.
    for (const CadreNumerise *c : canaux)
        if (c->pixelsParLigne != canaux[0]->pixelsParLigne ||
            lignesDe(*c) != lignesDe(*canaux[0]) || c->profondeur != canaux[0]->profondeur)
            return {};
    return couleur(canaux, false);
}

} // namespace atelier
