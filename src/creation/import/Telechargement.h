#pragma once

#include <QByteArray>
#include <QString>

namespace importation {

struct LimitesTelechargement
{
    int delaiMs = 30'000;                // the whole transfer, first byte to last
    qint64 tailleMax = 20 * 1024 * 1024; // bytes
};

// The whole content at an http or https address, exactly as sent. Blocks the calling
// thread in a local event loop that leaves user input waiting, until the transfer ends,
// fails or runs out of time. Any failure (another scheme, a malformed address, no
// server, an HTTP error status, the time limit, more bytes than the cap) gives no bytes.
// Redirects are followed only towards http or https and never from https to http.
// Needs a QCoreApplication.
QByteArray Telecharger(const QString &adresse, const LimitesTelechargement &limites = {});

} // namespace importation
