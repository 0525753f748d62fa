#pragma once

#include <QString>
#include <QVariant>

namespace base {

// One row of Cocktails, the recipe as stored. Links without value are null.
struct EnregistrementRecette
{
    qint64 numero = 0;              // 0 Numero, the key
    QString recette;                // 1 title
    QVariant nCategorie;            // 2 cooking time (Categorie key)
    QVariant nVerre;                // 3 number of persons (Verre key)
    QString photo;                  // 4 picture name
    QVariant nReal;                 // 5 dish type (Realisation key)
    QString preparation;            // 6 rich text
    QString deco;                   // 7 complements, rich text
    QVariant cout;                  // 8 CodeCout, position in LibellesCout
    QVariant difficulte;            // 9 CodeDifficulte, position in LibellesDifficulte
    QVariant teneur;                // 10 wine advice (VIN key)
    QVariant nDureeReal;            // 11 preparation time (DureeReal key)
};

// One row of a lookup table: its number and its label.
struct EntreeListe
{
    qint64 numero = 0;
    QString libelle;
};

// One row of Ingre: 0 in a part stands for an empty part.
struct LigneIngre
{
    qint64 numero = 0;
    qint64 nQuantite = 0;
    qint64 nMesure = 0;
    qint64 nIngre = 0;

    friend bool operator==(const LigneIngre &, const LigneIngre &) = default;
};

// The three texts of one ingredient row, as entered, displayed and printed.
struct LigneIngredient
{
    QString quantite;
    QString mesure;
    QString ingredient;

    friend bool operator==(const LigneIngredient &, const LigneIngredient &) = default;
};

// An entry a routine hands to a list or combo box: text, key (CleListe, or empty
// for a combo box entry) and small icon index.
struct EntreeAffichee
{
    QString texte;
    QString cle;
    int icone = 0;

    friend bool operator==(const EntreeAffichee &, const EntreeAffichee &) = default;
};

} // namespace base
