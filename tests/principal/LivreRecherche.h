#pragma once

#include "BaseTemporaire.h"

// The book of the search tests:
//  recipes, by number: 1 "Poulet basquaise" (cost 2, difficulty 3), 2 "Compote de
//  pommes" (1, 1), 3 "pot-au-feu" (2, 2), 4 "Éclair au café" (3, 4), 5 "Potage <B>du
//  jour</B>" (2, 3, a name holding "</"), 6 "Tarte aux poireaux" (0, 0), 7 "Gratin"
//  (2, 3); cooking times, numbers of persons, preparation times, and ingredients with
//  the key-0 blank entry and a sub-heading.
class LivreRecherche : public BaseTemporaire
{
public:
    LivreRecherche();
};
