#pragma once

#include <QObject>
#include <functional>

class QEvent;

namespace principal {

// An event filter made of a function: true when the event is consumed. Nothing the
// function throws leaves it. Owned by `proprietaire`; installed by the caller.
class Filtre final : public QObject
{
public:
    Filtre(QObject *proprietaire, std::function<bool(QEvent &)> action);
    bool eventFilter(QObject *, QEvent *evenement) override;

private:
    std::function<bool(QEvent &)> m_action;
};

} // namespace principal
