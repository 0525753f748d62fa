#pragma once

#include "BaseTemporaire.h"

// A small book every main-window test knows by heart:
//  recipes 1 "Poulet basquaise", 2 "Écrevisses à la nage", 3 "abricots rôtis",
//  4 "Tarte fine", each added in that order; lookup tables with a blank entry,
//  a dangling link, a sub-heading ingredient and lines in stored order.
// The statements are in LivreTest.cpp; the tests name what they rely on.
class LivreTest : public BaseTemporaire
{
public:
    LivreTest();
};
