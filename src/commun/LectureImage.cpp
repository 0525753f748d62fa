#include "LectureImage.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace commun {

namespace {

// A metafile converts in well under a second; a converter that runs longer is stuck.
constexpr int DelaiConversionMs = 20000;

void leverLimiteAllocation()
{
    // 0 means no limit at all, for the reader as for the memory size.
    const int limite = limiteAllocationMo();
    if (QImageReader::allocationLimit() != 0 &&
        (limite == 0 || QImageReader::allocationLimit() < limite))
        QImageReader::setAllocationLimit(limite);
}

// The metafile drawn by libwmf's converter. The converter runs on a copy in a folder
// of its own (its working folder too, so whatever it writes stays there and goes with
// the folder), with a fixed argument list and no shell.
QImage lireMetafichier(const QString &chemin)
{
    const QString convertisseur = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
    if (convertisseur.isEmpty())
        return {};
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return {};
    const QString copie = dossier.filePath(QStringLiteral("image.wmf"));
    const QString svg = dossier.filePath(QStringLiteral("image.svg"));
    if (!QFile::copy(chemin, copie))
        return {};

    QProcess conversion;
    conversion.setWorkingDirectory(dossier.path());
    conversion.setProcessChannelMode(QProcess::MergedChannels);
    conversion.setStandardOutputFile(QProcess::nullDevice());
    conversion.start(convertisseur, {QStringLiteral("--inline"), QStringLiteral("-o"), svg, copie});
    if (!conversion.waitForFinished(DelaiConversionMs)) {
        conversion.kill();
        conversion.waitForFinished();
        return {};
    }
    if (conversion.exitStatus() != QProcess::NormalExit || conversion.exitCode() != 0)
        return {};

    QFile fichier(svg);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer dessin(fichier.readAll());
    const QSize taille = dessin.defaultSize();
    if (!dessin.isValid() || taille.isEmpty())
        return {};
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    dessin.render(&peintre);
    peintre.end();
    return image;
}

} // namespace

int limiteAllocationMo()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long taillePage = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || taillePage <= 0)
        return 0; // unknown: no limit at all
    const qint64 mo = (qint64(pages) * qint64(taillePage)) >> 20;
    return int(std::clamp<qint64>(mo, 1, INT_MAX));
}

bool estMetafichier(const QByteArray &debut)
{
    if (debut.size() < 6)
        return false;
    const auto mot = [&](int i) { return qFromLittleEndian<quint16>(debut.constData() + i); };
    // The placeable header's key, or a plain header: in memory (1) or on disk (2), 9
    // words long, of Windows 2 or 3.
    if (qFromLittleEndian<quint32>(debut.constData()) == 0x9AC6CDD7u)
        return true;
    return (mot(0) == 1 || mot(0) == 2) && mot(2) == 9 && (mot(4) == 0x0100 || mot(4) == 0x0300);
}

QImage LireImage(const QString &chemin)
{
    if (chemin.isEmpty())
        return {};
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const bool metafichier = estMetafichier(fichier.read(6));
    fichier.close();
    if (metafichier)
        return lireMetafichier(chemin);

    leverLimiteAllocation();
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    return lecteur.read();
}

} // namespace commun
