/*
 * Converts plain texts so that Qt controls show them literally.
 */
#include "TexteAffiche.h"

#include <QTextDocument>

namespace commun {

QString avecSautsDeLigne(const QString &texte)
{
    QString resultat = texte;
    // Pairs go first: were lone returns replaced before them, "a\r\nb" would give two line feeds.
    resultat.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    resultat.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return resultat;
}

QString texteBoutonLitteral(const QString &texte)
{
    QString resultat = texte;
    resultat.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return resultat;
}

QString infoBulleLitterale(const QString &texte)
{
    if (!Qt::mightBeRichText(texte)) {
        return texte;
    }
    // `pre` keeps line breaks and runs of blanks, which HTML would otherwise collapse.
    return QStringLiteral("<p style='white-space:pre'>") + texte.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace commun
