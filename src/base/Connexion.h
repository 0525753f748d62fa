#pragma once

#include "ParametresBase.h"
#include "Schema.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace base {

class JeuEnregistrements;

// A result over one table of the schema: "SELECT <fields> FROM <table> WHERE <condition>"
// with every value bound to a '?' of the condition, ordered by one field.
// The condition is written by the program over the table's own field names; never
// does outside text become part of it. Texts compare in French without regard to
// case (NOCASE, see EnregistrerCollation); the order is French on texts (ClauseOrdre).
struct Requete
{
    QString table;
    QString condition; // empty: every row
    QVariantList valeurs;
    QString ordre; // field to order by; empty: insertion order
    Sens sens = Sens::Croissant;
};

// How a connection holds the file. The default is the exclusive read-write connection
// of every operation.
struct OptionsOuverture
{
    // A read transaction held for the life of the connection, in place of the exclusive
    // lock: other connections may read meanwhile, none may write. Nothing is converted.
    bool lecture = false;
    // False: an older book is opened as it is, for a check before anything of it runs.
    bool convertir = true;
    // How long to wait for other processes to release the file before it is in use.
    std::chrono::milliseconds attente{0};
};

// One exclusive read-write connection to the recipe database, open for the life of
// the object (the open-use-close rule: one per operation, never two at once).
// Every member throws ErreurBase on failure, with a French description.
class Connexion
{
public:
    // Opens the file for exclusive use with the password. Fails when the file is
    // missing, is not a database, the password does not match, another connection
    // holds it, or the installation file gave no password (it is named). The key is derived once
    // per run and reused. A book of an older schema is converted in place first, in one transaction
    // (MettreAJourLivre): when that fails, the file stays as it was and the failure says why.
    static Connexion ouvrir(const ParametresBase &parametres = ParametresBase::courants());
    static Connexion ouvrir(const ParametresBase &parametres, const OptionsOuverture &options);

    // Creates a new, empty database file keyed with the password and opens it.
    // Fails when the file already exists: a book is never overwritten.
    static Connexion creer(const ParametresBase &parametres);
    // An empty database in memory, without key: the program's own reference schemas.
    static Connexion enMemoire();
    // Runs several statements of the program's own text (the schema).
    void executerScript(const QString &sql);

    Connexion(Connexion &&) noexcept;
    Connexion &operator=(Connexion &&) noexcept;
    ~Connexion();

    // An editable result over one table: its rows, count known at once.
    JeuEnregistrements ouvrirResultat(const Requete &requete);
    // A read-only result of any statement of the program, values bound.
    JeuEnregistrements selectionner(const QString &sql, const QVariantList &valeurs = {});
    // The same rows handed one after the other to `visiter`, kept nowhere: for a reader
    // that keeps few of many rows. Returns the number of rows.
    class Ligne;
    int parcourir(const QString &sql, const QVariantList &valeurs,
                  const std::function<void(const Ligne &)> &visiter);
    // Runs a statement without result; returns the number of rows changed.
    int executer(const QString &sql, const QVariantList &valeurs = {});
    // Adds a row to a table, fields set by name; returns its row id.
    qint64 ajouter(const QString &table, const QList<QPair<QString, QVariant>> &champs);

    // Hands the database file's bytes, as they are on disk, to `ecrire` block by block,
    // read through the connection's own file handle: under its lock, and with no second
    // handle on the file, whose closing would release every lock this process holds on it.
    void copierFichier(const std::function<void(const char *, qint64)> &ecrire);

    sqlite3 *poignee() const;

private:
    class Instructions;
    class Emprunt;
    explicit Connexion(std::unique_ptr<sqlite3, void (*)(sqlite3 *)> db);
    // A statement of this connection, prepared once per text and reset when the
    // borrower is done with it: a display runs the same lookup for every line.
    Emprunt preparer(const QString &sql, const QVariantList &valeurs);

    std::unique_ptr<sqlite3, void (*)(sqlite3 *)> m_db;
    std::unique_ptr<Instructions> m_instructions; // finalized before the connection closes
};

// The row parcourir() is at, valid during the visit only.
class Connexion::Ligne
{
public:
    bool estNul(int position) const;
    qint64 entier(int position) const;
    QString texte(int position) const;
    QByteArray octets(int position) const;

private:
    friend class Connexion;
    explicit Ligne(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    sqlite3_stmt *m_stmt;
};

// A transaction that rolls back unless committed: several writes that must land
// together, or not at all.
class Transaction
{
public:
    explicit Transaction(Connexion &connexion);
    ~Transaction();
    void valider();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connexion &m_connexion;
    bool m_validee = false;
};

} // namespace base
