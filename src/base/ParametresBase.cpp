#include "ParametresBase.h"

#include "DossierProgramme.h"

#include <QSettings>

#include <optional>

namespace base {

namespace {

std::optional<ParametresBase> &stockes()
{
    static std::optional<ParametresBase> parametres;
    return parametres;
}

} // namespace

const ParametresBase &ParametresBase::courants()
{
    auto &p = stockes();
    if (!p) {
        const QString dossier = DossierProgramme();
        p = ParametresBase{dossier + QStringLiteral("/db.mdb"),
                           ReglagesInstallation::lire(ReglagesInstallation::fichierParDefaut()).motDePasseBase};
    }
    return *p;
}

void ParametresBase::definirCourants(ParametresBase parametres) { stockes() = std::move(parametres); }

ReglagesInstallation ReglagesInstallation::lire(const QString &fichier)
{
    const QSettings reglages(fichier, QSettings::IniFormat);
    return ReglagesInstallation{
        reglages.value(QStringLiteral("Installation/MotDePasseBase")).toString(),
        reglages.value(QStringLiteral("Installation/AdresseSitePartenaire")).toString(),
        reglages.value(QStringLiteral("Installation/AdresseSiteAuteur")).toString(),
    };
}

QString ReglagesInstallation::fichierParDefaut()
{
    return DossierProgramme() + QStringLiteral("/installation.ini");
}

} // namespace base
