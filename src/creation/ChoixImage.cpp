/*
 * Asks for a picture file, decodes it and shows it fitted in a frame. The labels are touched only
 * after a successful read, so each early return leaves them unchanged.
 */
#include "ChoixImage.h"

#include "commun/DialogueCommun.h"
#include "commun/Dialogues.h"
#include "principal/AjusterImageWidget.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

QImage ChoisirImage(commun::DialogueCommun &dialogue, QLabel &img, QWidget &cadre,
                    QLabel &imageTemp)
{
    dialogue.setTitre(QStringLiteral("Chercher une image"));
    // The dialogue belongs to the caller and may still hold the name of an earlier choice.
    dialogue.setNomFichier(QString());
    dialogue.setFiltre(QStringLiteral(
        "Tous les fichiers images (*.bmp,*.jpg,*.jpeg,*.gif)|*.bmp;*.jpg;*.jpeg;*.gif"));
    if (!dialogue.afficherOuverture(cadre.window()) || dialogue.nomFichier().isEmpty())
        return {};
    const QString chemin = dialogue.nomFichier();
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    // Applies the orientation recorded in the file, so that a photo taken sideways stands upright.
    lecteur.setAutoTransform(true);
    const QImage image = lecteur.read();
    if (image.isNull()) {
        commun::Dialogues::message(QStringLiteral("Le fichier « ") + QFileInfo(chemin).fileName() +
                                       QStringLiteral(" » ne contient pas d'image lisible."),
                                   commun::Icone::Exclamation, commun::Boutons::Ok, cadre.window());
        return {};
    }
    img.setProperty("tag", chemin);
    // Hidden until AjusterImage has run, so that the picture does not appear before it is fitted.
    img.hide();
    const QPixmap pixmap = QPixmap::fromImage(image);
    img.setPixmap(pixmap);
    imageTemp.setPixmap(pixmap);
    AjusterImage(cadre, img, imageTemp);
    img.show();
    return image;
}
