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
    if (!p)
        p = duDossier(DossierProgramme());
    return *p;
}

ParametresBase ParametresBase::duDossier(const QString &dossierProgramme)
{
    return ParametresBase{
        dossierProgramme + QStringLiteral("/db.mdb"),
        ReglagesInstallation::lire(ReglagesInstallation::fichierDe(dossierProgramme)).motDePasseBase};
}

void ParametresBase::definirCourants(ParametresBase parametres) { stockes() = std::move(parametres); }

ReglagesInstallation ReglagesInstallation::lire(const QString &fichier)
{
    const QSettings reglages(fichier, QSettings::IniFormat);
    ReglagesInstallation lus{
        reglages.value(QStringLiteral("Installation/MotDePasseBase")).toString(),
        reglages.value(QStringLiteral("Installation/AdresseSitePartenaire")).toString(),
        reglages.value(QStringLiteral("Installation/AdresseSiteAuteur")).toString(),
        {},
    };
    for (int i = 0; i < 5; ++i) {
        const QString ligne = QStringLiteral("LiensAutresLogiciels/%1%2");
        lus.liensAutresLogiciels.append(
            {reglages.value(ligne.arg(QStringLiteral("Adresse")).arg(i)).toString(),
             reglages.value(ligne.arg(QStringLiteral("Description")).arg(i)).toString()});
    }
    return lus;
}

QString ReglagesInstallation::fichierParDefaut() { return fichierDe(DossierProgramme()); }

QString ReglagesInstallation::fichierDe(const QString &dossierProgramme)
{
    return dossierProgramme + QStringLiteral("/installation.ini");
}

} // namespace base
