/*
 * Fills a fresh temporary database by running the sample recipes script.
 */
#include "LivreExemples.h"

#include <QFile>

LivreExemples::LivreExemples()
{
    QFile exemples(QStringLiteral(MIJOTINE_EXEMPLES));
    exemples.open(QIODevice::ReadOnly);
    executer(QString::fromUtf8(exemples.readAll()));
}
