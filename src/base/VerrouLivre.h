#pragma once

#include <QString>
#include <chrono>
#include <memory>

struct sqlite3;
struct sqlite3_file;

namespace base {

// How long a backup or a restore waits for another process to release the book
// before it reports the book in use.
inline constexpr std::chrono::milliseconds AttenteLivreOccupe{3000};

// The exclusive lock of a database file, taken as the engine takes it but without the
// key: a file that no longer opens (a wrong password, damage) can still be held and
// replaced. While it is held, no connection of this process or another reads or
// writes the file, and no other process is in the middle of a transaction on it.
class VerrouLivre
{
public:
    // Waits up to `attente` for other connections to release the file. Throws ErreurBase
    // with the engine's in-use reason when they still hold it, or why the file cannot be
    // opened.
    static VerrouLivre prendre(const QString &chemin, std::chrono::milliseconds attente);

    VerrouLivre(VerrouLivre &&) noexcept;
    VerrouLivre &operator=(VerrouLivre &&) noexcept;
    ~VerrouLivre(); // releases the lock

private:
    VerrouLivre(std::unique_ptr<sqlite3, void (*)(sqlite3 *)> db, sqlite3_file *fichier);
    std::unique_ptr<sqlite3, void (*)(sqlite3 *)> m_db;
    sqlite3_file *m_fichier = nullptr;
};

} // namespace base
