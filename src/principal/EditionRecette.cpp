/*
 * Stores what the in-place editors of the recipe panel change: a linked field of a Cocktails row,
 * or one part of an Ingre line. Both writes follow the same path: normalise the text, open a
 * connection and a transaction, check the recipe, find or create the lookup entry, then write its
 * number. The transaction is validated last, so leaving earlier by a return or an exception stores
 * neither the entry nor the link.
 */
#include "EditionRecette.h"

#include "LectureRecette.h"
#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/LignesIngre.h"
#include "base/RechercheEntree.h"

using namespace base;

namespace principal {

namespace {

// Called inside the transaction and before TrouverOuCreerEntree, so a missing recipe fails before
// a lookup entry is made for it.
void exigerRecette(Connexion &c, qint64 recette)
{
    if (c.ouvrirResultat({QStringLiteral("Cocktails"), QStringLiteral("Numero = ?"), {recette}})
            .fin())
        throw ErreurBase(QStringLiteral("La recette ") + QString::number(recette) +
                         QStringLiteral(" n'existe plus."));
}

} // namespace

QString TableDuChamp(int position)
{
    switch (position) {
    case 2:
        return QStringLiteral("Categorie");
    case 3:
        return QStringLiteral("Verre");
    case 5:
        return QStringLiteral("Realisation");
    case 10:
        return QStringLiteral("VIN");
    case 11:
        return QStringLiteral("DureeReal");
    default:
        return {};
    }
}

Resultat<QString> LierChampRecette(qint64 recette, int position, const QString &texte)
{
    return CapturerErreur([&] {
        const QString table = TableDuChamp(position);
        if (table.isEmpty())
            throw ErreurBase(QStringLiteral("Champ inconnu : position ") +
                             QString::number(position) + QLatin1Char('.'));
        const QString cherche = TexteRecherche(texte);
        Connexion c = Connexion::ouvrir();
        Transaction transaction(c);
        exigerRecette(c, recette);
        // An empty text skips the lookup and gives a null variant, which clears the field instead
        // of linking it to a blank entry.
        const QVariant cle =
            cherche.isEmpty() ? QVariant() : QVariant(TrouverOuCreerEntree(c, table, cherche));
        JeuEnregistrements jeu = c.ouvrirResultat(
            {QStringLiteral("Cocktails"), QStringLiteral("Numero = ?"), {recette}});
        jeu.modifier(position, cle);
        // Read before the transaction is validated: if the caption cannot be read, the link is not
        // stored either.
        const QString legende = LegendeLien(c, table, cle);
        transaction.valider();
        return legende;
    });
}

Resultat<bool> ModifierPartieLigne(qint64 recette, const std::optional<LigneStockee> &stockee,
                                   PartieIngredient partie, const QString &texte)
{
    return CapturerErreur([&] {
        const QString cherche = TexteRecherche(texte);
        if (cherche.isEmpty())
            return false;
        // Both tables are indexed by the value of PartieIngredient, so their order must follow the
        // enum's.
        static const char *const tables[] = {"Quantite", "Mesure", "Ingredient"};
        static const char *const colonnes[] = {"NQuantite", "NMesure", "NIngre"};
        Connexion c = Connexion::ouvrir();
        Transaction transaction(c);
        exigerRecette(c, recette);
        const qint64 cle = TrouverOuCreerEntree(c, QLatin1String(tables[int(partie)]), cherche);
        LigneIngre nouvelle = stockee ? stockee->ligne : LigneIngre{};
        nouvelle.numero = recette;
        // A reference into `nouvelle`: assigning through it below also changes the line that
        // AjouterLigneEnFin receives.
        qint64 &modifiee = partie == PartieIngredient::Quantite ? nouvelle.nQuantite
                           : partie == PartieIngredient::Mesure ? nouvelle.nMesure
                                                                : nouvelle.nIngre;
        // Tested only for a stored line; a spare row has nothing to compare with and goes on to be
        // added.
        if (stockee && modifiee == cle)
            return false;
        modifiee = cle;
        if (stockee) {
            JeuEnregistrements ligne = c.ouvrirResultat({QStringLiteral("Ingre"),
                                                         QStringLiteral("Numero = ? AND ordre = ?"),
                                                         {recette, stockee->ordre}});
            // Only the changed column is written, so the other parts stay as the database has them
            // now. When the line is gone, control falls through and `nouvelle` is added with the
            // parts read earlier.
            if (!ligne.fin()) {
                ligne.modifier(QLatin1String(colonnes[int(partie)]), cle);
                transaction.valider();
                return true;
            }
        }
        AjouterLigneEnFin(c, nouvelle);
        transaction.valider();
        return true;
    });
}

} // namespace principal
