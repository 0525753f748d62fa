#pragma once

#include "BaseTemporaire.h"

// A fresh database holding the sample recipes the program ships (data/exemples.sql):
// "Tarte aux pommes" (1) with its two groups of lines, "Bœuf bourguignon" (2) and the
// others, with their lookup values and the blank entries of key 0.
class LivreExemples : public BaseTemporaire
{
public:
    LivreExemples();
};
