#pragma once

#include <QByteArray>
#include <QString>

namespace base {

// The rounds of the file format's key derivation.
inline constexpr int ToursDerivation = 64000;

// PBKDF2-HMAC-SHA1 of the password over the salt, 32 bytes: the raw key of an
// encrypted database file, exactly as the file format derives it. Pure and
// thread-safe; tens of milliseconds at the format's rounds.
QByteArray DeriverCle(const QByteArray &motDePasse, const QByteArray &sel,
                      int tours = ToursDerivation);

// The key of a file, derived from the password and the file's salt (its first 16
// bytes). The last key is kept in memory only and derived again only when the
// password or the salt changes (a restored file has another salt). The first call
// waits for the derivation started by AnticiperDerivation and takes its key.
// User-interface thread only.
QByteArray CleDerivee(const QString &motDePasse, const QByteArray &sel);

// Starts, on a thread of its own, reading the installation's password and the salt of
// the book of `dossierProgramme` (see ParametresBase::duDossier) and deriving their
// key, so that the derivation overlaps the start of the program. The thread touches
// nothing but those two files. When either cannot be read it gives no key, and the
// ordinary open path derives and reports as it does without it.
void AnticiperDerivation(const QString &dossierProgramme);

// How many derivations ran in this process: tests count the work.
int NombreDerivations();

// "x'<64 hex digits>'": the form of PRAGMA key that skips derivation.
QByteArray CleBrute(const QByteArray &cle);

} // namespace base
