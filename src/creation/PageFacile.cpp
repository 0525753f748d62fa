#include "PageFacile.h"

namespace creation {

PageFacile::PageFacile(QObject *parent) : QWebEnginePage(parent)
{}

bool PageFacile::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        emit navigationDemarree();
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage *PageFacile::createWindow(WebWindowType)
{
    // The engine loads the new window's address into the page returned here: a
    // short-lived page that hands its first address to this one and goes. One relay at
    // a time, and none outlives a navigation of this page: a late one never takes the
    // view away from the page the user went to meanwhile.
    delete m_relais;
    auto *relais = new QWebEnginePage(profile(), this);
    m_relais = relais;
    connect(this, &QWebEnginePage::loadStarted, relais, &QObject::deleteLater);
    connect(relais, &QWebEnginePage::urlChanged, this, [this, relais](const QUrl &adresse) {
        if (adresse.isEmpty())
            return;
        relais->deleteLater();
        setUrl(adresse);
    });
    return relais;
}

} // namespace creation
