// The key derivation: the same key as the file format's own, derived once per run,
// started ahead of the first connection and falling back on the ordinary open.
#include "BaseTemporaire.h"
#include "base/CleDerivee.h"
#include "base/Connexion.h"
#include "base/ErreurBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <openssl/evp.h>

using namespace base;

namespace {

// Computes the expected key with OpenSSL. SHA-1 yields 20 bytes and the key has 32, so PBKDF2 has
// to chain two output blocks and the comparison covers the second one too.
QByteArray referenceOpenSsl(const QByteArray &mdp, const QByteArray &sel, int tours)
{
    QByteArray cle(32, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(
        mdp.constData(), int(mdp.size()), reinterpret_cast<const unsigned char *>(sel.constData()),
        int(sel.size()), tours, int(cle.size()), reinterpret_cast<unsigned char *>(cle.data()));
    return cle;
}

// AnticiperDerivation receives nothing but a folder, so the password it derives from has to be in
// this file.
void ecrireInstallation(const QString &dossier, const QString &motDePasse)
{
    QFile f(QDir(dossier).filePath(QStringLiteral("installation.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Installation]\nMotDePasseBase=" + motDePasse.toUtf8() + "\n");
}

// Turns both outcomes into a text that one comparison can check. The connection is a temporary and
// closes at once, so the next call finds the book free.
QString ouvrirEtDire(const ParametresBase &p)
{
    try {
        Connexion::ouvrir(p);
        return QStringLiteral("ouverte");
    } catch (const ErreurBase &e) {
        return e.erreur().message;
    }
}

} // namespace

class TestCleDerivee : public QObject
{
    Q_OBJECT

private slots:
    void commeLeFormat_data();
    void commeLeFormat();
    void vecteurConnu();
    void uneDerivationParLancement();
    void repli_data();
    void repli();
};

void TestCleDerivee::commeLeFormat_data()
{
    QTest::addColumn<QByteArray>("motDePasse");
    QTest::addColumn<QByteArray>("sel");
    QTest::addColumn<int>("tours");
    const QByteArray sel = QByteArray::fromHex("8e1f53a0c46b27d95f0c3ab7146e92d1");
    // The real round count is used once; the small ones keep the test quick and reach the ends of
    // the loop, since with one round there is nothing to combine.
    QTest::newRow("livre livré") << QByteArray("TurnipHollow") << sel << ToursDerivation;
    QTest::newRow("un tour") << QByteArray("TurnipHollow") << sel << 1;
    QTest::newRow("deux tours") << QByteArray("TurnipHollow") << sel << 2;
    QTest::newRow("mot de passe vide") << QByteArray() << sel << 3;
    QTest::newRow("accents") << QString("Pâté de campagne à l'échalote").toUtf8() << sel << 5;
    // HMAC-SHA1 works on blocks of 64 bytes: a password of 64 is used as it is, one of 65 takes
    // another path.
    QTest::newRow("un bloc juste") << QByteArray(64, 'm') << sel << 4;
    // Longer than a block, the password is hashed first.
    QTest::newRow("plus long qu'un bloc") << QByteArray(65, 'm') << sel << 4;
    // The length is given because a plain literal would stop at the zero byte and leave just "a".
    QTest::newRow("octets nuls") << QByteArray("a\0b", 3) << QByteArray(16, '\0') << 7;
}

void TestCleDerivee::commeLeFormat()
{
    QFETCH(QByteArray, motDePasse);
    QFETCH(QByteArray, sel);
    QFETCH(int, tours);
    QCOMPARE(DeriverCle(motDePasse, sel, tours).toHex(),
             referenceOpenSsl(motDePasse, sel, tours).toHex());
}

// The published result has 20 bytes, hence the cut. This check does not depend on the OpenSSL
// reference above.
void TestCleDerivee::vecteurConnu()
{
    // The published test vector of PBKDF2-HMAC-SHA1 ("password", "salt", 4096 rounds).
    QCOMPARE(DeriverCle("password", "salt", 4096).left(20).toHex(),
             QByteArray("4b007901b765489abead49d926f721d065a429c1"));
}

void TestCleDerivee::uneDerivationParLancement()
{
    BaseTemporaire livre;
    ecrireInstallation(livre.dossier(), livre.parametres().motDePasse);
    // The counter belongs to the process and earlier tests have moved it, so only the difference
    // means anything.
    const int avant = NombreDerivations();
    AnticiperDerivation(livre.dossier());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ouvrirEtDire(livre.parametres()), QStringLiteral("ouverte"));
    QCOMPARE(NombreDerivations() - avant, 1);
}

void TestCleDerivee::repli_data()
{
    // With 1, nothing is derived ahead and the good book costs one derivation, which the last open
    // reuses. With 2, one made ahead does not fit the book and the first open makes another.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("refus");   // what the first open says ("" when it opens)
    QTest::addColumn<int>("derivations"); // ahead and on opening, both opens counted
    QTest::newRow("livre absent") << "absent"
                                  << "introuvable" << 1;
    QTest::newRow("livre trop court") << "court"
                                      << "n'est pas une base" << 1;
    QTest::newRow("installation illisible") << "sans installation"
                                            << "" << 2;
    QTest::newRow("autre mot de passe installé") << "autre mdp"
                                                 << "" << 2;
}

void TestCleDerivee::repli()
{
    QFETCH(QString, cas);
    QFETCH(QString, refus);
    QFETCH(int, derivations);
    BaseTemporaire livre;
    QTemporaryDir vide;
    QString dossier = livre.dossier();
    ParametresBase p = livre.parametres();
    if (cas == "absent" || cas == "court") {
        dossier = vide.path();
        p.chemin = QDir(dossier).filePath(QStringLiteral("db.mdb"));
        if (cas == "court") {
            QFile f(p.chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Three bytes are fewer than the 16 of a salt, so there is nothing to derive from.
            f.write("abc");
        }
    }
    if (cas != "sans installation")
        ecrireInstallation(dossier,
                           cas == "autre mdp" ? QStringLiteral("PanaisDuJardin") : p.motDePasse);
    const int avant = NombreDerivations();
    AnticiperDerivation(dossier);
    // Without a salt nothing is derived ahead: the open says what it says without it.
    const QString premiere = ouvrirEtDire(p);
    QVERIFY2(premiere.contains(refus.isEmpty() ? QStringLiteral("ouverte") : refus),
             qPrintable(premiere));
    if (!refus.isEmpty()) {
        // QFile::copy does not overwrite, so the short file has to go first; when the book is
        // absent this does nothing. The opens below then show that the first refusal is not
        // remembered.
        QFile::remove(p.chemin);
        QVERIFY(QFile::copy(livre.parametres().chemin, p.chemin));
    }
    QCOMPARE(ouvrirEtDire(p), QStringLiteral("ouverte"));
    QCOMPARE(ouvrirEtDire(p), QStringLiteral("ouverte"));
    QCOMPARE(NombreDerivations() - avant, derivations);
}

QTEST_GUILESS_MAIN(TestCleDerivee)
#include "tst_cle_derivee.moc"
