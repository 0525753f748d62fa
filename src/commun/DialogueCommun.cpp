#include "DialogueCommun.h"

#include "Dialogues.h"

#include <QFileInfo>
#include <QPrinter>

namespace commun {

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
    QString dossier = dossierInitial_;
    if (!dossier.isEmpty() && QFileInfo(dossier).isFile()) {
        dossier = QFileInfo(dossier).absolutePath();
    }
    if (dossier.isEmpty()) {
        dossier = dernierDossier_;
    }
    const QuestionFichier question{
        enregistrement ? SorteFichier::Enregistrement : SorteFichier::Ouverture,
        titre_,
        filtre_,
        dossierInitial_,
        dossier,
        nomFichier_,
    };
    const std::optional<QString> choix = Dialogues::repondeur().fichier(parent, question);
    if (!choix) {
        return false;
    }
    nomFichier_ = *choix;
    dernierDossier_ = QFileInfo(*choix).absolutePath();
    return true;
}

bool DialogueCommun::afficherCouleur(QWidget *parent)
{
    const std::optional<QColor> choix = Dialogues::repondeur().couleur(parent, couleur_);
    if (!choix) {
        return false;
    }
    couleur_ = *choix;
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
    if (!imprimante_)
        imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *imprimante_;
}

} // namespace commun
