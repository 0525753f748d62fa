/*
 * Trims stored texts and formats numbers, list keys and the placeholder. CleListe and NumeroDeCle
 * are inverses, so a change to the key format has to be made in both.
 */
#include "Texte.h"

#include <charconv>

namespace base {

QString Rogner(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut) == QLatin1Char(' '))
        ++debut;
    // Stopping at `debut` makes a text of blanks only come out empty.
    while (fin > debut && texte.at(fin - 1) == QLatin1Char(' '))
        --fin;
    if (debut == 0 && fin == texte.size())
        return texte; // shared, no copy
    return texte.mid(debut, fin - debut);
}

QString AvecSigne(qint64 nombre)
{
    const QString chiffres = QString::number(nombre);
    return nombre < 0 ? chiffres : QLatin1Char(' ') + chiffres;
}

QString CleListe(qint64 numero)
{
    // Written in place: the fill of a list makes one key per row.
    char cle[24] = {'N', ' ', ' '};
    // A minus sign overwrites the second blank, so -3 gives "N -3". The longest key takes 22
    // characters, within the buffer.
    const int debut = numero < 0 ? 2 : 3;
    const auto fin = std::to_chars(cle + debut, cle + sizeof cle, numero).ptr;
    return QString::fromLatin1(cle, fin - cle);
}

std::optional<qint64> NumeroDeCle(const QString &cle)
{
    if (cle.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 numero = Rogner(cle.mid(1)).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return numero;
}

const QString &Pointilles()
{
    static const QString pointilles(855, QLatin1Char('.'));
    return pointilles;
}

} // namespace base
