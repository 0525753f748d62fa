#include "PageFacile.h"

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
    // short-lived page that hands its first address to this one and goes.
    auto *relais = new QWebEnginePage(profile(), this);
    connect(relais, &QWebEnginePage::urlChanged, this, [this, relais](const QUrl &adresse) {
        if (adresse.isEmpty())
            return;
        setUrl(adresse);
        relais->deleteLater();
    });
    return relais;
}
