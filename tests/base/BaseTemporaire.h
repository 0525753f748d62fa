#pragma once

#include "base/ParametresBase.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QVariantList>

// A fresh database with the shipped schema in a temporary folder, made the
// process-wide database for the routines. Empty tables: each test adds its rows.
class BaseTemporaire
{
public:
    explicit BaseTemporaire(const QString &motDePasse = QStringLiteral("TurnipHollow"));
    const base::ParametresBase &parametres() const { return m_parametres; }
    QString dossier() const { return m_dossier.path(); }
    // Runs statements of the test's own text on a connection of its own.
    void executer(const QString &sql) const;

private:
    QTemporaryDir m_dossier;
    base::ParametresBase m_parametres;
};

// Every row a query of the test's own text returns, its fields by position.
QList<QVariantList> lignesDe(const BaseTemporaire &base, const QString &sql);

// The statements of the shipped sample recipes (9 recipes, 76 ingredient lines).
QString ScriptExemples();
// The program's schema script, as the shipped book is made from it.
QString ScriptSchema();

// A folder made read-only for this process, root included, for the life of the
// object; `ok` tells whether it could be.
class DossierEnLectureSeule
{
public:
    explicit DossierEnLectureSeule(const QString &dossier);
    ~DossierEnLectureSeule();
    bool ok = false;

private:
    QString m_dossier;
};

// A file's whole content, empty when it cannot be read; and a file written whole
// (false when it could not be).
QByteArray ContenuFichier(const QString &chemin);
bool EcrireFichier(const QString &chemin, const QByteArray &octets);
