#include "NomFichierPhoto.h"

#include "base/Texte.h"

#include <QCryptographicHash>

namespace creation {

namespace {

// The longest start of nom that holds at most `octets` bytes of UTF-8, never cutting a
// surrogate pair in two.
QString couper(const QString &nom, qsizetype octets)
{
    qsizetype fin = 0;
    qsizetype pris = 0;
    while (fin < nom.size()) {
        const qsizetype pas = nom.at(fin).isHighSurrogate() && fin + 1 < nom.size() ? 2 : 1;
        const qsizetype taille = nom.mid(fin, pas).toUtf8().size();
        if (pris + taille > octets)
            break;
        pris += taille;
        fin += pas;
    }
    return nom.left(fin);
}

} // namespace

QString NomFichierPhoto(const QString &titre)
{
    const QString entier = base::Rogner(titre);
    QString nom = entier;
    for (QChar &c : nom) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // No hidden file, and neither the folder itself nor its parent.
    qsizetype debut = 0;
    while (debut < nom.size() && (nom.at(debut) == QLatin1Char('.') || nom.at(debut) == u' '))
        ++debut;
    nom = base::Rogner(nom.mid(debut));
    if (!nom.isEmpty() && nom == entier && nom.toUtf8().size() <= OctetsMaximum)
        return nom + QStringLiteral(".jpg");

    // A name that had to change could be another title's: a few digits of the whole
    // title's hash keep the two files apart, and stay the same for the same title.
    const QString suffixe =
        QLatin1Char(' ') +
        QString::fromLatin1(QCryptographicHash::hash(entier.toUtf8(), QCryptographicHash::Sha1)
                                .toHex()
                                .left(LongueurSuffixe));
    nom = base::Rogner(couper(nom, OctetsMaximum - suffixe.size()));
    if (nom.isEmpty())
        nom = QString::fromLatin1(NomDeRepli);
    return nom + suffixe + QStringLiteral(".jpg");
}

} // namespace creation
