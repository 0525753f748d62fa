/*
 * Locks a database file through SQLite's own file methods, beneath the level where pages are read.
 * prendre opens a connection, fetches its file object and retries the lock until the deadline; the
 * object it returns then owns both. The file object belongs to the connection, so unlocking has to
 * come before closing.
 */
#include "VerrouLivre.h"

#include "ErreurBase.h"
#include "RaisonMoteur.h"

#include <QFile>
#include <sqlite3.h>
#include <thread>

namespace base {

namespace {

void fermer(sqlite3 *db)
{
    sqlite3_close_v2(db);
}

// The lock is taken step by step, as the engine climbs to it; a refused step leaves
// no lock behind.
int verrouiller(sqlite3_file *f)
{
    int rc = SQLITE_OK;
    for (const int niveau : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
        rc = f->pMethods->xLock(f, niveau);
        if (rc != SQLITE_OK)
            break;
    }
    if (rc != SQLITE_OK)
        f->pMethods->xUnlock(f, SQLITE_LOCK_NONE);
    return rc;
}

} // namespace

VerrouLivre VerrouLivre::prendre(const QString &chemin, std::chrono::milliseconds attente)
{
    const QString contexte = QStringLiteral("Impossible de réserver la base de recettes");
    sqlite3 *brut = nullptr;
    // Opening reads no page: the file need not open with the key.
    const int rc = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &brut,
                                   SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, because a failed open can still hand back a handle that
    // must be closed.
    std::unique_ptr<sqlite3, void (*)(sqlite3 *)> db(brut, &fermer);
    if (rc != SQLITE_OK)
        throw ErreurBase(contexte, RaisonMoteur(rc));
    sqlite3_file *fichier = nullptr;
    if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_FILE_POINTER, &fichier) != SQLITE_OK ||
        !fichier || !fichier->pMethods)
        throw ErreurBase(contexte, RaisonMoteur(SQLITE_CANTOPEN));

    const auto limite = std::chrono::steady_clock::now() + attente;
    for (;;) {
        const int etat = verrouiller(fichier);
        if (etat == SQLITE_OK)
            return VerrouLivre(std::move(db), fichier);
        // The low byte is the primary code, so extended forms of SQLITE_BUSY are retried too. The
        // deadline is checked after the attempt, so a wait of 0 still tries once.
        if ((etat & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= limite)
            throw ErreurBase(contexte, RaisonMoteur(etat));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

VerrouLivre::VerrouLivre(std::unique_ptr<sqlite3, void (*)(sqlite3 *)> db, sqlite3_file *fichier)
    : m_db(std::move(db)), m_fichier(fichier)
{}

// The source's pointer is set to null so that its destructor does not release the lock handed
// over.
VerrouLivre::VerrouLivre(VerrouLivre &&autre) noexcept
    : m_db(std::move(autre.m_db)), m_fichier(std::exchange(autre.m_fichier, nullptr))
{}

VerrouLivre &VerrouLivre::operator=(VerrouLivre &&autre) noexcept
{
    if (this != &autre) {
        // Has to precede the assignment to m_db, which closes the old connection and ends the life
        // of its file object.
        if (m_fichier)
            m_fichier->pMethods->xUnlock(m_fichier, SQLITE_LOCK_NONE);
        m_db = std::move(autre.m_db);
        m_fichier = std::exchange(autre.m_fichier, nullptr);
    }
    return *this;
}

VerrouLivre::~VerrouLivre()
{
    // The body runs before the members are destroyed, so the connection is still open here.
    if (m_fichier)
        m_fichier->pMethods->xUnlock(m_fichier, SQLITE_LOCK_NONE);
}

} // namespace base
