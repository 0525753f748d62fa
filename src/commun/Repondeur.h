#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <optional>

class QPrinter;
class QWidget;

namespace commun {

enum class Icone { Aucune, Critique, Exclamation, Question, Information };
enum class Boutons { Ok, OuiNon, OuiNonAnnuler };
enum class Reponse { Ok, Oui, Non, Annuler };

// A message box as asked: the text as the caller gave it (carriage returns kept).
struct QuestionMessage
{
    QString texte;
    QString legende;
    Icone icone = Icone::Aucune;
    Boutons boutons = Boutons::Ok;
};

struct QuestionSaisie
{
    QString invite;
    QString titre;
    QString defaut;
};

enum class SorteFichier { Ouverture, Enregistrement };

struct QuestionFichier
{
    SorteFichier sorte = SorteFichier::Ouverture;
    QString titre;
    QString filtre;         // "description|motifs|description|motifs", motifs joined by ";"
    QString dossierInitial; // as the caller set it
    QString dossier;        // the folder the dialog opens in; empty: the working folder
    QString nomFichier;     // the name proposed
};

// Whatever answers the program's questions and opens addresses for it: the real
// dialogs of Qt, or a test's scripted answers. Every call returns only once answered.
class Repondeur
{
public:
    virtual ~Repondeur() = default;

    virtual Reponse message(QWidget *parent, const QuestionMessage &question) = 0;
    // Nothing when the user cancelled.
    virtual std::optional<QString> saisie(QWidget *parent, const QuestionSaisie &question) = 0;
    // The full path chosen; nothing when cancelled.
    virtual std::optional<QString> fichier(QWidget *parent, const QuestionFichier &question) = 0;
    virtual std::optional<QColor> couleur(QWidget *parent, const QColor &initiale) = 0;
    // Sets the printer up; false when cancelled.
    virtual bool imprimante(QWidget *parent, QPrinter &imprimante) = 0;
    // An address already checked as http, https or an existing local file.
    virtual void ouvrir(const QUrl &adresse) = 0;
};

} // namespace commun
