// The bench's yardstick calls the engine directly, as nothing outside src/base does.
#include "MoteurBrut.h"

#include "base/CleDerivee.h"
#include "base/Collation.h"

#include <QFile>

#include <sqlite3.h>

namespace banc {

// The handle is owned before the key is set, so it is closed however the function ends. Without
// SQLITE_OPEN_CREATE a missing file is not created.
Poignee OuvrirBrut(const QString &chemin, const QByteArray &cleBrute, bool collation)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Poignee poignee(db, &sqlite3_close_v2);
    // The key has to be given before the first statement reads the file.
    sqlite3_key(db, cleBrute.constData(), int(cleBrute.size()));
    if (collation)
        base::EnregistrerCollation(db);
    return poignee;
}

void AjouterIndexBinaires(const QString &chemin, const QByteArray &cleBrute)
{
    Poignee db = OuvrirBrut(chemin, cleBrute, false);
    sqlite3_exec(db.get(),
                 "CREATE INDEX banc_Recette ON Cocktails (Recette COLLATE BINARY);"
                 "CREATE INDEX banc_Ingredient ON Ingredient (Ingredient COLLATE BINARY);",
                 nullptr, nullptr, nullptr);
}

// The file's first 16 bytes enter the derivation with the password, so the book must already be
// written.
QByteArray CleBruteDe(const QString &chemin, const QString &motDePasse)
{
    QFile fichier(chemin);
    fichier.open(QIODevice::ReadOnly);
    return base::CleBrute(base::CleDerivee(motDePasse, fichier.read(16)));
}

QStringList LireBrut(sqlite3 *db, const char *sql, QList<qint64> *numeros,
                     std::initializer_list<qint64> valeurs)
{
    sqlite3_stmt *brut = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &brut, nullptr);
    // Owns the statement and finalizes it on return, while the caller's connection is still open.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(brut, &sqlite3_finalize);
    // Parameters are numbered from 1, result columns from 0.
    int i = 1;
    for (qint64 v : valeurs)
        sqlite3_bind_int64(brut, i++, v);
    QStringList textes;
    while (sqlite3_step(brut) == SQLITE_ROW) {
        if (numeros)
            numeros->append(sqlite3_column_int64(brut, 0));
        // The text is copied here because the next step invalidates the engine's pointer.
        textes.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(brut, 1)),
                                        sqlite3_column_bytes(brut, 1)));
    }
    return textes;
}

} // namespace banc
