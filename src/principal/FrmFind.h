#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace commun {
class BoutonImage;
class BoutonOption;
class CaseACocher;
class Panneau;
class Peau;
} // namespace commun

namespace principal {

class Frmmain;

// The search window: finds recipes, or entries of four value lists, by their name and
// takes the user to the one chosen in the main window. Shown modally; its close button
// only hides it (the next opening shows the same criteria and hits), a double click on
// a hit prepares the main window and unloads it.
class FrmFind : public QDialog
{
    Q_OBJECT

public:
    explicit FrmFind(Frmmain &principale);

    // Form variables: the table searched and the icon its hits get.
    QString TableRecherche;
    int IconeListe = 1;

    // Controls named by the window's design; arrays are written Name(i).
    commun::Peau *SSSplash1 = nullptr;
    QLineEdit *Saisie = nullptr;
    commun::Panneau *CadreChoix = nullptr;
    std::array<commun::BoutonOption *, 2> Choix{};
    std::array<commun::BoutonOption *, 5> Opt_Liste{};
    std::array<commun::CaseACocher *, 2> Chk{};
    std::array<QListWidget *, 2> LChk{};
    QTreeWidget *Liste = nullptr;
    commun::BoutonImage *Creer = nullptr;
    commun::BoutonImage *Quit = nullptr;

private:
    void construire();
    void clicOptListe(int i);
    void clicChk(int i);
    void rechercher();
    void doubleClicListe();
    void quitter();

    Frmmain &m_principale;
    QString m_tableDesResultats; // the table the hits listed come from
};

} // namespace principal
