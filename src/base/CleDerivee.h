#pragma once

#include <QByteArray>
#include <QString>

namespace base {

// The raw 32-byte key of an encrypted database file, derived from the password and
// the file's salt (its first 16 bytes) as the file format's defaults do
// (PBKDF2-HMAC-SHA1, 64,000 rounds). Derivation costs tens of milliseconds, so the
// last key is kept in memory and derived again only when the password or the salt
// changes (a restored file has another salt).
QByteArray CleDerivee(const QString &motDePasse, const QByteArray &sel);

// "x'<64 hex digits>'": the form of PRAGMA key that skips derivation.
QByteArray CleBrute(const QByteArray &cle);

} // namespace base
