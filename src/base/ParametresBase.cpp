/*
 * Works out which book to open and with which password, and keeps the process-wide answer in one
 * optional. The first call to courants() fills it from the program folder unless definirCourants
 * came before; after that, a change of folder or of installation.ini goes unnoticed until
 * definirCourants is called again. A settings file that is missing or cannot be opened raises no
 * error here: the reason travels in defautInstallation.
 */
#include "ParametresBase.h"

#include "DossierProgramme.h"

#include <QFile>
#include <QFileInfo>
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
    const QString installation = ReglagesInstallation::fichierDe(dossierProgramme);
    ParametresBase parametres{dossierProgramme + QStringLiteral("/db.mdb"),
                              ReglagesInstallation::lire(installation).motDePasseBase,
                              {}};
    // Without its file the password is empty, and the book would seem to refuse it.
    const QString nom =
        QStringLiteral("le fichier d'installation « ") + installation + QStringLiteral(" »");
    QFile fichier(installation);
    // Existence is tested before opening, so that a missing file and an unreadable one get
    // different reasons. The file is opened only as a test; the password was read above.
    if (!QFileInfo::exists(installation))
        parametres.defautInstallation = nom + QStringLiteral(" est introuvable");
    else if (!fichier.open(QIODevice::ReadOnly))
        parametres.defautInstallation = nom + QStringLiteral(" ne peut pas être lu");
    return parametres;
}

void ParametresBase::definirCourants(ParametresBase parametres)
{
    // Once a value is held it is assigned in place, so a reference obtained earlier from
    // courants() shows the new values.
    stockes() = std::move(parametres);
}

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
        // For i = 0 the keys end in Adresse0 and Description0. A missing key reads as an empty
        // text and the row is still added, which keeps the count at five.
        lus.liensAutresLogiciels.append(
            {reglages.value(ligne.arg(QStringLiteral("Adresse")).arg(i)).toString(),
             reglages.value(ligne.arg(QStringLiteral("Description")).arg(i)).toString()});
    }
    return lus;
}

QString ReglagesInstallation::fichierParDefaut()
{
    return fichierDe(DossierProgramme());
}

QString ReglagesInstallation::fichierDe(const QString &dossierProgramme)
{
    return dossierProgramme + QStringLiteral("/installation.ini");
}

} // namespace base
