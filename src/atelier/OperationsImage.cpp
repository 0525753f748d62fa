#include "OperationsImage.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace atelier {

namespace {

// One pixel of n bytes, copied as a whole.
template <int N> struct Pixel
{
    std::array<uchar, N> octets;
};

// Formats below 8 bits per pixel pack several pixels in a byte: they are worked on
// as 8-bit indexed pictures, which keep their colours.
QImage auMoinsUnOctet(const QImage &source)
{
    return source.depth() < 8 ? source.convertToFormat(QImage::Format_Indexed8) : source;
}

QImage cibleDe(const QImage &source, int largeur, int hauteur, bool echangerResolutions)
{
    QImage cible(largeur, hauteur, source.format());
    if (cible.isNull())
        return cible;
    cible.setColorTable(source.colorTable());
    cible.setDotsPerMeterX(echangerResolutions ? source.dotsPerMeterY() : source.dotsPerMeterX());
    cible.setDotsPerMeterY(echangerResolutions ? source.dotsPerMeterX() : source.dotsPerMeterY());
    return cible;
}

// The turn walks the destination in square tiles so that the source column it reads
// stays in the cache for the tile's width: a plain row-by-row walk reads one pixel per
// source row and is several times slower on large pictures.
template <typename P>
void tourner(const QImage &source, QImage &cible, bool gauche, const Progression &progression)
{
    constexpr int Tuile = 64;
    const int w = source.width();
    const int h = source.height();
    const int largeur = cible.width();  // h
    const int hauteur = cible.height(); // w
    const uchar *base = source.constBits();
    const qsizetype pas = source.bytesPerLine();
    for (int y0 = 0; y0 < hauteur; y0 += Tuile) {
        const int y1 = std::min(y0 + Tuile, hauteur);
        for (int x0 = 0; x0 < largeur; x0 += Tuile) {
            const int x1 = std::min(x0 + Tuile, largeur);
            for (int y = y0; y < y1; ++y) {
                P *ligne = reinterpret_cast<P *>(cible.scanLine(y));
                if (gauche) {
                    // (X, Y) <- (w - 1 - Y, X): down the source rows, one column.
                    const uchar *colonne = base + qsizetype(w - 1 - y) * sizeof(P);
                    for (int x = x0; x < x1; ++x)
                        ligne[x] = *reinterpret_cast<const P *>(colonne + qsizetype(x) * pas);
                } else {
                    // (X, Y) <- (Y, h - 1 - X): up the source rows, one column.
                    const uchar *colonne = base + qsizetype(y) * sizeof(P);
                    for (int x = x0; x < x1; ++x)
                        ligne[x] =
                            *reinterpret_cast<const P *>(colonne + qsizetype(h - 1 - x) * pas);
                }
            }
        }
        if (progression)
            progression(y1, hauteur);
    }
}

template <typename P> void inverserLignes(const QImage &source, QImage &cible)
{
    const int w = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const P *de = reinterpret_cast<const P *>(source.constScanLine(y));
        P *vers = reinterpret_cast<P *>(cible.scanLine(y));
        std::reverse_copy(de, de + w, vers);
    }
}

// Calls f.template operator()<P>() with P the pixel type of the picture's depth.
template <typename F> bool selonProfondeur(int octetsParPixel, F &&f)
{
    switch (octetsParPixel) {
    case 1:
        f.template operator()<quint8>();
        return true;
    case 2:
        f.template operator()<quint16>();
        return true;
    case 3:
        f.template operator()<Pixel<3>>();
        return true;
    case 4:
        f.template operator()<quint32>();
        return true;
    case 6:
        f.template operator()<Pixel<6>>();
        return true;
    case 8:
        f.template operator()<quint64>();
        return true;
    case 12:
        f.template operator()<Pixel<12>>();
        return true;
    case 16:
        f.template operator()<Pixel<16>>();
        return true;
    default:
        return false;
    }
}

QImage quartDeTour(const QImage &original, bool gauche, const Progression &progression)
{
    const QImage source = auMoinsUnOctet(original);
    if (source.isNull())
        return {};
    QImage cible = cibleDe(source, source.height(), source.width(), true);
    if (cible.isNull())
        return {};
    const bool fait = selonProfondeur(
        source.depth() / 8, [&]<typename P>() { tourner<P>(source, cible, gauche, progression); });
    return fait ? cible : QImage();
}

} // namespace

QImage pivoterGauche(const QImage &source, const Progression &progression)
{
    return quartDeTour(source, true, progression);
}

QImage pivoterDroite(const QImage &source, const Progression &progression)
{
    return quartDeTour(source, false, progression);
}

QImage miroirHorizontal(const QImage &original)
{
    const QImage source = auMoinsUnOctet(original);
    if (source.isNull())
        return {};
    QImage cible = cibleDe(source, source.width(), source.height(), false);
    if (cible.isNull())
        return {};
    const bool fait = selonProfondeur(source.depth() / 8,
                                      [&]<typename P>() { inverserLignes<P>(source, cible); });
    return fait ? cible : QImage();
}

QImage miroirVertical(const QImage &original)
{
    const QImage source = auMoinsUnOctet(original);
    if (source.isNull())
        return {};
    QImage cible = cibleDe(source, source.width(), source.height(), false);
    if (cible.isNull())
        return {};
    const qsizetype octets = qsizetype(source.width()) * (source.depth() / 8);
    const int h = source.height();
    for (int y = 0; y < h; ++y)
        std::memcpy(cible.scanLine(y), source.constScanLine(h - 1 - y), size_t(octets));
    return cible;
}

} // namespace atelier
