/*
 * Builds a pixmap from a resource's raw twin when its size, mark, format and alignment pass the
 * checks, and otherwise loads the picture file itself. IconeRessource() wraps the same result in
 * an icon.
 */
#include "ImageRessource.h"

#include <QImage>
#include <QResource>
#include <cstring>

namespace commun {

namespace {

// The header written by tools/images-brutes: "MJB1", width, height, QImage format.
struct Entete
{
    quint32 marque;
    quint32 largeur;
    quint32 hauteur;
    quint32 format;
};
// Lies in little-endian memory as the bytes 4D 4A 42 31, the text MJB1.
constexpr quint32 Marque = 0x3142'4A4Du;

} // namespace

QPixmap ImageRessource(const QString &chemin)
{
    // mid(1) drops the leading colon: ":/peaux/principal.png" becomes
    // ":/brut/peaux/principal.png".
    const QResource brut(QStringLiteral(":/brut") + chemin.mid(1));
    const uchar *donnees = brut.data();
    Entete entete{};
    if (brut.isValid() && brut.compressionAlgorithm() == QResource::NoCompression &&
        brut.size() >= qint64(sizeof entete)) {
        std::memcpy(&entete, donnees, sizeof entete);
        const QImage::Format format = QImage::Format(entete.format);
        // The size must match exactly: a 10 by 10 picture needs 16 header bytes + 4 * 100 = 416.
        const qint64 pixels = qint64(entete.largeur) * entete.hauteur;
        // The pixels are used where they lie: rows of 4-byte pixels, 4-byte aligned.
        if (entete.marque == Marque &&
            (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
            brut.size() == qint64(sizeof entete) + 4 * pixels &&
            quintptr(donnees + sizeof entete) % 4 == 0)
            return QPixmap::fromImage(QImage(donnees + sizeof entete, int(entete.largeur),
                                             int(entete.hauteur), int(entete.largeur) * 4, format));
    }
    return QPixmap(chemin);
}

QIcon IconeRessource(const QString &chemin)
{
    return QIcon(ImageRessource(chemin));
}

} // namespace commun
