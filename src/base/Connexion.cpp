/*
 * Opens, creates and queries an encrypted SQLite database. Opening derives the key from the
 * password and the file's first 16 bytes, registers the French order, takes the lock and proves
 * the key by reading the schema. Queries and writes with values then go through preparer, which
 * keeps compiled statements by their text and lends them out through Emprunt. Rows are either
 * loaded whole into a JeuEnregistrements, which can write changes back, or visited one by one
 * through Ligne. Engine failures are thrown as ErreurBase.
 */
#include "Connexion.h"

#include "CleDerivee.h"
#include "Collation.h"
#include "ErreurBase.h"
#include "JeuEnregistrements.h"
#include "MiseAJourLivre.h"
#include "RaisonMoteur.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unordered_map>

namespace base {

namespace {

using Instruction = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

// Unlike sqlite3_close, close_v2 accepts statements not yet finalised and finishes closing after
// them, so the handle and the statement cache may be destroyed in either order.
void fermer(sqlite3 *db)
{
    sqlite3_close_v2(db);
}

// Reads the error of the last call on db, so nothing else may use the connection between the
// failure and this call.
[[noreturn]] void echouer(sqlite3 *db, const QString &contexte)
{
    // The engine's own text is English: the user reads the French reason of its code.
    // A trigger of the file that refuses a change gives its own words: they follow.
    const int code = sqlite3_extended_errcode(db);
    QString raison = RaisonMoteur(code);
    if (code == SQLITE_CONSTRAINT_TRIGGER)
        raison += QStringLiteral(" : ") + QString::fromUtf8(sqlite3_errmsg(db));
    throw ErreurBase(contexte, raison);
}

Instruction preparerNeuve(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray texte = sql.toUtf8();
    // Compiles only the first statement of the text and ignores what follows it; several
    // statements go through executerScript.
    if (sqlite3_prepare_v2(db, texte.constData(), int(texte.size()), &stmt, nullptr) != SQLITE_OK)
        echouer(db, QStringLiteral("Instruction refusée"));
    return Instruction(stmt, &sqlite3_finalize);
}

// Value 0 goes to parameter 1, since SQLite counts from 1. Too many values fail with a range
// error; parameters left without a value read as NULL.
void lier(sqlite3 *db, sqlite3_stmt *stmt, const QVariantList &valeurs)
{
    for (int i = 0; i < valeurs.size(); ++i) {
        const QVariant &v = valeurs.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(stmt, i + 1);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            // A variant can have a type but no value; toLongLong would store it as 0.
            rc = v.isNull() ? sqlite3_bind_null(stmt, i + 1)
                            : sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because b is gone before the statement
            // runs.
            rc = sqlite3_bind_blob64(stmt, i + 1, b.constData(), sqlite3_uint64(b.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            if (v.isNull()) {
                rc = sqlite3_bind_null(stmt, i + 1);
                break;
            }
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, i + 1, t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
        if (rc != SQLITE_OK)
            echouer(db, QStringLiteral("Valeur refusée"));
    }
}

// The type follows the stored value, not the column's declaration, so one column may give
// different QVariant types. NULL becomes an invalid QVariant, which lier binds back as NULL.
QVariant lireColonne(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                              sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default:
        return QVariant();
    }
}

void executerSimple(sqlite3 *db, const char *sql, const QString &contexte)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        echouer(db, contexte);
}

const Table &tableExigee(const QString &nom)
{
    const Table *t = TrouverTable(nom);
    if (!t)
        throw ErreurBase(QStringLiteral("Table inconnue : ") + nom + QLatin1Char('.'));
    return *t;
}

} // namespace

// Compiled statements by exact SQL text, kept for the life of the connection. Values belong in the
// bindings: a number written into the text would add an entry for each different number.
class Connexion::Instructions
{
public:
    std::unordered_map<QString, Instruction> parTexte;
};

// Resets the borrowed statement and its bound values, however the borrower ends.
class Connexion::Emprunt
{
public:
    explicit Emprunt(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    Emprunt(const Emprunt &) = delete;
    Emprunt &operator=(const Emprunt &) = delete;
    // A statement left part-way keeps its read open, and old bindings would pass for values of the
    // next borrower.
    ~Emprunt()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt;
};

// Lends the statement for this text, compiled on first use, with its values bound. The same text
// gives the same statement, so it must not be borrowed again while a loan is still being stepped.
// Emprunt cannot be copied: C++17 builds the returned one directly in the caller's place.
Connexion::Emprunt Connexion::preparer(const QString &sql, const QVariantList &valeurs)
{
    auto trouvee = m_instructions->parTexte.find(sql);
    if (trouvee == m_instructions->parTexte.end())
        trouvee = m_instructions->parTexte.emplace(sql, preparerNeuve(poignee(), sql)).first;
    sqlite3_stmt *stmt = trouvee->second.get();
    try {
        lier(poignee(), stmt, valeurs);
    } catch (...) {
        // No Emprunt exists yet to do this, so the partly bound statement is cleared by hand.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        throw;
    }
    return Emprunt(stmt);
}

Connexion::Connexion(std::unique_ptr<sqlite3, void (*)(sqlite3 *)> db)
    : m_db(std::move(db)), m_instructions(std::make_unique<Instructions>())
{}
// Defaulted here, where Instructions is complete, as unique_ptr needs to delete it. A moved-from
// connection holds neither handle nor cache.
Connexion::Connexion(Connexion &&) noexcept = default;
Connexion &Connexion::operator=(Connexion &&) noexcept = default;
Connexion::~Connexion() = default;

sqlite3 *Connexion::poignee() const
{
    return m_db.get();
}

Connexion Connexion::ouvrir(const ParametresBase &parametres)
{
    return ouvrir(parametres, OptionsOuverture{});
}

Connexion Connexion::ouvrir(const ParametresBase &parametres, const OptionsOuverture &options)
{
    const QString ouverture = QStringLiteral("Impossible d'ouvrir la base de recettes");
    if (!parametres.defautInstallation.isEmpty())
        throw ErreurBase(ouverture, parametres.defautInstallation);
    QFile fichier(parametres.chemin);
    if (!QFileInfo(parametres.chemin).isFile())
        throw ErreurBase(ouverture, QStringLiteral("le fichier « ") + parametres.chemin +
                                        QStringLiteral(" » est introuvable"));
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurBase(ouverture, QStringLiteral("le fichier ne peut pas être lu"));
    const QByteArray sel = fichier.read(16);
    fichier.close();
    // SQLite would take an empty file for a new database; this check turns it away.
    if (sel.size() < 16)
        throw ErreurBase(ouverture, QStringLiteral("le fichier n'est pas une base de recettes"));

    sqlite3 *brut = nullptr;
    // A connection lives on one thread, the user interface's: no lock around each call
    // (a list fill makes a few calls per row).
    const int rc = sqlite3_open_v2(QFile::encodeName(parametres.chemin).constData(), &brut,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before rc is tested: SQLite usually gives a handle even when the opening fails, and it
    // still has to be closed.
    Connexion connexion(std::unique_ptr<sqlite3, void (*)(sqlite3 *)>(brut, &fermer));
    if (rc != SQLITE_OK)
        echouer(brut, ouverture);
    sqlite3 *db = connexion.poignee();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, int(options.attente.count()));

    // CleBrute puts the key in the form that skips the engine's own derivation. It must be set
    // before the first read of the database.
    const QByteArray cle = CleBrute(CleDerivee(parametres.motDePasse, sel));
    if (sqlite3_key(db, cle.constData(), int(cle.size())) != SQLITE_OK)
        echouer(db, ouverture);
    if (EnregistrerCollation(db) != SQLITE_OK)
        echouer(db, ouverture);

    // Exclusive for the life of the connection: a second one, in this process or
    // another, is refused (at once, or after the wait asked for).
    if (!options.lecture) {
        executerSimple(db, "PRAGMA locking_mode = EXCLUSIVE", ouverture);
        executerSimple(db, "BEGIN EXCLUSIVE", ouverture);
    } else {
        executerSimple(db, "BEGIN", ouverture);
    }
    // Reading the schema proves the key: a wrong password gives "not a database". For a
    // reading connection it also takes the lock the transaction keeps.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        // Read before the ROLLBACK, which would replace the error code.
        const int code = sqlite3_extended_errcode(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ErreurBase(ouverture, RaisonMoteur(code));
    }
    // The wait applies to the opening only; from here on a busy file fails at once.
    sqlite3_busy_timeout(db, 0);
    // Returned with the transaction still open, which holds the read lock for as long as the
    // connection leaves it open.
    if (options.lecture)
        return connexion;
    // An older book is converted, and stale sort keys made again, in this transaction.
    if (options.convertir) {
        try {
            MettreAJourLivre(connexion);
        } catch (const ErreurBase &e) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            QString raison = e.erreur().message;
            if (raison.endsWith(QLatin1Char('.')))
                raison.chop(1);
            throw ErreurBase(ouverture, raison);
        }
    }
    executerSimple(db, "COMMIT", ouverture);
    return connexion;
}

Connexion Connexion::creer(const ParametresBase &parametres)
{
    const QString creation = QStringLiteral("Impossible de créer la base de recettes");
    // Checked first because SQLITE_OPEN_CREATE would open an existing file without complaint.
    if (QFileInfo::exists(parametres.chemin))
        throw ErreurBase(creation + QStringLiteral(" : le fichier « ") + parametres.chemin +
                         QStringLiteral(" » existe déjà."));
    sqlite3 *brut = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(parametres.chemin).constData(), &brut,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connexion connexion(std::unique_ptr<sqlite3, void (*)(sqlite3 *)>(brut, &fermer));
    if (rc != SQLITE_OK)
        echouer(brut, creation);
    sqlite3 *db = connexion.poignee();
    // A new file has no salt to read yet, so the engine gets the password itself and does the
    // derivation.
    const QByteArray mdp = parametres.motDePasse.toUtf8();
    if (sqlite3_key(db, mdp.constData(), int(mdp.size())) != SQLITE_OK)
        echouer(db, creation);
    if (EnregistrerCollation(db) != SQLITE_OK)
        echouer(db, creation);
    executerSimple(db, "PRAGMA locking_mode = EXCLUSIVE", creation);
    return connexion;
}

Connexion Connexion::enMemoire()
{
    sqlite3 *brut = nullptr;
    const int rc =
        sqlite3_open_v2(":memory:", &brut, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connexion connexion(std::unique_ptr<sqlite3, void (*)(sqlite3 *)>(brut, &fermer));
    if (rc != SQLITE_OK)
        echouer(brut, QStringLiteral("Impossible de créer une base en mémoire"));
    return connexion;
}

// Hands the file's bytes to ecrire in order, in pieces of at most 1 MiB: 2.5 MiB makes three
// calls. They are the bytes on disk, so changes of an open transaction may be missing. The buffer
// is reused, so ecrire must use or copy the data before it returns.
void Connexion::copierFichier(const std::function<void(const char *, qint64)> &ecrire)
{
    const QString lecture = QStringLiteral("La base de recettes ne peut pas être lue");
    sqlite3_file *fichier = nullptr;
    // Goes through the engine's own open file: on POSIX systems, opening and closing the same file
    // elsewhere in the process would drop its locks. pMethods is null when no file is behind the
    // database, as with enMemoire.
    if (sqlite3_file_control(poignee(), "main", SQLITE_FCNTL_FILE_POINTER, &fichier) != SQLITE_OK ||
        !fichier || !fichier->pMethods)
        throw ErreurBase(lecture, RaisonMoteur(SQLITE_CANTOPEN));
    sqlite3_int64 taille = 0;
    int rc = fichier->pMethods->xFileSize(fichier, &taille);
    QByteArray bloc(1 << 20, Qt::Uninitialized);
    for (sqlite3_int64 position = 0; rc == SQLITE_OK && position < taille;) {
        const int n = int(std::min<sqlite3_int64>(bloc.size(), taille - position));
        rc = fichier->pMethods->xRead(fichier, bloc.data(), n, position);
        if (rc == SQLITE_OK) {
            ecrire(bloc.constData(), n);
            position += n;
        }
    }
    if (rc != SQLITE_OK)
        throw ErreurBase(lecture, RaisonMoteur(rc));
}

// Runs several statements without values, outside the cache. On an error, those already run stay
// done unless a transaction surrounds them.
void Connexion::executerScript(const QString &sql)
{
    const QByteArray texte = sql.toUtf8();
    if (sqlite3_exec(poignee(), texte.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        echouer(poignee(), QStringLiteral("Instruction refusée"));
}

// Loads the whole result, so the statement is free again on return. The condition enters the SQL
// as written; its values belong in requete.valeurs. The result keeps this connection's address for
// later changes, so the connection must neither move nor close before them.
JeuEnregistrements Connexion::ouvrirResultat(const Requete &requete)
{
    const Table &table = tableExigee(requete.table);
    if (!requete.ordre.isEmpty() && table.position(requete.ordre) < 0)
        throw ErreurBase(QStringLiteral("Champ inconnu : ") + requete.ordre + QLatin1Char('.'));

    // The tie-break column comes first and hidden: it addresses the row for changes.
    QString sql = QStringLiteral("SELECT ") + table.departage;
    for (const QString &champ : table.champs)
        sql += QStringLiteral(", ") + champ;
    sql += QStringLiteral(" FROM ") + table.nom + JointureTri(table, requete.ordre);
    if (!requete.condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + requete.condition;
    sql += ClauseOrdre(table, requete.ordre, requete.sens);

    const Emprunt stmt = preparer(sql, requete.valeurs);

    JeuEnregistrements jeu;
    jeu.m_connexion = this;
    jeu.m_table = &table;
    jeu.m_noms = table.champs;
    const int colonnes = int(table.champs.size());
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        // Column 0, the tie-break, goes to m_rowids, hence i + 1 below. The fields lie row after
        // row in one flat list: with 5 fields, field 1 of row 2 is at 2 x 5 + 1 = 11.
        jeu.m_rowids.append(sqlite3_column_int64(stmt.get(), 0));
        for (int i = 0; i < colonnes; ++i)
            jeu.m_valeurs.append(lireColonne(stmt.get(), i + 1));
        ++jeu.m_nombre;
    }
    if (rc != SQLITE_DONE)
        echouer(poignee(), QStringLiteral("Lecture impossible"));
    return jeu;
}

JeuEnregistrements Connexion::selectionner(const QString &sql, const QVariantList &valeurs)
{
    const Emprunt stmt = preparer(sql, valeurs);
    JeuEnregistrements jeu;
    jeu.m_connexion = this;
    const int colonnes = sqlite3_column_count(stmt.get());
    for (int i = 0; i < colonnes; ++i)
        jeu.m_noms.append(QString::fromUtf8(sqlite3_column_name(stmt.get(), i)));
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        for (int i = 0; i < colonnes; ++i)
            jeu.m_valeurs.append(lireColonne(stmt.get(), i));
        ++jeu.m_nombre;
    }
    if (rc != SQLITE_DONE)
        echouer(poignee(), QStringLiteral("Lecture impossible"));
    return jeu;
}

// Visits the rows as SQLite steps, without storing them, and returns their number. The single
// Ligne shows the current row, so it must not be kept after visiter returns. visiter must not run
// this same SQL on the connection, which would borrow the statement being stepped.
int Connexion::parcourir(const QString &sql, const QVariantList &valeurs,
                         const std::function<void(const Ligne &)> &visiter)
{
    const Emprunt stmt = preparer(sql, valeurs);
    const Ligne ligne(stmt.get());
    int lignes = 0;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        visiter(ligne);
        ++lignes;
    }
    if (rc != SQLITE_DONE)
        echouer(poignee(), QStringLiteral("Lecture impossible"));
    return lignes;
}

// To be asked before reading the value: SQLite leaves the type undefined once a read has converted
// it.
bool Connexion::Ligne::estNul(int position) const
{
    return sqlite3_column_type(m_stmt, position) == SQLITE_NULL;
}

qint64 Connexion::Ligne::entier(int position) const
{
    return sqlite3_column_int64(m_stmt, position);
}

QString Connexion::Ligne::texte(int position) const
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, position)),
                             sqlite3_column_bytes(m_stmt, position));
}

// NULL and an empty blob both give an empty array; estNul tells them apart.
QByteArray Connexion::Ligne::octets(int position) const
{
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, position)),
                      sqlite3_column_bytes(m_stmt, position));
}

// Steps to the end and drops any rows. The count covers the last INSERT, UPDATE or DELETE, without
// what triggers changed; after another kind of statement, such as BEGIN, it is still the count of
// an earlier one.
int Connexion::executer(const QString &sql, const QVariantList &valeurs)
{
    const Emprunt stmt = preparer(sql, valeurs);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        echouer(poignee(), QStringLiteral("Écriture refusée"));
    return sqlite3_changes(poignee());
}

// Fields a and b give "(a, b) VALUES (?, ?)", with names in the table's own spelling. Returns the
// new rowid. An empty list makes SQL that SQLite refuses.
qint64 Connexion::ajouter(const QString &nomTable, const QList<QPair<QString, QVariant>> &champs)
{
    const Table &table = tableExigee(nomTable);
    QStringList noms;
    QStringList marques;
    QVariantList valeurs;
    for (const auto &[nom, valeur] : champs) {
        const int pos = table.position(nom);
        if (pos < 0)
            throw ErreurBase(QStringLiteral("Champ inconnu : ") + nom + QLatin1Char('.'));
        noms.append(table.champs.at(pos));
        marques.append(QStringLiteral("?"));
        valeurs.append(valeur);
    }
    const QString sql = QStringLiteral("INSERT INTO ") + table.nom + QStringLiteral(" (") +
                        noms.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marques.join(QStringLiteral(", ")) + QStringLiteral(")");
    executer(sql, valeurs);
    return sqlite3_last_insert_rowid(poignee());
}

Transaction::Transaction(Connexion &connexion) : m_connexion(connexion)
{
    // IMMEDIATE takes the write lock now rather than at the first write. Inside an open
    // transaction BEGIN fails and throws here, so no destructor runs to roll the outer one back.
    m_connexion.executer(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    // The result of the ROLLBACK is ignored, as a destructor must not throw.
    if (!m_validee)
        sqlite3_exec(m_connexion.poignee(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::valider()
{
    m_connexion.executer(QStringLiteral("COMMIT"));
    // Reached only when COMMIT succeeded; if it throws, the destructor rolls back.
    m_validee = true;
}

// --- JeuEnregistrements -------------------------------------------------------------

int JeuEnregistrements::positionDe(const QString &nom) const
{
    // The first match wins when a query gives two columns the same name.
    for (int i = 0; i < m_noms.size(); ++i) {
        if (m_noms.at(i).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw ErreurBase(QStringLiteral("Champ inconnu : ") + nom + QLatin1Char('.'));
}

// Returns a reference into the loaded values: copy it if the old value is needed after modifier.
const QVariant &JeuEnregistrements::champ(int position) const
{
    if (fin())
        throw ErreurBase(QStringLiteral("Aucun enregistrement courant."));
    if (position < 0 || position >= m_noms.size())
        throw ErreurBase(QStringLiteral("Champ inconnu : position ") + QString::number(position) +
                         QLatin1Char('.'));
    return m_valeurs.at(m_courante * m_noms.size() + position);
}

const QVariant &JeuEnregistrements::champ(const QString &nom) const
{
    return champ(positionDe(nom));
}

qint64 JeuEnregistrements::ordre() const
{
    exigerModifiable();
    return m_rowids.at(m_courante);
}

void JeuEnregistrements::exigerModifiable() const
{
    if (!m_table || !m_connexion)
        throw ErreurBase(QStringLiteral("Ce résultat ne peut pas être modifié."));
    if (fin())
        throw ErreurBase(QStringLiteral("Aucun enregistrement courant."));
}

// Writes to the table first, then to the loaded value, so a refused update leaves both as they
// were. Other values that a trigger changes are not read again.
void JeuEnregistrements::modifier(int position, const QVariant &valeur)
{
    exigerModifiable();
    if (position < 0 || position >= m_noms.size())
        throw ErreurBase(QStringLiteral("Champ inconnu : position ") + QString::number(position) +
                         QLatin1Char('.'));
    const QString sql = QStringLiteral("UPDATE ") + m_table->nom + QStringLiteral(" SET ") +
                        m_noms.at(position) + QStringLiteral(" = ? WHERE ") + m_table->departage +
                        QStringLiteral(" = ?");
    if (m_connexion->executer(sql, {valeur, m_rowids.at(m_courante)}) != 1)
        throw ErreurBase(QStringLiteral("L'enregistrement à modifier n'existe plus."));
    m_valeurs[m_courante * m_noms.size() + position] = valeur;
}

void JeuEnregistrements::modifier(const QString &nom, const QVariant &valeur)
{
    modifier(positionDe(nom), valeur);
}

// Removes the row from the table only: its values stay in the loaded result, and a second call on
// it finds no row and throws.
void JeuEnregistrements::supprimer()
{
    exigerModifiable();
    const QString sql = QStringLiteral("DELETE FROM ") + m_table->nom + QStringLiteral(" WHERE ") +
                        m_table->departage + QStringLiteral(" = ?");
    if (m_connexion->executer(sql, {m_rowids.at(m_courante)}) != 1)
        throw ErreurBase(QStringLiteral("L'enregistrement à supprimer n'existe plus."));
}

} // namespace base
