#pragma once

#include "Schema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace base {

class Connexion;

// A result set, read whole when opened so that its row count is known at once.
// Fields come by position and by name (letter case ignored); a null QVariant is a
// field without value. A result opened over a table (Connexion::ouvrirResultat)
// can change and delete its current row; each change is stored at once.
// Every member throws ErreurBase on failure; the connection must outlive the result.
class JeuEnregistrements
{
public:
    int nombre() const { return int(m_nombre); } // rows when opened
    bool fin() const { return m_courante >= m_nombre; }
    void suivant() { ++m_courante; }
    int positionCourante() const { return int(m_courante); }

    // A field of the current row, valid until the result changes or goes.
    const QVariant &champ(int position) const;
    const QVariant &champ(const QString &nom) const;
    int nombreChamps() const { return int(m_noms.size()); }
    // The hidden tie-break value of the current row, outside the fields: the `ordre` of
    // an Ingre line (its place among its recipe's lines), the key of any other table.
    // Only for a result opened over a table.
    qint64 ordre() const;

    // Stores one field of the current row.
    void modifier(int position, const QVariant &valeur);
    void modifier(const QString &nom, const QVariant &valeur);
    // Deletes the current row; the result keeps its place.
    void supprimer();

private:
    friend class Connexion;
    int positionDe(const QString &nom) const;
    void exigerModifiable() const;

    Connexion *m_connexion = nullptr;
    const Table *m_table = nullptr; // null: read-only
    QStringList m_noms;
    QList<QVariant> m_valeurs; // row after row, nombreChamps() values each
    qsizetype m_nombre = 0;
    QList<qint64> m_rowids;
    qsizetype m_courante = 0;
};

} // namespace base
