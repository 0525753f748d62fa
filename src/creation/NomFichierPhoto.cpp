#include "NomFichierPhoto.h"

#include "base/Texte.h"

namespace creation {

QString NomFichierPhoto(const QString &titre)
{
    QString nom = base::Rogner(titre);
    for (QChar &c : nom) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    nom = base::Rogner(nom);
    if (nom.toUtf8().size() > OctetsMaximum) {
        qsizetype fin = 0;
        qsizetype octets = 0;
        while (fin < nom.size()) {
            // A surrogate pair is one character: never cut it in two.
            const qsizetype pas = nom.at(fin).isHighSurrogate() && fin + 1 < nom.size() ? 2 : 1;
            const qsizetype taille = nom.mid(fin, pas).toUtf8().size();
            if (octets + taille > OctetsMaximum)
                break;
            octets += taille;
            fin += pas;
        }
        nom = base::Rogner(nom.left(fin));
    }
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        nom = QString::fromLatin1(NomDeRepli);
    return nom + QStringLiteral(".jpg");
}

} // namespace creation
