#include "BaseTemporaire.h"

#include "base/Connexion.h"

#include <QFile>

BaseTemporaire::BaseTemporaire(const QString &motDePasse)
{
    m_parametres = {m_dossier.filePath(QStringLiteral("db.mdb")), motDePasse};
    QFile schema(QStringLiteral(MIJOTINE_SCHEMA));
    schema.open(QIODevice::ReadOnly);
    base::Connexion::creer(m_parametres).executerScript(QString::fromUtf8(schema.readAll()));
    base::ParametresBase::definirCourants(m_parametres);
}

void BaseTemporaire::executer(const QString &sql) const
{
    base::Connexion::ouvrir(m_parametres).executerScript(sql);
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
