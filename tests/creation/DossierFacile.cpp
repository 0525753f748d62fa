/*
 * Copies the files one by one from the folder under MIJOTINE_SOURCE, stopping at the first
 * failure.
 */
#include "DossierFacile.h"

#include <QDir>
#include <QFile>

bool CopierPagesFacile(const QString &programme)
{
    const QDir source(qEnvironmentVariable("MIJOTINE_SOURCE") +
                      QStringLiteral("/resources/facile"));
    if (!QDir(programme).mkpath(QStringLiteral("facile")))
        return false;
    for (const QString &f : source.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so a page already in place makes this return false.
        if (!QFile::copy(source.filePath(f), programme + QStringLiteral("/facile/") + f))
            return false;
    }
    // An empty source copies nothing, which counts as a failure.
    return !source.isEmpty();
}
