#include "CopieBase.h"

#include "Connexion.h"
#include "ErreurBase.h"
#include "JeuEnregistrements.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <fcntl.h>
#include <filesystem>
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
    throw ErreurBase(debut + QStringLiteral(" : ") + raison(fichier) + QLatin1Char('.'));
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

// The tables and fields the program reads and writes, hidden ones included.
void verifierTables(Connexion &connexion)
{
    QList<const Table *> tables{&TableCocktails(), &TableIngre()};
    for (const Table &t : TablesListes())
        tables.append(&t);
    for (const Table *t : tables) {
        // The name comes from the program's own schema, never from the file.
        JeuEnregistrements colonnes = connexion.selectionner(QStringLiteral("PRAGMA table_info(") +
                                                             t->nom + QLatin1Char(')'));
        if (colonnes.nombre() == 0)
            throw ErreurBase(QStringLiteral("il ne contient pas la table ") +
                             entreGuillemets(t->nom) + QStringLiteral(" de la base de recettes."));
        QStringList presentes;
        for (; !colonnes.fin(); colonnes.suivant())
            presentes.append(colonnes.champ(QStringLiteral("name")).toString());
        QStringList exigees = t->champs;
        if (!exigees.contains(t->departage, Qt::CaseInsensitive))
            exigees.append(t->departage);
        for (const QString &champ : exigees) {
            if (!presentes.contains(champ, Qt::CaseInsensitive))
                throw ErreurBase(QStringLiteral("il manque le champ ") + entreGuillemets(champ) +
                                 QStringLiteral(" à la table ") + entreGuillemets(t->nom) +
                                 QLatin1Char('.'));
        }
    }
}

// Proves that `chemin` is a recipe book this program can work on. Throws with the
// reason otherwise.
void verifierLivre(const QString &chemin, const QString &motDePasse)
{
    Connexion connexion = Connexion::ouvrir(ParametresBase{chemin, motDePasse});
    JeuEnregistrements controle = connexion.selectionner(QStringLiteral("PRAGMA integrity_check"));
    if (controle.nombre() == 0 || controle.champ(0).toString() != QLatin1String("ok"))
        throw ErreurBase(QStringLiteral(
            "le fichier est endommagé (la vérification de son intégrité a échoué)."));
    verifierTables(connexion);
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
        QFile source(parametres.chemin);
        ouvrirSource(source, debut);
        QSaveFile copie(cible);
        if (!copie.open(QIODevice::WriteOnly))
            echouer(debut, copie);
        copierOctets(source, copie, debut);
        if (!copie.commit())
            echouer(debut, copie);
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

        const QFileInfo livre(parametres.chemin);
        const QString dossier = livre.absolutePath();
        // Beside the book: the rename that replaces it stays on one file system.
        QTemporaryFile copie(dossier + QStringLiteral("/.") + livre.fileName() +
                             QStringLiteral("-restauration-XXXXXX"));
        if (!copie.open())
            echouer(debut, copie);
        copierOctets(original, copie, debut);
        ecrireSurDisque(copie, debut);
        copie.close();
        original.close();

        // The copy is checked, not the source: what is checked is what is installed.
        try {
            verifierLivre(copie.fileName(), parametres.motDePasse);
        } catch (const ErreurBase &e) {
            throw ErreurBase(debut + QStringLiteral(" : ") + e.erreur().message);
        }
        if (livre.exists())
            QFile::setPermissions(copie.fileName(), livre.permissions());

        // A journal of the old book would be played back into the new one on its
        // first opening.
        for (const char *suffixe : {"-journal", "-wal", "-shm"}) {
            const QString journal = parametres.chemin + QLatin1String(suffixe);
            if (QFileInfo::exists(journal) && !QFile::remove(journal))
                throw ErreurBase(debut + QStringLiteral(" : le journal ") +
                                 entreGuillemets(journal) +
                                 QStringLiteral(" de la base actuelle ne peut pas être supprimé."));
        }
        std::error_code erreur;
        std::filesystem::rename(QFile::encodeName(copie.fileName()).toStdString(),
                                QFile::encodeName(parametres.chemin).toStdString(), erreur);
        if (erreur)
            throw ErreurBase(debut +
                             QStringLiteral(" : la base de recettes ne peut pas être remplacée."));
        copie.setAutoRemove(false);
        ecrireDossierSurDisque(dossier);
        return IssueRestauration::Remplacee;
    });
}

} // namespace base
