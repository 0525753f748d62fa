#pragma once

#include "Repondeur.h"

namespace commun {

// The real questions: Qt's message box, input dialog, file dialog (Qt's own, so that
// it reads French through Qt's translations and shows each filter's description as
// given), colour and printer dialogs, and the desktop's opening of addresses.
class RepondeurQt final : public Repondeur
{
public:
    Reponse message(QWidget *parent, const QuestionMessage &question) override;
    std::optional<QString> saisie(QWidget *parent, const QuestionSaisie &question) override;
    std::optional<QString> fichier(QWidget *parent, const QuestionFichier &question) override;
    std::optional<QColor> couleur(QWidget *parent, const QColor &initiale) override;
    bool imprimante(QWidget *parent, QPrinter &imprimante) override;
    void ouvrir(const QUrl &adresse) override;

    // "Tous les fichiers MDB (*.mdb)|*.mdb" -> the Qt name filters; each description
    // keeps its text and the patterns follow it in the parentheses Qt reads them from.
    static QStringList filtresQt(const QString &filtre);
};

} // namespace commun
