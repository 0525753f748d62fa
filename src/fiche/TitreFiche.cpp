/*
 * Fits the title to the panel by way of AjusterTitre, keeping the designed title and font apart
 * from the fitted ones.
 */
#include "TitreFiche.h"

#include "TexteDansBoite.h"
#include "commun/TexteAffiche.h"

namespace fiche {

TitreFiche::TitreFiche(QWidget *parent) : commun::Panneau(parent)
{}

void TitreFiche::setPoliceTitre(const QFont &police)
{
    m_policeTitre = police;
    setTitre(m_titre);
}

void TitreFiche::setTitre(const QString &titre)
{
    m_titre = titre;
    const TexteAjuste ajuste =
        AjusterTitre(titre, m_policeTitre, contentsRect().size(), this, TaillePlancherTitre);
    setFont(ajuste.police);
    setTexte(ajuste.texte);
    // A reduced size gives another font, so the tool tip appears even when no text is cut.
    const bool aSaTaille = ajuste.entier && ajuste.police == m_policeTitre;
    setToolTip(aSaTaille ? QString() : commun::infoBulleLitterale(titre));
}

} // namespace fiche
