#include "Recherche.h"

#include "base/RoutinesBase.h"
#include "base/Schema.h"

using namespace base;

const QList<CibleRecherche> &CiblesRecherche()
{
    static const QList<CibleRecherche> cibles = [] {
        QList<CibleRecherche> liste;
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
    const Table *table = mode ? TrouverTable(criteres.table) : nullptr;
    if (!table)
        return Erreur{QStringLiteral("Aucune recherche ne porte sur la table « ") + criteres.table +
                      QStringLiteral(" ».")};

    // Only the number and the name are read: the recipe texts would cost a lot and
    // tell nothing.
    QString sql = QStringLiteral("SELECT ") + table->champs.at(0) + QStringLiteral(", ") +
                  table->champs.at(1) + QStringLiteral(" FROM ") + table->nom +
                  QStringLiteral(" WHERE ") + table->cle + QStringLiteral(" > 0");
    QVariantList valeurs;
    if (*mode == ModeListe::TrisRecettes) {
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
        sql += ClauseOrdre(*table, table->champs.at(1), Sens::Croissant);
    }
    return RemplirListeRecherche(sql, valeurs, criteres.icone,
                                 criteres.debutSeulement ? qint16(-1) : qint16(0), criteres.texte);
}
