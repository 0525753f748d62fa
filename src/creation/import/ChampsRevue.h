#pragma once

#include "base/Enregistrements.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace importation {

// One box of the web import window's review panel as the import leaves it.
struct ChampRevue
{
    QString texte;
    std::optional<QString> infobulle; // set only where the import gives the box a tool tip

    friend bool operator==(const ChampRevue &, const ChampRevue &) = default;
};

// A passage of a rich text shown bold in its emphasis colour; offsets in the plain text.
struct Passage
{
    qsizetype debut = 0;
    qsizetype longueur = 0;

    friend bool operator==(const Passage &, const Passage &) = default;
};

enum class Modele { Aucun, A, B };

// What an import takes of a page at most, so that any page fits in memory and in time:
// a box's text is cut after TailleMaxChamp characters, the ingredient rows after
// LignesIngredientsMax rows. Recipe pages stay far below both.
inline constexpr qsizetype TailleMaxChamp = 1024 * 1024;
inline constexpr qsizetype LignesIngredientsMax = 1000;

// Everything an import puts into the review panel, named after the panel's boxes.
// The window applies it; nothing here knows a widget.
struct ChampsRevue
{
    Modele modele = Modele::Aucun;
    ChampRevue titreRecette;
    ChampRevue calorie;              // the page's subtitle line
    ChampRevue nomPhoto;             // the picture's full web address, or empty
    ChampRevue dReal;                // preparation time
    std::array<ChampRevue, 6> liste; // 0 cost, 1 difficulty, 2 wine, 3 cooking, 4 persons, 5 dish
    // 0 preparation, 1 tip. After AnalyserPage: plain text, the emphasis tags removed;
    // straight from a layout parser: emphasised passages still between "<B>" and "</B>".
    std::array<ChampRevue, 2> saisie;
    std::array<QList<Passage>, 2> emphases;
    ChampRevue ingredients; // the cleaned ingredient block the rows were built from
    QList<base::LigneIngredient> lignes;
    bool raccourcie = false; // a text was cut or rows dropped at the bounds above
};

} // namespace importation
