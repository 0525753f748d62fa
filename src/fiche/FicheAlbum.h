#pragma once

#include "ChampFiche.h"
#include "ImpressionFiche.h"
#include "TitreFiche.h"

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

namespace principal {
class Frmmain;
} // namespace principal
class QLabel;
class QScrollArea;
class QTextEdit;

namespace commun {
class BoutonImage;
class Panneau;
class Peau;
} // namespace commun

namespace fiche {

// The recipe card: a borderless skinned window that shows, pages and prints the
// recipe on display in the main window. It reads nothing from the database: it is
// filled from the main window by ChargerAlbums::ChargerFiche. Its value fields and
// texts cannot be edited. Controls carry their names (`Navi_0`, `Qte_2` …) for tests.
class FicheAlbum : public QWidget
{
    Q_OBJECT

public:
    // The card of `principale`, which it copies and pages through; a child window of
    // it, deleted with it.
    explicit FicheAlbum(principal::Frmmain &principale);

    principal::Frmmain &principale() const { return m_principale; }

    // Prints the card on one page on the printer of the main window's common dialog,
    // under the hourglass. False when the printer could not start or failed: the user
    // was told, the card stays as it is.
    bool Imprimer();
    // What the printout takes from the card: its controls' sizes, texts and fonts.
    FicheImprimee contenuImprime() const;

    // Enables the previous and next buttons from the current selection of the list
    // the recipe came from.
    void majNavigation();

    // Rows: row 0 always exists; further rows are made and removed by the loading.
    void ajouterLigne();
    void retirerLigne();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construire();
    void construireBarre();
    void construireContenu();
    ChampFiche *champ(const QString &nom, int gauche, int haut, int largeur, int hauteur);
    void clicNavi(int index);
    // The page itself; the failure to tell the user, if any.
    std::optional<QString> imprimerPage();

    principal::Frmmain &m_principale;

public:
    // Controls named by the window's design; arrays are written Name(i).
    commun::Peau *SSSplash1 = nullptr;
    std::array<QLabel *, 4> Titre{}; // 2 black, 3 its white shadow
    commun::Panneau *SSPanel1 = nullptr;
    commun::Panneau *CadreBouton = nullptr;
    std::array<commun::BoutonImage *, 4> Navi{};
    commun::BoutonImage *Quit = nullptr;
    QScrollArea *Scroll0 = nullptr;
    QWidget *Contenu = nullptr;
    TitreFiche *Recette = nullptr;
    commun::Panneau *CadrePhoto = nullptr;
    QLabel *Photo = nullptr;
    std::array<QLabel *, 11> Libelle{}; // no heading 6
    ChampFiche *Cout = nullptr;
    ChampFiche *Diff = nullptr;
    ChampFiche *Teneur = nullptr;
    std::array<ChampFiche *, 4> Data{};
    QList<ChampFiche *> Qte;
    QList<ChampFiche *> Mesure;
    QList<ChampFiche *> Ingre;
    QTextEdit *Prepa = nullptr;
    QTextEdit *Deco = nullptr;
};

} // namespace fiche
