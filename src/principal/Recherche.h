#pragma once

#include "ModesListe.h"
#include "base/Enregistrements.h"
#include "base/Resultat.h"

#include <QList>
#include <QString>
#include <optional>

namespace principal {

// What the search window can search, one row per option Opt_Liste(i): the table
// searched (TableRecherche), the small icon of its hits (IconeListe) and the top-list
// mode that lists them.
struct CibleRecherche
{
    QString table;
    int icone;
    ModeListe mode;
};

// The five rows, indexed by option: recipes, cooking times, numbers of persons,
// ingredients, preparation times.
const QList<CibleRecherche> &CiblesRecherche();

// The top-list mode of a searched table; nothing for a table no option searches.
std::optional<ModeListe> ModeDeTableRecherche(const QString &table);

struct CriteresRecherche
{
    QString table = QStringLiteral("Cocktails");
    int icone = 1;
    bool debutSeulement = true; // names that begin with the text; else that contain it
    QString texte;
    // Recipes only: the stored cost and difficulty codes a hit must have.
    std::optional<int> cout;
    std::optional<int> difficulte;
};

// The hits of a search, in one connection: recipes highest number first, entries of a
// value list in alphabetical order; names compared without regard to case, names
// holding "</" never hits. Key-0 entries (storage for empty parts) are never hits.
// A table no option searches fails.
base::Resultat<QList<base::EntreeAffichee>> Rechercher(const CriteresRecherche &criteres);

} // namespace principal
