#pragma once

#include "commun/BoutonImage.h"

namespace fiche {

// A value field of the card: a picture button whose caption is the value on one line,
// cut with an ellipsis when it is wider than the field; the whole value is then its
// tool tip (the placeholder Pointilles is a line of dots across the field, with none). valeur() is
// the whole value, which the printout sets in its own box.
class ChampFiche : public commun::BoutonImage
{
    Q_OBJECT

public:
    explicit ChampFiche(QWidget *parent = nullptr);

    const QString &valeur() const { return m_valeur; }
    // Set after the field's size, font and margins.
    void setValeur(const QString &valeur);

private:
    QString m_valeur;
};

} // namespace fiche
