/*
 * Brings in the bytes of a page or picture, from the network or from a local file, under a size
 * cap. The download turns Qt's asynchronous reply into a blocking call: handlers gather the bytes
 * and may abort, and a local event loop waits for the finished signal. The file reader needs no
 * loop and reports its reason for refusing, while the download only returns an empty array.
 */
#include "Telechargement.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace importation {

QByteArray Telecharger(const QString &adresse, const LimitesTelechargement &limites)
{
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != u"http" && schema != u"https"))
        return QByteArray();

    // Declared before the reply's owner, so the reply is destroyed first and the manager after it.
    QNetworkAccessManager reseau;
    QNetworkRequest requete(url);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    requete.setMaximumRedirectsAllowed(5);
    const std::unique_ptr<QNetworkReply> possede(reseau.get(requete));
    QNetworkReply *reponse = possede.get();
    reponse->setReadBufferSize(0);

    QByteArray octets;
    // Set by each handler that aborts, so that bytes already gathered are not returned as a whole
    // page.
    bool refuse = false;
    QEventLoop boucle;
    QTimer delai;
    delai.setSingleShot(true);
    QObject::connect(&delai, &QTimer::timeout, reponse, [&] {
        refuse = true;
        reponse->abort();
    });
    // A declared length over the cap stops the transfer before its body is gathered. Without that
    // header the variant is invalid and the count in readyRead decides.
    QObject::connect(reponse, &QNetworkReply::metaDataChanged, reponse, [&] {
        const QVariant taille = reponse->header(QNetworkRequest::ContentLengthHeader);
        if (taille.isValid() && taille.toLongLong() > limites.tailleMax) {
            refuse = true;
            reponse->abort();
        }
    });
    QObject::connect(reponse, &QNetworkReply::readyRead, reponse, [&] {
        octets += reponse->readAll();
        if (octets.size() > limites.tailleMax) {
            refuse = true;
            reponse->abort();
        }
    });
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    delai.start(limites.delaiMs);
    // A reply that has already finished will not emit finished again, and the loop would wait for
    // a signal that has passed.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    delai.stop();

    if (!refuse && reponse->error() == QNetworkReply::NoError)
        octets += reponse->readAll();
    // Without an HTTP status the attribute converts to 0, which falls outside 200 to 299 and
    // counts as a failure.
    const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool reussi =
        !refuse && reponse->error() == QNetworkReply::NoError && statut >= 200 && statut < 300;
    return reussi ? octets : QByteArray();
}

std::optional<QByteArray> LireFichierPage(const QString &chemin, QString *erreur, qint64 tailleMax)
{
    QFile fichier(chemin);
    const auto refus = [&](const QString &raison) -> std::optional<QByteArray> {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    };
    const QString illisible = QStringLiteral("Impossible de lire le fichier « %1 » : %2");
    if (!fichier.open(QIODevice::ReadOnly))
        return refus(illisible.arg(chemin, fichier.errorString()));
    // One byte past the cap is enough to refuse, whatever the file's size.
    QByteArray octets = fichier.read(tailleMax + 1);
    if (fichier.error() != QFileDevice::NoError)
        return refus(illisible.arg(chemin, fichier.errorString()));
    // With the default cap, 20,971,520 bytes pass and one more is refused.
    if (octets.size() > tailleMax)
        return refus(QStringLiteral("Le fichier « %1 » dépasse la taille d'une page (%2 Mo).")
                         .arg(chemin)
                         .arg(tailleMax / (1024 * 1024)));
    return octets;
}

} // namespace importation
