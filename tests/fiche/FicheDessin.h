#pragma once

#include "fiche/ImpressionFiche.h"

// The card as designed (sizes in twips of the design, headings 240 high), with a
// small red picture and `lignes` ingredient rows: the figures of the printed page at
// 600 dpi on a printable width of 4800 pixels are known for it.
fiche::FicheImprimee FicheDessin(int lignes = 2);
