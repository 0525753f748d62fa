/*
 * Answers the program's questions with modal Qt dialogs. Each method builds a dialog on the stack,
 * fills it from the question, waits in exec() and translates the outcome into the program's own
 * types, with an empty optional or false for a cancel. Message and prompt texts first have their
 * line ends converted, and file filters pass through filtresQt.
 */
#include "RepondeurQt.h"

#include "TexteAffiche.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace commun {

namespace {

QMessageBox::Icon iconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Critique:
        return QMessageBox::Critical;
    case Icone::Exclamation:
        return QMessageBox::Warning;
    case Icone::Question:
        return QMessageBox::Question;
    case Icone::Information:
        return QMessageBox::Information;
    case Icone::Aucune:
        break;
    }
    // Reached for Aucune. The switch has no default label, so a compiler can warn when a new Icone
    // value is not handled.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boutonsQt(Boutons boutons)
{
    switch (boutons) {
    case Boutons::OuiNon:
        return QMessageBox::Yes | QMessageBox::No;
    case Boutons::OuiNonAnnuler:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Boutons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

Reponse RepondeurQt::message(QWidget *parent, const QuestionMessage &question)
{
    QMessageBox boite(iconeQt(question.icone), question.legende, avecSautsDeLigne(question.texte),
                      boutonsQt(question.boutons), parent);
    // Without this, Qt guesses the format, and a text holding "<B>" could be shown as markup
    // instead of as it stands.
    boite.setTextFormat(Qt::PlainText);
    // The first button is the default one, as the system's message boxes have it.
    boite.setDefaultButton(question.boutons == Boutons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    case QMessageBox::Cancel:
        return Reponse::Annuler;
    default:
        // A click on Ok also comes through here and is answered by the first case below.
        break;
    }
    // A box closed without a button gives its escape answer.
    return question.boutons == Boutons::Ok       ? Reponse::Ok
           : question.boutons == Boutons::OuiNon ? Reponse::Non
                                                 : Reponse::Annuler;
}

std::optional<QString> RepondeurQt::saisie(QWidget *parent, const QuestionSaisie &question)
{
    QInputDialog dialogue(parent);
    dialogue.setWindowTitle(question.titre);
    dialogue.setLabelText(avecSautsDeLigne(question.invite));
    dialogue.setTextValue(question.defaut);
    // An accepted empty text is returned as an empty string, which callers can tell from a cancel
    // by testing the optional itself.
    if (dialogue.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.textValue();
}

QStringList RepondeurQt::filtresQt(const QString &filtre)
{
    QStringList resultat;
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    // The pieces go in pairs, description then patterns. "Images|*.bmp; *.jpg" gives "Images
    // (*.bmp *.jpg)". A last description without patterns is dropped, and an empty filter splits
    // into one single piece, so it gives an empty list.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        QStringList motifs = morceaux[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &m : motifs) {
            m = m.trimmed();
        }
        resultat << morceaux[i] + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) +
                        QLatin1Char(')');
    }
    return resultat;
}

std::optional<QString> RepondeurQt::fichier(QWidget *parent, const QuestionFichier &question)
{
    QFileDialog dialogue(parent, question.titre, question.dossier);
    // HideNameFilterDetails hides the parentheses added by filtresQt, so the list
    // shows each description exactly as the caller wrote it.
    dialogue.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                        QFileDialog::HideNameFilterDetails);
    const QStringList filtres = filtresQt(question.filtre);
    // With no usable filter the dialog keeps its default, which shows all files.
    if (!filtres.isEmpty()) {
        dialogue.setNameFilters(filtres);
    }
    // Saving accepts a name that does not exist yet, while opening requires one existing file.
    // Because of DontConfirmOverwrite, choosing an existing name to save under is accepted without
    // a question.
    if (question.sorte == SorteFichier::Enregistrement) {
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
    } else {
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
    }
    // The name is selected after the modes are set, so that it is proposed in a dialog already set
    // up for opening or saving.
    if (!question.nomFichier.isEmpty()) {
        dialogue.selectFile(question.nomFichier);
    }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialogue.selectedFiles().constFirst();
}

std::optional<QColor> RepondeurQt::couleur(QWidget *parent, const QColor &initiale)
{
    QColorDialog dialogue(initiale, parent);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.selectedColor();
}

bool RepondeurQt::imprimante(QWidget *parent, QPrinter &imprimante)
{
    // The dialog works on the caller's printer, so the accepted choices are found in `imprimante`
    // itself and only the yes or no is returned.
    QPrintDialog dialogue(&imprimante, parent);
    return dialogue.exec() == QDialog::Accepted;
}

void RepondeurQt::ouvrir(const QUrl &adresse)
{
    QDesktopServices::openUrl(adresse);
}

} // namespace commun
