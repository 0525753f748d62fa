/*
 * Records or counts each question first, then answers it through one shared helper that takes the
 * next scripted reply or a default; addresses are only recorded.
 */
#include "RepondeurTest.h"

namespace commun {

namespace {

template <typename T> T suivante(std::deque<T> &script, const T &sinon)
{
    if (script.empty()) {
        return sinon;
    }
    // Copied before pop_front, which destroys the element and would leave a reference dangling.
    const T reponse = script.front();
    script.pop_front();
    return reponse;
}

} // namespace

Reponse RepondeurTest::message(QWidget *, const QuestionMessage &question)
{
    messages.push_back(question);
    const Reponse sinon = question.boutons == Boutons::Ok       ? Reponse::Ok
                          : question.boutons == Boutons::OuiNon ? Reponse::Non
                                                                : Reponse::Annuler;
    return suivante(reponsesMessage, sinon);
}

std::optional<QString> RepondeurTest::saisie(QWidget *, const QuestionSaisie &question)
{
    saisies.push_back(question);
    // A scripted nullopt is a cancel that uses up one entry; an empty script cancels every time.
    return suivante(reponsesSaisie, std::optional<QString>{});
}

std::optional<QString> RepondeurTest::fichier(QWidget *, const QuestionFichier &question)
{
    fichiers.push_back(question);
    return suivante(reponsesFichier, std::optional<QString>{});
}

std::optional<QColor> RepondeurTest::couleur(QWidget *, const QColor &initiale)
{
    couleurs.push_back(initiale);
    return suivante(reponsesCouleur, std::optional<QColor>{});
}

bool RepondeurTest::imprimante(QWidget *, QPrinter &)
{
    // Only a count is kept: the printer is left untouched, even when the answer is true.
    ++imprimantes;
    return suivante(reponsesImprimante, false);
}

void RepondeurTest::ouvrir(const QUrl &adresse)
{
    adresses.push_back(adresse);
}

} // namespace commun
