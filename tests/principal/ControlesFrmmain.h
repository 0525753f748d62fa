#pragma once

#include "principal/Frmmain.h"

#include <QMetaObject>
#include <QString>

namespace principal {
class Pop;
} // namespace principal
class QComboBox;
class QLabel;
class QScrollArea;
class QTextEdit;
class QTreeWidget;

namespace commun {
class BoutonImage;
class Panneau;
class Peau;
} // namespace commun

// A window's controls as the tests reach them: by the object name the window gives
// each ("Liste", "Data_5", "Outils_2", "Quantite_0"), among the window's own controls
// only (the main window's child windows, the card and the search window, use some of
// the same names). Each is looked up when asked for, since ingredient rows come and
// go. One that is not there stops the test program with its name: no test goes on
// with a null control.
QWidget *controleNomme(const QWidget &fenetre, const QString &nom, const QMetaObject &type);
template <class T> T *controle(const QWidget &fenetre, const QString &nom)
{
    return static_cast<T *>(controleNomme(fenetre, nom, T::staticMetaObject));
}

// A control of Frmmain by its object name: Liste(f).
template <class T> struct ControleNomme
{
    const char *nom;
    T *operator()(const principal::Frmmain &f) const;
};
// A control of one of Frmmain's arrays, named Name_i: Data(f, 5) is "Data_5".
template <class T> struct ControleIndexe
{
    const char *nom;
    T *operator()(const principal::Frmmain &f, int i) const;
};

inline constexpr ControleNomme<commun::Peau> SSSplash1{"SSSplash1"};
inline constexpr ControleIndexe<commun::BoutonImage> Outils{"Outils"};
inline constexpr ControleIndexe<commun::Panneau> LBtn{"LBtn"};
inline constexpr ControleIndexe<commun::BoutonImage> Bouton{"Bouton"};
inline constexpr ControleNomme<commun::BoutonImage> Btn_Min{"Btn_Min"};
inline constexpr ControleNomme<commun::BoutonImage> Btn_Quit{"Btn_Quit"};
inline constexpr ControleNomme<commun::Panneau> LPatch{"LPatch"};
inline constexpr ControleNomme<QTreeWidget> Liste{"Liste"};
inline constexpr ControleNomme<QTreeWidget> LFilms{"LFilms"};
inline constexpr ControleNomme<QLabel> LTGauche{"LTGauche"};
inline constexpr ControleNomme<QLabel> LTCentre2{"LTCentre2"};
inline constexpr ControleNomme<QLabel> LBGauche{"LBGauche"};
inline constexpr ControleNomme<QLabel> LTDroit{"LTDroit"};
inline constexpr ControleNomme<commun::Panneau> Chargement{"Chargement"};
inline constexpr ControleNomme<QScrollArea> Scroll0{"Scroll_0"};
inline constexpr ControleNomme<QWidget> ContenuRecette{"ContenuRecette"};
inline constexpr ControleNomme<commun::Panneau> CadrePhoto{"CadrePhoto"};
inline constexpr ControleNomme<QLabel> Photo{"Photo"};
inline constexpr ControleNomme<QLabel> ImageTemp{"ImageTemp"};
inline constexpr ControleIndexe<QLabel> Libelle{"Libelle"};
inline constexpr ControleIndexe<commun::BoutonImage> Data{"Data"};
inline constexpr ControleIndexe<commun::BoutonImage> Quantite{"Quantite"};
inline constexpr ControleIndexe<commun::BoutonImage> Mesure{"Mesure"};
inline constexpr ControleIndexe<commun::BoutonImage> Ingre{"Ingre"};
inline constexpr ControleIndexe<QTextEdit> Saisie{"Saisie"};
inline constexpr ControleNomme<QComboBox> LCategorie{"LCategorie"};
inline constexpr ControleNomme<QComboBox> LMateriel{"LMateriel"};
inline constexpr ControleNomme<QComboBox> LVerre{"LVerre"};
inline constexpr ControleNomme<QComboBox> LCout{"LCout"};
inline constexpr ControleNomme<QComboBox> LDiff{"LDiff"};
inline constexpr ControleNomme<QComboBox> LTeneur{"LTeneur"};
inline constexpr ControleNomme<QComboBox> LDureeReal{"LDureeReal"};
inline constexpr ControleNomme<QComboBox> LQuantite{"LQuantite"};
inline constexpr ControleNomme<QComboBox> LMesure{"LMesure"};
inline constexpr ControleNomme<QComboBox> LIngre{"LIngre"};

// The ingredient rows shown, the spare row included.
int nombreLignes(const principal::Frmmain &f);
// The task-bar window of `f`. It has no parent: it is the one top-level "Pop" there
// is, and more than one stops the test program.
principal::Pop *pop(const principal::Frmmain &f);

template <class T> T *ControleNomme<T>::operator()(const principal::Frmmain &f) const
{
    return controle<T>(f, QString::fromLatin1(nom));
}

template <class T> T *ControleIndexe<T>::operator()(const principal::Frmmain &f, int i) const
{
    return controle<T>(f, QString::fromLatin1(nom) + QLatin1Char('_') + QString::number(i));
}
