#pragma once

#include <QtGlobal>

namespace principal {

// Program-wide values the windows share.
namespace etat {

// The last tool pressed on the main window's tool bar (0 to 10), or EcranPrincipal.
inline constexpr qint16 EcranPrincipal = 99;
inline qint16 EcranCourant = EcranPrincipal;

// The number of the entry selected in the top list; the recipe shown in mode 0.
inline qint32 NumeroSelection = 0;

// Colour of the highlighted top-list entry, &HBBGGRR.
inline quint32 CouleurSelection = 0;

} // namespace etat

} // namespace principal
