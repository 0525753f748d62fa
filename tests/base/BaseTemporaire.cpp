#include "BaseTemporaire.h"

#include "base/Connexion.h"
#include "base/JeuEnregistrements.h"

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

QList<QVariantList> lignesDe(const BaseTemporaire &base, const QString &sql)
{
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
