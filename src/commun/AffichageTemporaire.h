#pragma once

#include <QPointer>
#include <QWidget>

namespace commun {

// Shows a widget, such as the loading panel, for the guard's lifetime: brought to the
// front and painted at once, since the work that follows runs within one event; hidden
// again whatever way the scope is left. A widget deleted meanwhile is left alone.
class AffichageTemporaire
{
public:
    explicit AffichageTemporaire(QWidget *widget);
    ~AffichageTemporaire();
    AffichageTemporaire(const AffichageTemporaire &) = delete;
    AffichageTemporaire &operator=(const AffichageTemporaire &) = delete;

private:
    QPointer<QWidget> m_widget;
};

} // namespace commun
