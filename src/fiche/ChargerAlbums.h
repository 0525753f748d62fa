#pragma once

namespace principal {
class Frmmain;
} // namespace principal
namespace principal {
struct RecetteAffichee;
} // namespace principal

namespace fiche {

class FicheAlbum;

// Loading the recipe card from the main window.
namespace ChargerAlbums {

// The card of `principale`, made on first use (its load applies the display mode),
// then filled from the recipe on display: title from the selected entry of the list
// the recipe came from, fields, rows, texts and picture; navigation enabled from
// that entry's position.
FicheAlbum &ChargerFiche(principal::Frmmain &principale);

// Copies the value fields, texts and ingredient rows and lays the card out. A
// recipe without lines leaves row 0 empty and hidden.
void RemplirFiche(FicheAlbum &fiche, const principal::RecetteAffichee &recette);

// The card made for `principale`, or nullptr before its first load.
FicheAlbum *ficheExistante(const principal::Frmmain &principale);

} // namespace ChargerAlbums

} // namespace fiche
