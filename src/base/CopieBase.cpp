#include "CopieBase.h"

#include "Connexion.h"
#include "ControleLivre.h"
#include "ErreurBase.h"
#include "VerrouLivre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace base {

namespace {

QString entreGuillemets(const QString &texte)
{
    return QStringLiteral("« ") + texte + QStringLiteral(" »");
}

// The engine's own texts are English: the user reads these instead.
QString raison(const QFileDevice &fichier)
{
    switch (fichier.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("le disque est plein");
    case QFileDevice::PermissionsError:
        return QStringLiteral("l'accès au fichier est refusé");
    case QFileDevice::ReadError:
        return QStringLiteral("le fichier ne peut pas être lu");
    case QFileDevice::WriteError:
        return QStringLiteral("le fichier ne peut pas être écrit");
    case QFileDevice::OpenError:
        return QStringLiteral("le fichier ne peut pas être ouvert");
    default:
        return QStringLiteral("erreur de fichier n° ") + QString::number(int(fichier.error()));
    }
}

[[noreturn]] void echouer(const QString &debut, const QFileDevice &fichier)
{
    throw ErreurBase(debut, raison(fichier));
}

// Copies the whole of `source` (open for reading) into `cible` (open for writing),
// by blocks: a book may be larger than what is worth holding in memory.
void copierOctets(QFile &source, QFileDevice &cible, const QString &debut)
{
    QByteArray bloc(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 lus = source.read(bloc.data(), bloc.size());
        if (lus < 0)
            echouer(debut, source);
        if (lus == 0)
            return;
        if (cible.write(bloc.constData(), lus) != lus)
            echouer(debut, cible);
    }
}

void ouvrirSource(QFile &source, const QString &debut)
{
    if (!QFileInfo(source.fileName()).isFile())
        throw ErreurBase(debut + QStringLiteral(" : le fichier ") +
                         entreGuillemets(source.fileName()) + QStringLiteral(" est introuvable."));
    if (!source.open(QIODevice::ReadOnly))
        echouer(debut, source);
}

// The copy reaches the disk before it takes the book's name; the rename reaches it
// before the restore is reported done.
void ecrireSurDisque(QFileDevice &fichier, const QString &debut)
{
    if (!fichier.flush() || ::fsync(fichier.handle()) != 0)
        throw ErreurBase(debut +
                         QStringLiteral(" : la copie n'a pas pu être écrite sur le disque."));
}

void ecrireDossierSurDisque(const QString &dossier)
{
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A copy beside `cible`, on its file system, whose rename replaces it at once; removed
// unless kept.
QString modeleCopie(const QString &cible, const char *sorte)
{
    const QFileInfo info(cible);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('-') +
           QLatin1String(sorte) + QStringLiteral("-XXXXXX");
}

void remplacer(QTemporaryFile &copie, const QString &cible, const QString &echec)
{
    if (QFileInfo::exists(cible))
        QFile::setPermissions(copie.fileName(), QFileInfo(cible).permissions());
    std::error_code erreur;
    std::filesystem::rename(QFile::encodeName(copie.fileName()).toStdString(),
                            QFile::encodeName(cible).toStdString(), erreur);
    if (erreur)
        throw ErreurBase(echec);
    copie.setAutoRemove(false);
    ecrireDossierSurDisque(QFileInfo(cible).absolutePath());
}

} // namespace

bool MemeFichier(const QString &a, const QString &b)
{
    std::error_code erreur;
    const bool meme = std::filesystem::equivalent(
        std::filesystem::path(QFile::encodeName(a).toStdString()),
        std::filesystem::path(QFile::encodeName(b).toStdString()), erreur);
    return !erreur && meme;
}

void SupprimerRestesRestauration(const QString &livre)
{
    const QFileInfo info(livre);
    QDir dossier = info.absoluteDir();
    const QString modele =
        QStringLiteral(".") + info.fileName() + QStringLiteral("-restauration-??????");
    for (const QString &reste :
         dossier.entryList({modele}, QDir::Files | QDir::Hidden | QDir::System))
        dossier.remove(reste);
}

Resultat<IssueSauvegarde> SauvegarderFichierBase(const QString &cible,
                                                 const ParametresBase &parametres)
{
    return CapturerErreur([&] {
        if (MemeFichier(cible, parametres.chemin))
            return IssueSauvegarde::FichierDeTravail;
        const QString debut = QStringLiteral("La sauvegarde vers ") + entreGuillemets(cible) +
                              QStringLiteral(" a échoué");
        if (!QFileInfo(QFileInfo(cible).absolutePath()).isDir())
            throw ErreurBase(debut + QStringLiteral(" : le dossier n'existe pas."));
        if (QFileInfo(cible).isDir())
            throw ErreurBase(debut + QStringLiteral(" : ") + entreGuillemets(cible) +
                             QStringLiteral(" est un dossier."));
        QTemporaryFile copie(modeleCopie(cible, "sauvegarde"));
        if (!copie.open())
            echouer(debut, copie);
        try {
            // A read transaction for the length of the copy: no writer changes the file
            // meanwhile, and the journal of a writer that died half-way was played back
            // by the engine first.
            Connexion livre = Connexion::ouvrir(
                parametres, OptionsOuverture{.lecture = true, .attente = AttenteLivreOccupe});
            livre.copierFichier([&](const char *octets, qint64 n) {
                if (copie.write(octets, n) != n)
                    echouer(debut, copie);
            });
        } catch (const ErreurBase &e) {
            throw ErreurBase(debut, e.raison());
        }
        ecrireSurDisque(copie, debut);
        copie.close();
        // What is reported saved opens with the password and is whole.
        try {
            Connexion verifiee =
                Connexion::ouvrir(ParametresBase{copie.fileName(), parametres.motDePasse},
                                  OptionsOuverture{.convertir = false});
            VerifierIntegrite(verifiee);
        } catch (const ErreurBase &) {
            throw ErreurBase(debut, QStringLiteral("la copie n'a pas passé la vérification de son "
                                                   "intégrité ; elle a été supprimée"));
        }
        remplacer(copie, cible,
                  debut + QStringLiteral(" : la copie n'a pas pu prendre le nom ") +
                      entreGuillemets(cible) + QLatin1Char('.'));
        return IssueSauvegarde::Copiee;
    });
}

Resultat<IssueRestauration> RestaurerFichierBase(const QString &source,
                                                 const ParametresBase &parametres)
{
    return CapturerErreur([&] {
        if (MemeFichier(source, parametres.chemin))
            return IssueRestauration::MemeFichier;
        const QString debut = QStringLiteral("Le fichier ") + entreGuillemets(source) +
                              QStringLiteral(" n'a pas été restauré");
        QFile original(source);
        ouvrirSource(original, debut);

        // No other process is in the middle of its work on the book while it is
        // replaced, and none starts until it is.
        std::optional<VerrouLivre> verrou;
        if (QFileInfo::exists(parametres.chemin)) {
            try {
                verrou = VerrouLivre::prendre(parametres.chemin, AttenteLivreOccupe);
            } catch (const ErreurBase &e) {
                throw ErreurBase(debut, e.raison());
            }
        }
        SupprimerRestesRestauration(parametres.chemin);

        const QString dossier = QFileInfo(parametres.chemin).absolutePath();
        QTemporaryFile copie(modeleCopie(parametres.chemin, "restauration"));
        if (!copie.open())
            throw ErreurBase(debut, QStringLiteral("la copie temporaire ne peut pas être écrite "
                                                   "dans le dossier ") +
                                        entreGuillemets(dossier) + QStringLiteral(" (") +
                                        raison(copie) + QLatin1Char(')'));
        copierOctets(original, copie, debut);
        ecrireSurDisque(copie, debut);
        copie.close();
        original.close();

        // The copy is checked, not the source: what is checked is what is installed.
        try {
            ParametresBase verifiee = parametres;
            verifiee.chemin = copie.fileName();
            ControlerLivre(verifiee);
        } catch (const ErreurBase &e) {
            throw ErreurBase(debut, e.raison());
        }

        // The journals of the old book have no owner while the lock is held; played
        // back into the new one, they would damage it.
        for (const char *suffixe : {"-journal", "-wal", "-shm"}) {
            const QString journal = parametres.chemin + QLatin1String(suffixe);
            if (QFileInfo::exists(journal) && !QFile::remove(journal))
                throw ErreurBase(debut + QStringLiteral(" : le journal ") +
                                 entreGuillemets(journal) +
                                 QStringLiteral(" de la base actuelle ne peut pas être supprimé."));
        }
        remplacer(copie, parametres.chemin,
                  debut + QStringLiteral(" : la base de recettes ne peut pas être remplacée."));
        return IssueRestauration::Remplacee;
    });
}

} // namespace base
