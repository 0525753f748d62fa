#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace importation {

// The largest page or picture taken from the site or from a file, in bytes.
inline constexpr qint64 TailleMaxPage = 20 * 1024 * 1024;

struct LimitesTelechargement
{
    int delaiMs = 30'000;             // the whole transfer, first byte to last
    qint64 tailleMax = TailleMaxPage; // bytes
};

// The whole content at an http or https address, exactly as sent. Blocks the calling
// thread in a local event loop that leaves user input waiting, until the transfer ends,
// fails or runs out of time. Any failure (another scheme, a malformed address, no
// server, an HTTP error status, the time limit, more bytes than the cap) gives no bytes.
// Redirects are followed only towards http or https and never from https to http.
// Needs a QCoreApplication.
QByteArray Telecharger(const QString &adresse, const LimitesTelechargement &limites = {});

// The bytes of a page saved as a file, under the cap of a download: nothing, and the
// reason in French in `erreur`, when the file cannot be read or holds more than
// tailleMax bytes.
std::optional<QByteArray> LireFichierPage(const QString &chemin, QString *erreur = nullptr,
                                          qint64 tailleMax = TailleMaxPage);

} // namespace importation
