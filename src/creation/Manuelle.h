#pragma once

#include "RecetteSaisie.h"

#include <QPointer>
#include <QWidget>
#include <array>

namespace principal {
class Frmmain;
} // namespace principal
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTextEdit;

namespace commun {
class BoutonImage;
class Panneau;
class Peau;
} // namespace commun

namespace creation {

// The manual entry window: a borderless skinned window holding the boxes of one
// recipe, eleven ingredient rows and a picture, with a pop-up list of known values
// over each attribute box and each row column. Loaded afresh at every opening and
// deleted when left. Controls carry their names (`Liste_3`, `Qte_10`, `LDureeCuisson` …).
class Manuelle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NombreLignes = 11;

    explicit Manuelle(principal::Frmmain &principale, QWidget *parent = nullptr);

    // Fills the seven attribute lists from the database and the word lists.
    void ChargerLesListesCombo();
    // Stores the recipe the boxes hold (through creation::CreerRecette) and reports a
    // refusal or a failure itself; sets RecetteCreee only after the commit.
    void CreerRecette();
    // Empties the window for the next recipe; the preparation time and the lists stay.
    void ReinitChamps();
    // Hides every pop-up list that is shown.
    void CacherListes();

    bool RecetteCreee() const { return m_recetteCreee; }
    // The recipe as the boxes hold it.
    creation::RecetteSaisie saisie() const;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void construireBoites();
    void construireLignes();
    void construireListes();
    void chargerListesLignes();
    void montrerListe(QComboBox *liste, QWidget *boite);
    void montrerListeLigne(QComboBox *liste, QLineEdit *boite, int ligne);
    void copierListeLigne(QComboBox *liste);
    void cacherListesLignes();
    void clicCreer();
    void clicQuit();
    void choisirPhoto();

public:
    // Controls named by the window's design; arrays are written Name(i).
    commun::Peau *SSSplash1 = nullptr;
    QLineEdit *TitreRecette = nullptr;
    std::array<QLineEdit *, 6> Liste{};
    QLineEdit *DReal = nullptr;
    std::array<QTextEdit *, 2> Saisie{};
    commun::Panneau *CadrePhoto = nullptr;
    QLabel *Photo = nullptr;
    QScrollArea *Scroll1 = nullptr;
    QWidget *ContenuLignes = nullptr;
    std::array<QLineEdit *, NombreLignes> Qte{};
    std::array<QLineEdit *, NombreLignes> Qte2{};
    std::array<QLineEdit *, NombreLignes> Ingre{};
    QLabel *Image1 = nullptr;
    commun::BoutonImage *Creer = nullptr;
    commun::BoutonImage *Quit = nullptr;
    QComboBox *LCout = nullptr;
    QComboBox *LDiff = nullptr;
    QComboBox *LVin = nullptr;
    QComboBox *LDureeCuisson = nullptr;
    QComboBox *LPers = nullptr;
    QComboBox *LPlat = nullptr;
    QComboBox *LDureeReal = nullptr;
    QComboBox *LQte = nullptr;
    QComboBox *LQte2 = nullptr;
    QComboBox *LIngre = nullptr;

private:
    principal::Frmmain &m_principale;
    bool m_recetteCreee = false;
    QImage m_image; // the picture Photo shows; null for none
};

} // namespace creation
