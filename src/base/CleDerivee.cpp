#include "CleDerivee.h"

#include <openssl/evp.h>

namespace base {

namespace {

struct Memoire
{
    QByteArray motDePasse;
    QByteArray sel;
    QByteArray cle;
};

} // namespace

QByteArray CleDerivee(const QString &motDePasse, const QByteArray &sel)
{
    static Memoire memoire;
    const QByteArray mdp = motDePasse.toUtf8();
    if (!memoire.cle.isEmpty() && memoire.motDePasse == mdp && memoire.sel == sel)
        return memoire.cle;

    QByteArray cle(32, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(mdp.constData(), int(mdp.size()),
                           reinterpret_cast<const unsigned char *>(sel.constData()), int(sel.size()),
                           64000, int(cle.size()), reinterpret_cast<unsigned char *>(cle.data()));
    memoire = Memoire{mdp, sel, cle};
    return cle;
}

QByteArray CleBrute(const QByteArray &cle)
{
    return QByteArrayLiteral("x'") + cle.toHex() + QByteArrayLiteral("'");
}

} // namespace base
