/*
 * Runs a search over one table: it builds the query that lists the candidates and leaves the
 * matching of names to RemplirListeRecherche. The searchable tables are drawn from DefinitionTris,
 * so a table name or icon is changed there. ModeDeTableRecherche both decides whether a table may
 * be searched and tells Rechercher which kind of query to build.
 */
#include "Recherche.h"

#include "base/RoutinesBase.h"
#include "base/Schema.h"

using namespace base;

namespace principal {

const QList<CibleRecherche> &CiblesRecherche()
{
    static const QList<CibleRecherche> cibles = [] {
        QList<CibleRecherche> liste;
        // This order gives the option indexes, so inserting a mode shifts the options after it.
        for (ModeListe mode :
             {ModeListe::TrisRecettes, ModeListe::TrisDureeCuisson, ModeListe::TrisNbrePersonnes,
              ModeListe::TrisIngredient, ModeListe::TrisDureeRealisation}) {
            const DefinitionTri &d = DefinitionTris().at(int(mode));
            liste.append({d.table, d.icone, mode});
        }
        return liste;
    }();
    return cibles;
}

std::optional<ModeListe> ModeDeTableRecherche(const QString &table)
{
    for (const CibleRecherche &c : CiblesRecherche()) {
        if (c.table == table)
            return c.mode;
    }
    return std::nullopt;
}

Resultat<QList<EntreeAffichee>> Rechercher(const CriteresRecherche &criteres)
{
    const std::optional<ModeListe> mode = ModeDeTableRecherche(criteres.table);
    // The table is looked up only when a mode was found, so past the test below both `mode` and
    // `table` can be dereferenced.
    const Table *table = mode ? TrouverTable(criteres.table) : nullptr;
    if (!table)
        return Erreur{QStringLiteral("Aucune recherche ne porte sur la table « ") + criteres.table +
                      QStringLiteral(" ».")};

    // Only the number and the name are read: the recipe texts would cost a lot and
    // tell nothing.
    QString sql;
    QVariantList valeurs;
    if (*mode == ModeListe::TrisRecettes) {
        sql = QStringLiteral("SELECT Numero, Recette FROM Cocktails WHERE Numero > 0");
        // Each condition adds its placeholder and its value together, which keeps them in step:
        // cost 2 and difficulty 3 give "AND Cout = ? AND difficulte = ?" with the values 2, 3. For
        // other tables both criteria are ignored.
        if (criteres.cout) {
            sql += QStringLiteral(" AND Cout = ?");
            valeurs.append(*criteres.cout);
        }
        if (criteres.difficulte) {
            sql += QStringLiteral(" AND difficulte = ?");
            valeurs.append(*criteres.difficulte);
        }
        sql += QStringLiteral(" ORDER BY Numero DESC");
    } else {
        // The labels in French order, without the entry of key 0 (storage).
        sql = SqlLibellesTries(*table, true);
    }
    // -1 asks for names that begin with the text, 0 for names that contain it.
    return RemplirListeRecherche(sql, valeurs, criteres.icone,
                                 criteres.debutSeulement ? qint16(-1) : qint16(0), criteres.texte);
}

} // namespace principal
