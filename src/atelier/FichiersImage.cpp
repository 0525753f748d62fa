/*
 * Prepares pictures for bitmap files and passes them through the disk. Saving flattens
 * transparency first, then writes; the round trip saves, reads back and falls back to the picture
 * it was given.
 */
#include "FichiersImage.h"

#include "base/DossierProgramme.h"
#include "commun/LectureImage.h"

#include <QPainter>
#include <QSaveFile>

namespace atelier {

namespace {

// The system's window colour, the background of the workshop's picture boxes.
const QColor CouleurFenetre(Qt::white);

} // namespace

QImage surFondFenetre(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage fond(image.size(), QImage::Format_RGB32);
    // An empty size or a failed allocation gives a null picture, which cannot be painted on: the
    // source is handed back uncomposed.
    if (fond.isNull())
        return image;
    // A new picture starts with default resolutions, so the source's are copied to keep its
    // physical size.
    fond.setDotsPerMeterX(image.dotsPerMeterX());
    fond.setDotsPerMeterY(image.dotsPerMeterY());
    fond.fill(CouleurFenetre);
    QPainter peintre(&fond);
    peintre.drawImage(0, 0, image);
    return fond;
}

bool enregistrerBitmap(const QImage &image, const QString &chemin)
{
    if (image.isNull() || chemin.isEmpty())
        return false;
    // Written beside and renamed over: a failed write never leaves half a picture.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (!surFondFenetre(image).save(&fichier, "BMP")) {
        fichier.cancelWriting();
        return false;
    }
    // The target file is replaced only here; a failure at this step is reported as false too.
    return fichier.commit();
}

QString nomBitmap(const QString &nom)
{
    for (const QLatin1StringView extension :
         {QLatin1StringView(".jpeg"), QLatin1StringView(".jpg")}) {
        // "Scan.JPEG" becomes "Scan.bmp": only the ending is cut, whatever its case.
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
    const QImage relue = commun::LireImage(chemin);
    return relue.isNull() ? image : relue;
}

} // namespace atelier
