/*
 * Builds throw-away databases for the tests, with small helpers to query them and to handle files
 * and folders. The constructor creates the database and makes it current for the process; executer
 * and lignesDe then open connections of their own with the same parameters.
 */
#include "BaseTemporaire.h"

#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"

#include <QFile>
#include <QProcess>
#include <unistd.h>

namespace {

QString texte(const char *chemin)
{
    QFile f(QString::fromUtf8(chemin));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

QString ScriptSchema()
{
    return texte(MIJOTINE_SCHEMA);
}
QString ScriptExemples()
{
    return texte(MIJOTINE_EXEMPLES);
}

BaseTemporaire::BaseTemporaire(const QString &motDePasse)
{
    // m_dossier is already constructed here, as it is declared first. The schema runs before
    // definirCourants, so code using the current database finds its tables.
    m_parametres = {m_dossier.filePath(QStringLiteral("db.mdb")), motDePasse};
    base::Connexion::creer(m_parametres).executerScript(ScriptSchema());
    base::ParametresBase::definirCourants(m_parametres);
}

// Permissions do not stop root; the immutable attribute does.
DossierEnLectureSeule::DossierEnLectureSeule(const QString &dossier) : m_dossier(dossier)
{
    // Read and execute stay on, so the folder can still be listed and entered while nothing can be
    // created in it.
    if (::geteuid() != 0)
        ok = QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
    else
        ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dossier}) == 0;
}

// Gives writing back by the same route the constructor took; it has to run before the folder is
// removed, or its content could not be deleted.
DossierEnLectureSeule::~DossierEnLectureSeule()
{
    if (::geteuid() != 0)
        QFile::setPermissions(m_dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    else
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_dossier});
}

void BaseTemporaire::executer(const QString &sql) const
{
    base::Connexion::ouvrir(m_parametres).executerScript(sql);
}

QList<QVariantList> lignesDe(const BaseTemporaire &base, const QString &sql)
{
    // c is declared before jeu and so outlives it.
    base::Connexion c = base::Connexion::ouvrir(base.parametres());
    base::JeuEnregistrements jeu = c.selectionner(sql);
    QList<QVariantList> lignes;
    for (; !jeu.fin(); jeu.suivant()) {
        QVariantList ligne;
        for (int i = 0; i < jeu.nombreChamps(); ++i)
            ligne.append(jeu.champ(i));
        lignes.append(ligne);
    }
    return lignes;
}

QByteArray ContenuFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool EcrireFichier(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}
