#pragma once

#include <QColor>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace commun {

// One common dialog object (CommonDialog1): the open, save, colour and printer
// dialogs of a window share its settings, and a setting made for one stays for the
// next. A window keeps one for its whole life.
//
// File dialogs: after a confirmed choice nomFichier() is the chosen full path; after
// a cancel it is left as it was, so a caller that empties it first reads "" then. The
// dialog opens in dossierInitial() (a file's own folder when it names a file); when
// that is empty, in the folder of the last file chosen through this object.
// Filters are written "description|patterns|description|patterns", patterns joined
// by ";". No question is asked before replacing a file; no extension is added.
class DialogueCommun
{
public:
    DialogueCommun();
    ~DialogueCommun();
    DialogueCommun(DialogueCommun &&) noexcept;
    DialogueCommun &operator=(DialogueCommun &&) noexcept;

    const QString &titre() const { return m_titre; }
    void setTitre(const QString &titre) { m_titre = titre; }
    const QString &filtre() const { return m_filtre; }
    void setFiltre(const QString &filtre) { m_filtre = filtre; }
    const QString &nomFichier() const { return m_nomFichier; }
    void setNomFichier(const QString &nom) { m_nomFichier = nom; }
    const QString &dossierInitial() const { return m_dossierInitial; }
    void setDossierInitial(const QString &dossier) { m_dossierInitial = dossier; }
    // Black until set; the colour dialog opens with it and keeps the colour chosen.
    const QColor &couleur() const { return m_couleur; }
    void setCouleur(const QColor &couleur) { m_couleur = couleur; }

    // Each returns true when the user confirmed, false when cancelled.
    bool afficherOuverture(QWidget *parent = nullptr);
    bool afficherEnregistrement(QWidget *parent = nullptr);
    bool afficherCouleur(QWidget *parent = nullptr);
    // Sets up the printer that the caller prints on.
    bool afficherImprimante(QPrinter &imprimante, QWidget *parent = nullptr);
    // Sets up the object's own printer: the printer set-up of a window and its
    // printing share it, and what the user chose stays for the next print.
    bool afficherImprimante(QWidget *parent = nullptr);
    // The object's own printer, made on first use with the system's default printer.
    QPrinter &imprimante();

private:
    bool afficherFichier(bool enregistrement, QWidget *parent);

    QString m_titre;
    QString m_filtre;
    QString m_nomFichier;
    QString m_dossierInitial;
    QString m_dernierDossier;
    QColor m_couleur = Qt::black;
    std::unique_ptr<QPrinter> m_imprimante;
};

} // namespace commun
