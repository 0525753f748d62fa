#include "Telechargement.h"

#include <QEventLoop>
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

    QNetworkAccessManager reseau;
    QNetworkRequest requete(url);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    requete.setMaximumRedirectsAllowed(5);
    const std::unique_ptr<QNetworkReply> possede(reseau.get(requete));
    QNetworkReply *reponse = possede.get();
    reponse->setReadBufferSize(0);

    QByteArray octets;
    bool refuse = false;
    QEventLoop boucle;
    QTimer delai;
    delai.setSingleShot(true);
    QObject::connect(&delai, &QTimer::timeout, reponse, [&] {
        refuse = true;
        reponse->abort();
    });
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
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    delai.stop();

    if (!refuse && reponse->error() == QNetworkReply::NoError)
        octets += reponse->readAll();
    const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool reussi =
        !refuse && reponse->error() == QNetworkReply::NoError && statut >= 200 && statut < 300;
    return reussi ? octets : QByteArray();
}

} // namespace importation
