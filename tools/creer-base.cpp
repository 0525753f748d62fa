// Builds the shipped recipe book: creer-base <schema.sql> <exemples.sql> <installation.ini>
// <db.mdb>. A book that is already there, the user's or an earlier build's, is never
// replaced: it is only opened as the program opens it, which brings a book of an older
// schema to the current one in place (all of it or nothing), so that standard tools
// read it without waiting for the program's first start. The new book is written under a temporary name beside the target and renamed at
// the end, so a failed build never leaves a half-written db.mdb.

#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/ParametresBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString lireTexte(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw base::ErreurBase(QStringLiteral("Impossible de lire « ") + chemin +
                               QStringLiteral(" »."));
    return QString::fromUtf8(fichier.readAll());
}

void creer(const base::ParametresBase &parametres, const QString &schema, const QString &exemples)
{
    base::Connexion connexion = base::Connexion::creer(parametres);
    base::Transaction transaction(connexion);
    connexion.executerScript(schema);
    connexion.executerScript(exemples);
    transaction.valider();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) {
        erreurs << "Usage : creer-base <schema.sql> <exemples.sql> <installation.ini> <db.mdb>\n";
        return 2;
    }
    const QString cible = arguments.at(4);
    const QString motDePasse = base::ReglagesInstallation::lire(arguments.at(3)).motDePasseBase;
    if (motDePasse.isEmpty()) {
        erreurs << "Aucun mot de passe MotDePasseBase dans « " << arguments.at(3) << " ».\n";
        return 1;
    }
    if (QFileInfo::exists(cible)) {
        // A book that does not open here (in use, another password) is the user's
        // business, not the build's: it stays as it is and the build goes on.
        try {
            base::Connexion::ouvrir(base::ParametresBase{cible, motDePasse});
            sortie << "Base de recettes déjà présente, gardée au schéma courant : " << cible
                   << '\n';
        } catch (const base::ErreurBase &e) {
            sortie << "Base de recettes déjà présente, laissée telle quelle : " << cible << " ("
                   << e.erreur().message << ")\n";
        }
        return 0;
    }

    const QString provisoire =
        cible + QStringLiteral(".creation-") + QString::number(QCoreApplication::applicationPid());
    auto nettoyer = [&provisoire] {
        QFile::remove(provisoire);
        QFile::remove(provisoire + QStringLiteral("-journal"));
    };
    nettoyer();
    try {
        const base::ParametresBase parametres{provisoire, motDePasse};
        creer(parametres, lireTexte(arguments.at(1)), lireTexte(arguments.at(2)));
        // The book must open as the program opens it before it takes its place.
        base::Connexion::ouvrir(parametres);
    } catch (const base::ErreurBase &e) {
        nettoyer();
        erreurs << e.erreur().message << '\n';
        return 1;
    }
    // Never replaces a file: a book that appeared meanwhile stays.
    if (!QFile::rename(provisoire, cible)) {
        nettoyer();
        if (QFileInfo::exists(cible)) {
            sortie << "Base de recettes déjà présente, laissée telle quelle : " << cible << '\n';
            return 0;
        }
        erreurs << "Impossible de placer la base de recettes en « " << cible << " ».\n";
        return 1;
    }
    sortie << "Base de recettes créée : " << cible << '\n';
    return 0;
}
