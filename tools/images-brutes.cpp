// Writes a picture as raw pixels for the resources: a 16-byte header ("MJB1", then
// width, height and QImage format as 32-bit native integers) followed by the rows,
// 4 bytes a pixel. Opaque pictures are stored RGB32, the others premultiplied ARGB32:
// the formats the raster paint engine draws without converting.
// Usage: images-brutes <picture> <output>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage : images-brutes <image> <sortie>\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "images-brutes : %s illisible\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = qAlpha(ligne[x]) == 255;
    }
    image =
        image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QFile sortie(QString::fromLocal8Bit(argv[2]));
    if (!sortie.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "images-brutes : %s ne peut pas être écrit\n", argv[2]);
        return 1;
    }
    const quint32 entete[4] = {0x3142'4A4Du, // "MJB1" read as little-endian bytes
                               quint32(image.width()), quint32(image.height()),
                               quint32(image.format())};
    sortie.write(reinterpret_cast<const char *>(entete), sizeof entete);
    for (int y = 0; y < image.height(); ++y)
        sortie.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return sortie.error() == QFile::NoError ? 0 : 1;
}
