#include "DossierProgramme.h"

#include <QCoreApplication>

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
    return d.isEmpty() ? QCoreApplication::applicationDirPath() : d;
}

void DefinirDossierProgramme(const QString &dossier) { dossierDefini() = dossier; }

} // namespace base
