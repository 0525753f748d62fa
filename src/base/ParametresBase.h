#pragma once

#include <QList>
#include <QString>

namespace base {

// Where the recipe database lives and the password that opens it.
struct ParametresBase
{
    QString chemin;     // the file db.mdb
    QString motDePasse; // MotDePasseBase; never logged or shown
    // Why the installation file gave no password (missing, unreadable), naming it; empty
    // when it was read or the password was given otherwise. Openings then fail with it.
    QString defautInstallation;

    // The process-wide parameters every routine opens with. Until set, they are
    // those of the program folder (duDossier).
    static const ParametresBase &courants();
    // The book db.mdb of a program folder and the password of its installation settings.
    static ParametresBase duDossier(const QString &dossierProgramme);
    static void definirCourants(ParametresBase parametres);
};

// A page of the maker's site about another of the maker's programs.
struct LienLogiciel
{
    QString adresse;
    QString description; // one line
};

// The read-only installation settings shipped beside the executable
// (installation.ini): MotDePasseBase, AdresseSitePartenaire, AdresseSiteAuteur, and
// the five rows of LiensAutresLogiciels.
struct ReglagesInstallation
{
    QString motDePasseBase;
    QString adresseSitePartenaire;
    QString adresseSiteAuteur;
    // Always five rows; a row the file lacks is empty.
    QList<LienLogiciel> liensAutresLogiciels;

    static ReglagesInstallation lire(const QString &fichier);
    static QString fichierParDefaut(); // program folder + "/installation.ini"
    static QString fichierDe(const QString &dossierProgramme);
};

} // namespace base
