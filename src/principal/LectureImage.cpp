/*
 * Decodes a picture file by its content and turns it as its orientation metadata asks.
 */
#include "LectureImage.h"

#include <QImageReader>

QImage LireImage(const QString &chemin)
{
    if (chemin.isEmpty())
        return {};
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    return lecteur.read();
}
