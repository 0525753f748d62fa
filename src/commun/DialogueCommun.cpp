/*
 * Keeps the settings of a window's common dialogs and passes them to the responder that Dialogues
 * has in place. The open and save dialogs share afficherFichier(), which works out the starting
 * folder, asks, and stores the answer. A cancelled file or colour question returns before any
 * field is written, so the earlier choice stays.
 */
#include "DialogueCommun.h"

#include "Dialogues.h"

#include <QFileInfo>
#include <QPrinter>

namespace commun {

// Defaulted here, where QPrinter is a complete type: the unique_ptr member needs that to destroy
// it.
DialogueCommun::DialogueCommun() = default;
DialogueCommun::~DialogueCommun() = default;
DialogueCommun::DialogueCommun(DialogueCommun &&) noexcept = default;
DialogueCommun &DialogueCommun::operator=(DialogueCommun &&) noexcept = default;

bool DialogueCommun::afficherOuverture(QWidget *parent)
{
    return afficherFichier(false, parent);
}

bool DialogueCommun::afficherEnregistrement(QWidget *parent)
{
    return afficherFichier(true, parent);
}

bool DialogueCommun::afficherFichier(bool enregistrement, QWidget *parent)
{
    QString dossier = m_dossierInitial;
    // Only the local copy is reduced: with /a/b.txt an existing file, dossier becomes /a while
    // m_dossierInitial keeps the full path, and the question carries both.
    if (!dossier.isEmpty() && QFileInfo(dossier).isFile()) {
        dossier = QFileInfo(dossier).absolutePath();
    }
    if (dossier.isEmpty()) {
        dossier = m_dernierDossier;
    }
    const QuestionFichier question{
        enregistrement ? SorteFichier::Enregistrement : SorteFichier::Ouverture,
        m_titre,
        m_filtre,
        m_dossierInitial,
        dossier,
        m_nomFichier,
    };
    const std::optional<QString> choix = Dialogues::repondeur().fichier(parent, question);
    if (!choix) {
        return false;
    }
    m_nomFichier = *choix;
    m_dernierDossier = QFileInfo(*choix).absolutePath();
    return true;
}

bool DialogueCommun::afficherCouleur(QWidget *parent)
{
    const std::optional<QColor> choix = Dialogues::repondeur().couleur(parent, m_couleur);
    if (!choix) {
        return false;
    }
    m_couleur = *choix;
    return true;
}

bool DialogueCommun::afficherImprimante(QPrinter &imprimante, QWidget *parent)
{
    return Dialogues::repondeur().imprimante(parent, imprimante);
}

bool DialogueCommun::afficherImprimante(QWidget *parent)
{
    return afficherImprimante(imprimante(), parent);
}

QPrinter &DialogueCommun::imprimante()
{
    // Built once and then reused, so settings chosen in the printer dialog are still there at the
    // next print.
    if (!m_imprimante)
        m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_imprimante;
}

} // namespace commun
