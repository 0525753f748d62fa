#pragma once

#include <QString>

namespace base {

// The program folder: db.mdb, installation.ini, photos/, image/, aide/ live there.
// The executable's folder unless set (tests set a temporary one).
QString DossierProgramme();
void DefinirDossierProgramme(const QString &dossier);

} // namespace base
