#pragma once

#include <QString>

namespace base {

// Where the recipe database lives and the password that opens it.
struct ParametresBase
{
    QString chemin;      // the file db.mdb
    QString motDePasse;  // MotDePasseBase; never logged or shown

    // The process-wide parameters every routine opens with. Until set, they are the
    // program folder's db.mdb and the installation settings' password.
    static const ParametresBase &courants();
    static void definirCourants(ParametresBase parametres);
};

// The read-only installation settings shipped beside the executable
// (installation.ini): MotDePasseBase, AdresseSitePartenaire, AdresseSiteAuteur.
struct ReglagesInstallation
{
    QString motDePasseBase;
    QString adresseSitePartenaire;
    QString adresseSiteAuteur;

    static ReglagesInstallation lire(const QString &fichier);
    static QString fichierParDefaut();  // program folder + "/installation.ini"
};

} // namespace base
