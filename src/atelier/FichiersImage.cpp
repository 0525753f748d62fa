#include "FichiersImage.h"

#include "base/DossierProgramme.h"

#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace atelier {

int limiteAllocationMo()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long taillePage = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || taillePage <= 0)
        return 0; // unknown: no limit at all
    const qint64 mo = (qint64(pages) * qint64(taillePage)) >> 20;
    return int(std::clamp<qint64>(mo, 1, INT_MAX));
}

QImage chargerImage(const QString &chemin)
{
    if (chemin.isEmpty())
        return {};
    // 0 means no limit at all, for the reader as for the memory size.
    const int limite = limiteAllocationMo();
    if (QImageReader::allocationLimit() != 0 &&
        (limite == 0 || QImageReader::allocationLimit() < limite))
        QImageReader::setAllocationLimit(limite);
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(false);
    return lecteur.read();
}

bool enregistrerBitmap(const QImage &image, const QString &chemin)
{
    if (image.isNull() || chemin.isEmpty())
        return false;
    // Written beside and renamed over: a failed write never leaves half a picture.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&fichier, "BMP")) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

QString nomBitmap(const QString &nom)
{
    for (const QLatin1StringView extension :
         {QLatin1StringView(".jpeg"), QLatin1StringView(".jpg")}) {
        if (nom.endsWith(extension, Qt::CaseInsensitive))
            return nom.left(nom.size() - extension.size()) + QLatin1StringView(".bmp");
    }
    return nom;
}

QString fichierTravail()
{
    return base::DossierProgramme() + QStringLiteral("/temp.bmp");
}

QImage passerParFichier(const QImage &image, const QString &chemin)
{
    if (!enregistrerBitmap(image, chemin))
        return image;
    const QImage relue = chargerImage(chemin);
    return relue.isNull() ? image : relue;
}

} // namespace atelier
