#include "CleDerivee.h"

#include "ParametresBase.h"

#include <QFile>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <future>
#include <system_error>

// The one-block transform of SHA-1 is what makes the derivation fast: the generic
// PBKDF2 of the library sets up and tears down a digest context twice per round,
// which costs three times the hashing itself.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace base {

namespace {

constexpr int TailleCle = 32;
constexpr int TailleBloc = 64; // of SHA-1
constexpr int TailleEmpreinte = 20;

std::atomic<int> derivations{0};

struct Memoire
{
    QByteArray motDePasse;
    QByteArray sel;
    QByteArray cle;
};

Memoire &memoire()
{
    static Memoire m;
    return m;
}

// The derivation started ahead; valid until the first CleDerivee takes it.
std::future<Memoire> &anticipee()
{
    static std::future<Memoire> f;
    return f;
}

void empreinte(const SHA_CTX &etat, unsigned char *sortie)
{
    const unsigned int h[5] = {etat.h0, etat.h1, etat.h2, etat.h3, etat.h4};
    for (int k = 0; k < 5; ++k)
        qToBigEndian<quint32>(h[k], sortie + 4 * k);
}

// Block `index` (from 1) of PBKDF2-HMAC-SHA1: U1 = HMAC(sel || index), Uj = HMAC(Uj-1),
// the block the XOR of all. `interne` and `externe` hold the HMAC states after the
// key's inner and outer pad blocks.
void bloc(const SHA_CTX &interne, const SHA_CTX &externe, const QByteArray &sel, quint32 index,
          int tours, unsigned char *sortie)
{
    unsigned char u[TailleEmpreinte];
    SHA_CTX c = interne;
    unsigned char numero[4];
    qToBigEndian(index, numero);
    SHA1_Update(&c, sel.constData(), size_t(sel.size()));
    SHA1_Update(&c, numero, sizeof numero);
    SHA1_Final(u, &c);
    c = externe;
    SHA1_Update(&c, u, sizeof u);
    SHA1_Final(u, &c);
    unsigned char t[TailleEmpreinte];
    std::memcpy(t, u, sizeof t);

    // The message after a pad block is the 20-byte digest: one padded block whose
    // length field counts the pad block too, (64 + 20) x 8 bits.
    unsigned char message[TailleBloc] = {};
    message[TailleEmpreinte] = 0x80;
    qToBigEndian<quint64>((TailleBloc + TailleEmpreinte) * 8, message + TailleBloc - 8);
    for (int r = 1; r < tours; ++r) {
        std::memcpy(message, u, sizeof u);
        c = interne;
        SHA1_Transform(&c, message);
        empreinte(c, message);
        c = externe;
        SHA1_Transform(&c, message);
        empreinte(c, u);
        for (int k = 0; k < TailleEmpreinte; ++k)
            t[k] ^= u[k];
    }
    std::memcpy(sortie, t, sizeof t);
}

} // namespace

QByteArray DeriverCle(const QByteArray &motDePasse, const QByteArray &sel, int tours)
{
    derivations.fetch_add(1);
    unsigned char cleHmac[TailleBloc] = {};
    if (motDePasse.size() > TailleBloc)
        SHA1(reinterpret_cast<const unsigned char *>(motDePasse.constData()),
             size_t(motDePasse.size()), cleHmac);
    else
        std::memcpy(cleHmac, motDePasse.constData(), size_t(motDePasse.size()));
    unsigned char pad[TailleBloc];
    SHA_CTX interne, externe;
    for (int k = 0; k < TailleBloc; ++k)
        pad[k] = cleHmac[k] ^ 0x36;
    SHA1_Init(&interne);
    SHA1_Update(&interne, pad, sizeof pad);
    for (int k = 0; k < TailleBloc; ++k)
        pad[k] = cleHmac[k] ^ 0x5c;
    SHA1_Init(&externe);
    SHA1_Update(&externe, pad, sizeof pad);

    // 32 bytes are two blocks, independent of each other: the second one is computed
    // on a thread of its own, which halves the wait.
    unsigned char blocs[2 * TailleEmpreinte];
    const auto secondBloc = [&] { bloc(interne, externe, sel, 2, tours, blocs + TailleEmpreinte); };
    std::future<void> second;
    try {
        second = std::async(std::launch::async, secondBloc);
    } catch (const std::system_error &) {
        // No thread to be had: the same blocks, one after the other.
    }
    bloc(interne, externe, sel, 1, tours, blocs);
    if (second.valid())
        second.get();
    else
        secondBloc();
    return QByteArray(reinterpret_cast<const char *>(blocs), TailleCle);
}

QByteArray CleDerivee(const QString &motDePasse, const QByteArray &sel)
{
    Memoire &m = memoire();
    if (anticipee().valid())
        m = anticipee().get();
    const QByteArray mdp = motDePasse.toUtf8();
    if (!m.cle.isEmpty() && m.motDePasse == mdp && m.sel == sel)
        return m.cle;
    m = Memoire{mdp, sel, DeriverCle(mdp, sel)};
    return m.cle;
}

void AnticiperDerivation(const QString &dossierProgramme)
{
    // Both files are read here, a fraction of a millisecond: the thread then runs a
    // pure computation and no Qt object is ever made off the program's main thread
    // (the first thread that makes one becomes Qt's main thread).
    const ParametresBase parametres = ParametresBase::duDossier(dossierProgramme);
    QFile fichier(parametres.chemin);
    const QByteArray sel = fichier.open(QIODevice::ReadOnly) ? fichier.read(16) : QByteArray();
    anticipee() = {};
    if (sel.size() < 16)
        return;
    try {
        anticipee() = std::async(std::launch::async, [mdp = parametres.motDePasse.toUtf8(), sel] {
            return Memoire{mdp, sel, DeriverCle(mdp, sel)};
        });
    } catch (const std::system_error &) {
        // No thread: the first open derives, as without anticipation.
    }
}

int NombreDerivations()
{
    return derivations.load();
}

QByteArray CleBrute(const QByteArray &cle)
{
    return QByteArrayLiteral("x'") + cle.toHex() + QByteArrayLiteral("'");
}

} // namespace base
