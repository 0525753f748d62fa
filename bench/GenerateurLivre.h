#pragma once

#include "base/ParametresBase.h"

namespace banc {

// The size of a generated recipe book.
struct TailleLivre
{
    int recettes = 10000;
    int lignes = 100000;    // ingredient lines, spread over the recipes
    int ingredients = 5000; // Ingredient entries, a few of them sub-headings
    int entreesAutres = 12; // entries of each other lookup table
};

// Writes a new book at parametres.chemin, keyed with parametres.motDePasse: the shipped
// schema, the key-0 blank entries, French titles and labels (accents, apostrophes),
// rich-text preparations, and lines whose parts point at existing entries. The same
// size always gives the same book. Everything is written in one transaction.
// Throws base::ErreurBase on failure, and when the file already exists.
void GenererLivre(const base::ParametresBase &parametres, const TailleLivre &taille = {});

} // namespace banc
