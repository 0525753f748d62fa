#pragma once

#include "commun/Repondeur.h"

#include <deque>
#include <vector>

namespace commun {

// The responder of the tests: it records every question and every address, and
// answers from the scripts below, first in first out. No modal box is ever shown.
// With its script empty, a question gets the answer that changes nothing: OK for an
// OK box, No for Yes/No, Cancel for Yes/No/Cancel, and a cancel for every dialog.
class RepondeurTest final : public Repondeur
{
public:
    std::deque<Reponse> reponsesMessage;
    std::deque<std::optional<QString>> reponsesSaisie;
    std::deque<std::optional<QString>> reponsesFichier;
    std::deque<std::optional<QColor>> reponsesCouleur;
    std::deque<bool> reponsesImprimante;

    std::vector<QuestionMessage> messages;
    std::vector<QuestionSaisie> saisies;
    std::vector<QuestionFichier> fichiers;
    std::vector<QColor> couleurs; // the colour each colour dialog opened with
    int imprimantes = 0;          // printer set-ups asked
    std::vector<QUrl> adresses;   // addresses that would have been opened

    Reponse message(QWidget *parent, const QuestionMessage &question) override;
    std::optional<QString> saisie(QWidget *parent, const QuestionSaisie &question) override;
    std::optional<QString> fichier(QWidget *parent, const QuestionFichier &question) override;
    std::optional<QColor> couleur(QWidget *parent, const QColor &initiale) override;
    bool imprimante(QWidget *parent, QPrinter &imprimante) override;
    void ouvrir(const QUrl &adresse) override;
};

} // namespace commun
