#pragma once

#include <QPointer>
#include <QWebEnginePage>

namespace creation {

// The page of the web import window's browser. Every navigation of the top document is
// announced before it starts; a link that asks for a new window opens in this page.
class PageFacile : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit PageFacile(QObject *parent = nullptr);

signals:
    void navigationDemarree();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    QPointer<QWebEnginePage> m_relais;
};

} // namespace creation
