#include "SourcePage.h"

#include "import/AnalyserPage.h"
#include "import/Telechargement.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <memory>

namespace creation {

namespace {

// An answer the engine gives later. Shared with the engine's callbacks, which may come
// after the wait has given up.
struct Reponse
{
    QEventLoop boucle;
    std::optional<QString> texte;
    bool questionPosee = false;

    void donner(const QString &t)
    {
        if (texte)
            return;
        texte = t;
        boucle.quit();
    }
};

std::optional<QString> attendre(Reponse &reponse, const QDeadlineTimer &echeance)
{
    if (!reponse.texte && !echeance.hasExpired()) {
        QTimer delai;
        delai.setSingleShot(true);
        QObject::connect(&delai, &QTimer::timeout, &reponse.boucle, &QEventLoop::quit);
        delai.start(int(echeance.remainingTime()));
        reponse.boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return reponse.texte;
}

// Asks for the document's own address with "only-if-cached", which the cache answers or
// fails and which never goes out to the site, in a world the page's scripts do not
// see. The engine hands back no promise's value, so the bytes (in base64, "" for
// none) are left in a variable that is read back until it is there.
const char LectureDuCache[] = R"((function (cle) {
  window[cle] = null;
  fetch(location.href, {cache: 'only-if-cached', mode: 'same-origin'})
    .then(function (r) { return r.blob(); })
    .then(function (b) {
      return new Promise(function (ok, ko) {
        var l = new FileReader();
        l.onload = function () { ok(l.result); };
        l.onerror = ko;
        l.readAsDataURL(b);
      });
    })
    .then(function (d) { window[cle] = d.substring(d.indexOf(',') + 1); },
          function () { window[cle] = ''; });
})('%1'))";

const char ReponseDuCache[] = R"((function (cle) {
  var v = window[cle];
  if (typeof v === 'string')
    delete window[cle];
  return v;
})('%1'))";

std::optional<QByteArray> depuisLeCache(QWebEnginePage &page, const QDeadlineTimer &echeance)
{
    static int lectures = 0;
    const QString cle = QStringLiteral("sourceRecue%1").arg(++lectures);
    auto reponse = std::make_shared<Reponse>();
    page.runJavaScript(QString::fromLatin1(LectureDuCache).arg(cle),
                       QWebEngineScript::ApplicationWorld);
    QTimer sonde;
    sonde.setInterval(10);
    QObject::connect(&sonde, &QTimer::timeout, &page, [&page, reponse, cle] {
        if (reponse->questionPosee)
            return;
        reponse->questionPosee = true;
        page.runJavaScript(QString::fromLatin1(ReponseDuCache).arg(cle),
                           QWebEngineScript::ApplicationWorld, [reponse](const QVariant &v) {
                               reponse->questionPosee = false;
                               if (v.typeId() == QMetaType::QString)
                                   reponse->donner(v.toString());
                           });
    });
    sonde.start();
    const std::optional<QString> base64 = attendre(*reponse, echeance);
    if (!base64 || base64->isEmpty())
        return std::nullopt;
    return QByteArray::fromBase64(base64->toLatin1());
}

std::optional<QString> depuisLeDocument(QWebEnginePage &page, const QDeadlineTimer &echeance)
{
    auto reponse = std::make_shared<Reponse>();
    page.toHtml([reponse](const QString &balisage) { reponse->donner(balisage); });
    return attendre(*reponse, echeance);
}

bool importable(const QString &balisage)
{
    return importation::ModeleDeLaPage(balisage) != importation::Modele::Aucun;
}

} // namespace

std::optional<QString> SourceDeLaPage(QWebEnginePage &page, int delaiMs)
{
    const QDeadlineTimer echeance(delaiMs);
    const QUrl adresse = page.url();
    std::optional<QByteArray> recue;
    if (adresse.isLocalFile()) {
        // Held to a download's cap: a larger page is refused, not taken from the document.
        if (QFileInfo(adresse.toLocalFile()).size() > importation::TailleMaxPage)
            return std::nullopt;
        recue = importation::LireFichierPage(adresse.toLocalFile());
    } else if (adresse.scheme() == u"http" || adresse.scheme() == u"https") {
        recue = depuisLeCache(page, echeance);
    }
    if (recue) {
        const QString texte = importation::DecoderPage(*recue);
        if (importable(texte))
            return texte;
    }
    const std::optional<QString> balisage = depuisLeDocument(page, echeance);
    if (balisage && importable(*balisage))
        return balisage;
    return std::nullopt;
}

} // namespace creation
