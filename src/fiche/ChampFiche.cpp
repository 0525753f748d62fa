/*
 * Keeps the full value and derives caption and tool tip from it in setValeur alone, so a later
 * change of width or font needs another call.
 */
#include "ChampFiche.h"

#include "TexteDansBoite.h"
#include "base/Texte.h"
#include "commun/TexteAffiche.h"

namespace fiche {

ChampFiche::ChampFiche(QWidget *parent) : commun::BoutonImage(parent)
{}

void ChampFiche::setValeur(const QString &valeur)
{
    m_valeur = valeur;
    const QString ligne = SurUneLigne(valeur, police(), contentsRect().width(), this);
    setTexte(ligne);
    const bool entiere = ligne == valeur || valeur == base::Pointilles();
    setToolTip(entiere ? QString() : commun::infoBulleLitterale(valeur));
}

} // namespace fiche
