#pragma once

#include "commun/Panneau.h"

#include <QFont>

namespace fiche {

// The card's title: a caption panel whose caption stays within it. A title too long
// for one line wraps at a smaller size; one too long even for that shows the lines
// that fit, the last cut with an ellipsis. Whenever it is not shown whole at its own
// size, the whole title is the tool tip. titre() and policeTitre() are the title and
// the font as designed, which the printout sets in its own box.
class TitreFiche : public commun::Panneau
{
    Q_OBJECT

public:
    explicit TitreFiche(QWidget *parent = nullptr);

    const QString &titre() const { return m_titre; }
    const QFont &policeTitre() const { return m_policeTitre; }
    void setPoliceTitre(const QFont &police);
    // Set after the panel's size and frame.
    void setTitre(const QString &titre);

private:
    QString m_titre;
    QFont m_policeTitre;
};

} // namespace fiche
