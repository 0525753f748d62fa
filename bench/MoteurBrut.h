#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

// The bare engine, the yardstick of every bench: the file opened with its raw key,
// statements stepped straight on the C API.
namespace banc {

using Poignee = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

// Opens the file with the raw key (no derivation); the French collation registered
// when asked, as statements ordering a text column need it.
Poignee OuvrirBrut(const QString &chemin, const QByteArray &cleBrute, bool collation);

// Adds to a bench's book plain binary indexes on the titles and the labels: the
// yardstick reads the rows in their order, as the bare engine would with no
// collation of its own.
void AjouterIndexBinaires(const QString &chemin, const QByteArray &cleBrute);

// The raw key of a book: x'<hex>'.
QByteArray CleBruteDe(const QString &chemin, const QString &motDePasse);

// Steps every row of sql (values bound in order), column 0 read as an integer and
// column 1 made a QString; returns the texts and gives the numbers to `numeros`.
QStringList LireBrut(sqlite3 *db, const char *sql, QList<qint64> *numeros = nullptr,
                     std::initializer_list<qint64> valeurs = {});

} // namespace banc
