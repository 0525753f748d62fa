// The picture download against a local server: http and https only, a time limit and a
// size cap; every failure gives no bytes.

#include "creation/import/Telechargement.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace importation;

namespace {

// A small HTTP server: one canned answer per path, or silence.
class Serveur : public QObject
{
public:
    // Leaving out the port makes the system pick a free one, so runs never clash over a fixed
    // number. adresse() reads it back with serverPort().
    Serveur()
    {
        m_serveur.listen(QHostAddress::LocalHost);
        // The socket is its own context object, so the readyRead connection ends with it.
        connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_serveur.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { repondre(s); });
        });
    }

    QString adresse(const QString &chemin) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_serveur.serverPort()).arg(chemin);
    }

    static QByteArray Photo()
    {
        // The array holds a zero byte before its end, so the size must be given: a copy that
        // stopped at the first zero would lose the last three bytes. The - 1 drops only the
        // terminator the compiler adds, leaving 15 bytes.
        static const char octets[] = "\xFF\xD8\xFF\xE0 photo \x00\x01\xFF\xD9";
        return QByteArray(octets, sizeof octets - 1);
    }

private:
    void repondre(QTcpSocket *s)
    {
        // A request may arrive in several pieces, so they are gathered until the blank line that
        // ends the headers. All connections share this buffer, which holds as long as requests
        // come one after the other.
        m_requete += s->readAll();
        if (!m_requete.contains("\r\n\r\n"))
            return;
        // "GET /photo.jpg HTTP/1.1" cut at the blanks gives the path at index 1.
        const QByteArray chemin = m_requete.split(' ').value(1);
        m_requete.clear();
        if (chemin == "/photo.jpg")
            envoyer(s, "200 OK", Photo());
        else if (chemin == "/vers-ftp")
            s->write("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x.jpg\r\nContent-Length: "
                     "0\r\n\r\n");
        else if (chemin == "/vers-photo")
            s->write("HTTP/1.1 302 Found\r\nLocation: /photo.jpg\r\nContent-Length: 0\r\n\r\n");
        else if (chemin == "/annonce-trop")
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
        else if (chemin == "/flot-trop") {
            // With no Content-Length the client cannot know the size beforehand: only counting the
            // 5000 bytes as they arrive can stop it at a cap of 1000.
            s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            s->write(QByteArray(5000, 'x'));
            // Closing waits until the written bytes are sent, and marks the end of the body.
            s->disconnectFromHost();
        } else if (chemin == "/silence")
            return;
        else
            envoyer(s, "404 Not Found", "absent");
    }

    static void envoyer(QTcpSocket *s, const QByteArray &statut, const QByteArray &corps)
    {
        s->write("HTTP/1.1 " + statut + "\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                 QByteArray::number(corps.size()) + "\r\n\r\n" + corps);
    }

    QTcpServer m_serveur;
    QByteArray m_requete;
};

} // namespace

class TestTelechargement : public QObject
{
    Q_OBJECT

private slots:
    void photo();
    void echecs_data();
    void echecs();
    void adressesRefusees_data();
    void adressesRefusees();
};

void TestTelechargement::photo()
{
    Serveur serveur;
    QCOMPARE(Telecharger(serveur.adresse(QStringLiteral("/photo.jpg"))), Serveur::Photo());
    // The redirect is relative and stays on http, so it is followed.
    QCOMPARE(Telecharger(serveur.adresse(QStringLiteral("/vers-photo"))), Serveur::Photo());
}

void TestTelechargement::echecs_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("404") << "/absent.jpg";
    QTest::newRow("silence jusqu'au délai") << "/silence";
    QTest::newRow("taille annoncée au-delà du plafond") << "/annonce-trop";
    QTest::newRow("octets reçus au-delà du plafond") << "/flot-trop";
    QTest::newRow("redirection vers ftp") << "/vers-ftp";
}

void TestTelechargement::echecs()
{
    QFETCH(QString, chemin);
    Serveur serveur;
    LimitesTelechargement limites;
    // 300 ms keeps the /silence row short. The cap of 1000 lies under the 1000000 announced and
    // the 5000 sent, yet well over the 15 bytes of the picture.
    limites.delaiMs = 300;
    limites.tailleMax = 1000;
    QCOMPARE(Telecharger(serveur.adresse(chemin), limites), QByteArray());
    // The same limits let a small picture through.
    QCOMPARE(Telecharger(serveur.adresse(QStringLiteral("/photo.jpg")), limites), Serveur::Photo());
}

void TestTelechargement::adressesRefusees_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::newRow("vide") << "";
    QTest::newRow("fichier local") << "file:///etc/passwd";
    QTest::newRow("ftp") << "ftp://127.0.0.1/p.jpg";
    QTest::newRow("relative") << "images/p12.jpg";
    QTest::newRow("données") << "data:image/gif;base64,R0lGODlhAQABAAAAACw=";
    // The blank inside the host makes the address invalid.
    QTest::newRow("mal formée") << "http://exa mple.com/p.jpg";
    // This address is valid http, so the failure comes from the connection itself: nothing is
    // expected to listen on port 1.
    QTest::newRow("hôte injoignable") << "http://127.0.0.1:1/p.jpg";
}

void TestTelechargement::adressesRefusees()
{
    QFETCH(QString, adresse);
    QCOMPARE(Telecharger(adresse), QByteArray());
}

QTEST_GUILESS_MAIN(TestTelechargement)
#include "tst_telechargement.moc"
