// The recipe panel's two texts, saved as the user types them, the colour of a
// selection, and the photo frame's commands.
#include "Frmmain.h"
#include "base/RoutinesBase.h"
#include "commun/Panneau.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

namespace principal {

void Frmmain::enregistrerTexte(int i)
{
    // The display fills the boxes with their signals blocked: what arrives here is the
    // user's. A failed write is not told; the box keeps what was typed.
    if (!m_recetteAffichee)
        return;
    base::ModifierChamp(QStringLiteral("Cocktails"), *m_recetteAffichee, Saisie[i]->toHtml(),
                        QStringLiteral("Numero"), 6 + i);
}

void Frmmain::colorerSelection(int i)
{
    if (!Saisie[i]->textCursor().hasSelection())
        return;
    CommonDialog1.setCouleur(Qt::black);
    CommonDialog1.afficherCouleur(this);
    // Black is never applied: it is also what a cancel leaves.
    if (CommonDialog1.couleur() != QColor(Qt::black))
        Saisie[i]->setTextColor(CommonDialog1.couleur());
}

void Frmmain::commandePhoto(const QMouseEvent &souris)
{
    if (!m_recetteAffichee)
        return;
    if (souris.button() == Qt::RightButton && souris.buttons() == Qt::RightButton) {
        emit menuPhotoDemande();
        return;
    }
    CacherListeModif();
    const qint64 recette = *m_recetteAffichee;
    if (!ChoisirImage(*Photo, *CadrePhoto))
        return;
    CadrePhoto->setTexte(QString());
    const base::Statut statut = base::ModifierChampSiRempli(
        Photo->property("tag").toString(), QStringLiteral("Cocktails"), recette, 4);
    if (!statut.ok())
        signalerErreur(statut.erreur().message);
}

} // namespace principal
