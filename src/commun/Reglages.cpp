/*
 * Keeps text values in a per-user INI file and reads them back with a fallback. Each access opens
 * its own QSettings through magasin(), and the whole-number calls go through the text ones, so
 * both share one format.
 */
#include "Reglages.h"

#include "Application.h"

#include <QSettings>

namespace commun {

namespace {

QSettings magasin()
{
    // QSettings cannot be copied: the object is built directly in the caller's place, which needs
    // an unnamed return value.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Application::titre(),
                     Application::titre());
}

QString chemin(QLatin1StringView section, QLatin1StringView cle)
{
    return QString(section) + QLatin1Char('/') + QString(cle);
}

} // namespace

QString Reglages::lire(QLatin1StringView section, QLatin1StringView cle, const QString &defaut)
{
    const QVariant valeur = magasin().value(chemin(section, cle));
    return valeur.isValid() ? valeur.toString() : defaut;
}

int Reglages::lireEntier(QLatin1StringView section, QLatin1StringView cle, int defaut)
{
    bool ok = false;
    // An absent key reads as empty text, which toInt refuses, so it also ends in defaut. " 12 "
    // gives 12, "12a" gives defaut.
    const int valeur = lire(section, cle).trimmed().toInt(&ok);
    return ok ? valeur : defaut;
}

void Reglages::ecrire(QLatin1StringView section, QLatin1StringView cle, const QString &valeur)
{
    QSettings s = magasin();
    s.setValue(chemin(section, cle), valeur);
    s.sync();
}

void Reglages::ecrire(QLatin1StringView section, QLatin1StringView cle, int valeur)
{
    ecrire(section, cle, QString::number(valeur));
}

int Reglages::modeAffichage()
{
    const int mode = lireEntier(SectionPatch, CleMode, 0);
    return mode >= 0 && mode <= 2 ? mode : 0;
}

base::ReglagesInstallation Reglages::installation()
{
    return base::ReglagesInstallation::lire(base::ReglagesInstallation::fichierParDefaut());
}

QString Reglages::fichier()
{
    return magasin().fileName();
}

} // namespace commun
