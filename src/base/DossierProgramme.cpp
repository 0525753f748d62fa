#include "DossierProgramme.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace base {

namespace {
QString &dossierDefini()
{
    static QString dossier;
    return dossier;
}
} // namespace

QString DossierProgramme()
{
    const QString &d = dossierDefini();
    if (!d.isEmpty())
        return d;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists (main starts the key derivation first).
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

void DefinirDossierProgramme(const QString &dossier)
{
    dossierDefini() = dossier;
}

} // namespace base
