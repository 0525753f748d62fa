/*
 * Reads the entries of the top list for a mode, and the recipes tied to one of those entries for
 * the bottom list. The top list comes either whole, through LireListeHaute, or in parts:
 * LireDebutListeHaute gives the total and the first rows, then LireSuiteListeHaute is called with
 * the `suite` of the part before, until a part has none. ListerRecettesLiees chooses the query for
 * the bottom list from the mode. Cost and difficulty are fixed words and need no database for the
 * top list.
 */
#include "RemplissageListes.h"

#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/Libelles.h"
#include "base/RoutinesBase.h"
#include "base/Texte.h"

#include <QSet>

using namespace base;

namespace principal {

namespace {

constexpr int IconeRecette = 1;

// A word's position in its list serves as its key. Both limits apply: asking for 5 words of a list
// of 4 gives 4 entries.
QList<EntreeAffichee> motsFixes(const QStringList &mots, int nombre, int icone)
{
    QList<EntreeAffichee> entrees;
    for (int i = 0; i < nombre && i < mots.size(); ++i)
        entrees.append({mots.at(i), CleListe(i), icone});
    return entrees;
}

} // namespace

Resultat<ContenuListeHaute> LireListeHaute(ModeListe mode,
                                           const std::function<void(int)> &progression)
{
    // Uses the count label's ending from the mode's own definition; the other overload lets the
    // caller choose it.
    return LireListeHaute(mode, DefinitionTris().at(int(mode)).suffixe, progression);
}

Resultat<ContenuListeHaute> LireListeHaute(ModeListe mode, const std::optional<QString> &suffixe,
                                           const std::function<void(int)> &progression)
{
    const DefinitionTri &def = DefinitionTris().at(int(mode));
    // The two modes of fixed words must leave before the table lookup below, since their
    // definitions name no table.
    if (mode == ModeListe::TrisCout)
        return ContenuListeHaute{motsFixes(LibellesCout(), 5, def.icone), QString()};
    if (mode == ModeListe::TrisDifficulte)
        return ContenuListeHaute{motsFixes(LibellesDifficulte(), 6, def.icone), QString()};

    return CapturerErreur([&] {
        const Table &table = *TrouverTable(def.table);
        Connexion connexion = Connexion::ouvrir();
        // Only the number and the label are shown, read from the sort keys' index. A
        // lookup entry of key 0 is the blank part of ingredient lines, never an entry.
        JeuEnregistrements jeu =
            connexion.selectionner(SqlLibellesTries(table, EstCleDeStockage(table.nom, 0)));
        ContenuListeHaute contenu;
        const int total = jeu.nombre();
        contenu.entrees.reserve(total);
        const bool sansSousTitres = mode == ModeListe::TrisIngredient;
        int lus = 0;
        for (; !jeu.fin(); jeu.suivant()) {
            const QVariant libelle = jeu.champ(1);
            // A row without label is not shown, yet it still counts in `lus` and in the total.
            if (!libelle.isNull()) {
                const QString texte = libelle.toString();
                // In the ingredient mode a closing tag marks a sub-heading, so "<B>Sauce</B>" is
                // left out of the list. Other modes keep such labels.
                if (!sansSousTitres || !texte.contains(QStringLiteral("</")))
                    contenu.entrees.append({texte, CleListe(jeu.champ(0).toLongLong()), def.icone});
            }
            // Counted for skipped rows as well, so that progress ends at exactly 100. With 8 rows
            // the third reports 300 / 8 = 37. An empty table never enters the loop, so there is no
            // division by zero.
            ++lus;
            if (progression)
                progression(100 * lus / total);
        }
        // The label counts the rows of the query, not the entries kept: 50 rows with 3
        // sub-headings show 50 above 47 entries.
        if (suffixe)
            contenu.compte = AvecSigne(total) + *suffixe;
        return contenu;
    });
}

namespace {

const Table &tableDuMode(ModeListe mode)
{
    return *TrouverTable(DefinitionTris().at(int(mode)).table);
}

// Reads at most `nombre` rows (key, label, sort key) of the mode's table, from `depuis`
// on, into entries: a row whose label is a sub-heading in the ingredient mode adds
// nothing. Rows without label are not read.
PartieListeHaute lirePartie(Connexion &connexion, ModeListe mode,
                            const std::optional<PositionListe> &depuis, int nombre)
{
    const Table &table = tableDuMode(mode);
    QVariantList valeurs;
    // The values must follow the order of the query's placeholders: sort key, key, then the row
    // limit. The key goes with the sort key because two entries may sort alike.
    if (depuis)
        valeurs << depuis->tri << depuis->cle;
    valeurs << nombre;
    const int icone = DefinitionTris().at(int(mode)).icone;
    const bool sansSousTitres = mode == ModeListe::TrisIngredient;
    PartieListeHaute partie;
    partie.entrees.reserve(nombre);
    // Rows are counted, not entries, so it is `suite` that tells whether to go on. With nombre at
    // 100, a part holding 2 sub-headings returns 98 entries, lus 100 and a `suite`; 40 rows return
    // no `suite`. A table of exactly 100 rows also gives one, and the next part may then be empty.
    int lus = 0;
    connexion.parcourir(
        SqlPartieLibelles(table, EstCleDeStockage(table.nom, 0), depuis.has_value()), valeurs,
        [&](const Connexion::Ligne &ligne) {
            const QString texte = ligne.texte(1);
            const qint64 cle = ligne.entier(0);
            if (!sansSousTitres || !texte.contains(QStringLiteral("</")))
                partie.entrees.append({texte, CleListe(cle), icone});
            // The last row of a full part is where the next one starts.
            if (++lus == nombre)
                partie.suite = PositionListe{ligne.octets(2), cle};
        });
    partie.lus = lus;
    return partie;
}

} // namespace

Resultat<DebutListeHaute> LireDebutListeHaute(ModeListe mode, const std::optional<QString> &suffixe,
                                              int nombre)
{
    // These modes are complete at once, hence no `suite`. The result is dereferenced without a
    // test because LireListeHaute answers them from fixed words, with no step that can return a
    // failure.
    if (mode == ModeListe::TrisCout || mode == ModeListe::TrisDifficulte)
        return DebutListeHaute{*LireListeHaute(mode, suffixe), 0, 0, std::nullopt};
    return CapturerErreur([&] {
        const Table &table = tableDuMode(mode);
        Connexion connexion = Connexion::ouvrir();
        DebutListeHaute debut;
        // The total needs its own query, since the first part stops at `nombre` rows. It leaves
        // out the key 0 entry on the same condition as lirePartie, so that the two agree.
        const JeuEnregistrements compte =
            connexion.selectionner(SqlNombreLibelles(table, EstCleDeStockage(table.nom, 0)));
        debut.total = int(compte.champ(0).toLongLong());
        // The label shows the whole table's count from the start, even though only the first
        // entries are there.
        if (suffixe)
            debut.contenu.compte = AvecSigne(debut.total) + *suffixe;
        PartieListeHaute partie = lirePartie(connexion, mode, std::nullopt, nombre);
        debut.contenu.entrees = std::move(partie.entrees);
        debut.lus = partie.lus;
        debut.suite = partie.suite;
        return debut;
    });
}

Resultat<PartieListeHaute> LireSuiteListeHaute(ModeListe mode, const PositionListe &depuis,
                                               int nombre)
{
    return CapturerErreur([&] {
        // `depuis` holds all that is needed to resume, so no connection or cursor has to stay open
        // between two parts.
        Connexion connexion = Connexion::ouvrir();
        return lirePartie(connexion, mode, depuis, nombre);
    });
}

Resultat<QList<EntreeAffichee>> ListerRecettesParCritere(const QString &champ, qint64 numero)
{
    return CapturerErreur([&] {
        const Table &cocktails = TableCocktails();
        // A column name cannot be bound as a value and is joined to the SQL text below, so only a
        // field that the Cocktails table declares gets through. The exception becomes the failed
        // Resultat, which is also what an empty name gives.
        if (cocktails.position(champ) < 0)
            throw ErreurBase(QStringLiteral("Champ inconnu : ") + champ + QLatin1Char('.'));
        Connexion connexion = Connexion::ouvrir();
        JeuEnregistrements jeu = connexion.selectionner(
            QStringLiteral("SELECT Numero, Recette FROM Cocktails WHERE ") + champ +
                QStringLiteral(" = ?") + ClauseOrdre(cocktails, champ, Sens::Decroissant),
            {numero});
        QList<EntreeAffichee> entrees;
        entrees.reserve(jeu.nombre());
        // Unlike the top list, a recipe whose name is null is kept, as an entry with empty text.
        for (; !jeu.fin(); jeu.suivant())
            entrees.append(
                {jeu.champ(1).toString(), CleListe(jeu.champ(0).toLongLong()), IconeRecette});
        return entrees;
    });
}

QList<EntreeAffichee> ListerRecettesParIngredient(qint64 numero)
{
    QList<EntreeAffichee> entrees;
    try {
        Connexion connexion = Connexion::ouvrir();
        // One join in place of a query per line: same recipes, same order (the
        // ingredient's lines newest first), missing recipes dropped by the join.
        JeuEnregistrements jeu = connexion.selectionner(
            QStringLiteral(
                "SELECT c.Numero, c.Recette FROM Ingre i JOIN Cocktails c ON c.Numero = i.Numero"
                " WHERE i.NIngre = ? ORDER BY i.ordre DESC"),
            {numero});
        // A recipe that uses the ingredient on several lines comes out of the join once per line.
        // Only its first appearance is kept, so its newest line sets its place: 12, 7, 12 gives
        // 12, 7.
        QSet<qint64> vus;
        for (; !jeu.fin(); jeu.suivant()) {
            const qint64 n = jeu.champ(0).toLongLong();
            if (vus.contains(n))
                continue;
            vus.insert(n);
            entrees.append({jeu.champ(1).toString(), CleListe(n), IconeRecette});
        }
    } catch (const ErreurBase &) {
        // The ingredient-based list skips what fails and shows what it has.
    }
    return entrees;
}

Resultat<QList<EntreeAffichee>> ListerRecettesLiees(ModeListe mode, qint64 numero)
{
    // This mode and the ingredient mode must be handled before the last line, because their
    // champRecettes is empty and ListerRecettesParCritere would fail on it. A recipe has no linked
    // recipes, and ingredients are tied to recipes through the lines of Ingre, not through a
    // Cocktails field.
    if (mode == ModeListe::TrisRecettes)
        return QList<EntreeAffichee>{};
    // Here a database error shows as a short or empty list, not as a failed Resultat as in the
    // modes below.
    if (mode == ModeListe::TrisIngredient)
        return ListerRecettesParIngredient(numero);
    return ListerRecettesParCritere(DefinitionTris().at(int(mode)).champRecettes, numero);
}

} // namespace principal
