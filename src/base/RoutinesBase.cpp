/*
 * Turns requests that name a table and a field in text into reads and writes on the recipe
 * database. Names are first resolved against the schema, refusals that need no database follow,
 * and only then is a connection opened, local to the call. The work sits in a lambda whose thrown
 * ErreurBase reaches the caller as an Erreur, so the helpers at the top can simply throw. Lookup
 * rows of key 0 are set apart: renaming or deleting by key refuses them, and a search skips them.
 */
#include "RoutinesBase.h"

#include "Connexion.h"
#include "ErreurBase.h"
#include "JeuEnregistrements.h"
#include "LignesIngre.h"
#include "Schema.h"
#include "Texte.h"

#include <QStringMatcher>

namespace base {

namespace {

// Names reach SQL text only once matched against the schema, and then in the
// schema's own spelling: nothing the caller wrote is joined in.
const Table &tableExigee(const QString &nom)
{
    // The reference handed back points into the schema's static list, so it stays valid after this
    // call.
    const Table *table = TrouverTable(nom);
    if (!table)
        throw ErreurBase(QStringLiteral("Table inconnue : ") + nom + QLatin1Char('.'));
    return *table;
}

// Matches without regard to letter case and returns the schema's spelling: for Cocktails, "numero"
// comes back as "Numero". Callers rely on this when they compare the result with t.cle by a plain
// ==.
const QString &champExige(const Table &table, const QString &nom)
{
    const int position = table.position(nom);
    if (position < 0)
        throw ErreurBase(QStringLiteral("Champ inconnu : ") + nom + QLatin1Char('.'));
    return table.champs.at(position);
}

// Valid positions run from 0 to the number of fields minus 1, so 0 to 4 for Verre, which has five.
void positionExigee(const Table &table, int position)
{
    if (position < 0 || position >= table.champs.size())
        throw ErreurBase(QStringLiteral("Champ inconnu : position ") + QString::number(position) +
                         QStringLiteral(" de la table ") + table.nom + QLatin1Char('.'));
}

// The rows a routine changes are addressed by key; the layer stores a change only
// on a current row, so an empty result has to fail here.
void exigerLigne(const JeuEnregistrements &jeu, const Table &table, qint64 cle)
{
    if (jeu.nombre() == 0)
        throw ErreurBase(QStringLiteral("L'enregistrement ") + QString::number(cle) +
                         QStringLiteral(" de la table ") + table.nom +
                         QStringLiteral(" n'existe pas."));
}

// The four marks that keep a label out of the editors' lists; small letters do not count.
bool porteMarque(const QString &texte)
{
    // One pass for "<" settles the labels without mark-up and spares them the four searches below.
    if (!texte.contains(QLatin1Char('<')))
        return false;
    for (const char *marque : {"<B>", "</B>", "<I>", "</I>"}) {
        if (texte.contains(QLatin1String(marque)))
            return true;
    }
    return false;
}

// Called only when the field addressed is the key column, since a 0 in another column is an
// ordinary value. `action` is a feminine participle that completes the French sentence, such as
// "renommée".
void refuserStockage(const Table &table, qint64 cle, const QString &action)
{
    if (EstCleDeStockage(table.nom, cle))
        throw ErreurBase(QStringLiteral("L'entrée vide de la table ") + table.nom +
                         QStringLiteral(" ne peut pas être ") + action + QLatin1Char('.'));
}

// The type is tested first because toString() also gives an empty string for a variant without
// value, which has to stay distinct from an empty text.
bool estTexteVide(const QVariant &valeur)
{
    return valeur.typeId() == QMetaType::QString && valeur.toString().isEmpty();
}

} // namespace

// Ingre falls out because it has no key column, Cocktails by its name. So ("verre", 0) gives true,
// while ("Cocktails", 0), ("Ingre", 0) and an unknown table give false.
bool EstCleDeStockage(const QString &table, qint64 cle)
{
    if (cle != 0)
        return false;
    const Table *t = TrouverTable(table);
    return t && !t->cle.isEmpty() && t->nom != TableCocktails().nom;
}

Resultat<QStringList> ChargerComboColonne(const QString &table, const QString &tri, int colonne)
{
    return CapturerErreur([&] {
        const Table &t = tableExigee(table);
        positionExigee(t, colonne);
        Connexion connexion = Connexion::ouvrir();
        JeuEnregistrements jeu = connexion.ouvrirResultat({t.nom, {}, {}, tri, Sens::Croissant});
        QStringList libelles;
        for (; !jeu.fin(); jeu.suivant()) {
            const QVariant champ = jeu.champ(colonne);
            if (champ.isNull())
                continue;
            const QString texte = champ.toString();
            // A label made of blanks is kept here as an empty string, whereas ChargerCombo drops
            // it.
            if (!porteMarque(texte))
                libelles.append(Rogner(texte));
        }
        return libelles;
    });
}

Resultat<QStringList> ChargerCombo(const QString &table, const QString &tri)
{
    return CapturerErreur([&] {
        const Table &t = tableExigee(table);
        Connexion connexion = Connexion::ouvrir();
        QStringList libelles;
        const auto garder = [&libelles](const QString &texte) {
            const QString libelle = Rogner(texte);
            if (!libelle.isEmpty() && !porteMarque(libelle))
                libelles.append(libelle);
        };
        // Counts the rows read, not the labels kept, because the placeholder at the end depends on
        // whether the table has rows.
        int lignes = 0;
        // The index serves the label order only; another `tri`, such as the key column, goes
        // through the table itself below. Both routes filter through `garder`, so they keep the
        // same labels.
        if (t.trie.compare(tri, Qt::CaseInsensitive) == 0) {
            // Field 1 only: ordered by the label, it comes from the sort keys' index alone.
            lignes = connexion.parcourir(SqlLibellesTries(t), {}, [&](const Connexion::Ligne &l) {
                if (!l.estNul(1))
                    garder(l.texte(1));
            });
        } else {
            JeuEnregistrements jeu =
                connexion.ouvrirResultat({t.nom, {}, {}, tri, Sens::Croissant});
            for (; !jeu.fin(); jeu.suivant()) {
                if (!jeu.champ(1).isNull())
                    garder(jeu.champ(1).toString());
            }
            lignes = jeu.nombre();
        }
        // The placeholder stands for the blank entry, also when every row was passed over.
        if (lignes > 0)
            libelles.append(Pointilles());
        return libelles;
    });
}

Statut RenommerEntree(const QString &table, qint64 cle, const QString &libelle,
                      const QString &champCle)
{
    return CapturerStatut([&] {
        const Table &t = tableExigee(table);
        const QString &champ = champExige(t, champCle);
        if (champ == t.cle)
            refuserStockage(t, cle, QStringLiteral("renommée"));
        Connexion connexion = Connexion::ouvrir();
        JeuEnregistrements jeu =
            connexion.ouvrirResultat({t.nom, champ + QStringLiteral(" = ?"), {cle}});
        exigerLigne(jeu, t, cle);
        // Position 1 is the label in the lookup tables and Recette in Cocktails.
        jeu.modifier(1, libelle);
    });
}

Statut ModifierChamp(const QString &table, qint64 cle, const QVariant &valeur,
                     const QString &champCle, int champ)
{
    return CapturerStatut([&] {
        const Table &t = tableExigee(table);
        const QString &nomCle = champExige(t, champCle);
        positionExigee(t, champ);
        Connexion connexion = Connexion::ouvrir();
        JeuEnregistrements jeu =
            connexion.ouvrirResultat({t.nom, nomCle + QStringLiteral(" = ?"), {cle}});
        exigerLigne(jeu, t, cle);
        // Only an empty string becomes a blank; a variant without value and a number pass through
        // as they are.
        jeu.modifier(champ, estTexteVide(valeur) ? QVariant(QStringLiteral(" ")) : valeur);
    });
}

Statut ModifierChampSiRempli(const QVariant &valeur, const QString &table, qint64 cle, int champ)
{
    // Both tests are needed: a variant that holds a null QString need not be null itself, and the
    // second test catches it.
    if (valeur.isNull() || estTexteVide(valeur))
        return Reussite();
    // The fixed field name limits this to Cocktails and Ingre, the two tables with a Numero
    // column; for another table ModifierChamp fails with "Champ inconnu".
    return ModifierChamp(table, cle, valeur, QStringLiteral("Numero"), champ);
}

Statut RemplacerLigneIngredient(qint64 numero, qint64 nQuantiteAncien, qint64 nQuantiteNouveau,
                                qint64 nMesureAncien, qint64 nMesureNouveau, qint64 nIngreAncien,
                                qint64 nIngreNouveau)
{
    return CapturerStatut([&] {
        Connexion connexion = Connexion::ouvrir();
        Transaction transaction(connexion);
        // No order: the oldest of identical lines is the one replaced.
        JeuEnregistrements ancienne = connexion.ouvrirResultat(
            {QStringLiteral("Ingre"),
             QStringLiteral("Numero = ? AND NQuantite = ? AND NMesure = ? AND NIngre = ?"),
             {numero, nQuantiteAncien, nMesureAncien, nIngreAncien}});
        if (ancienne.nombre() > 0) {
            // Three separate stores on one row: without the transaction, a failure after the first
            // would leave a line with the new quantity and the old measure.
            ancienne.modifier(QStringLiteral("NQuantite"), nQuantiteNouveau);
            ancienne.modifier(QStringLiteral("NMesure"), nMesureNouveau);
            ancienne.modifier(QStringLiteral("NIngre"), nIngreNouveau);
        } else {
            // Uses the same connection, so the added line belongs to the transaction too.
            AjouterLigneEnFin(connexion, {numero, nQuantiteNouveau, nMesureNouveau, nIngreNouveau});
        }
        // Has to come last: an exception above skips it, and the old line stays.
        transaction.valider();
    });
}

Statut SupprimerEnregistrements(const QString &table, qint64 valeur, const QString &champCle)
{
    return CapturerStatut([&] {
        const Table &t = tableExigee(table);
        const QString &champ = champExige(t, champCle);
        if (champ == t.cle)
            refuserStockage(t, valeur, QStringLiteral("supprimée"));
        Connexion connexion = Connexion::ouvrir();
        // There is no exigerLigne here, unlike in the updates: one value may match many rows, such
        // as all the lines of a recipe in Ingre.
        connexion.executer(QStringLiteral("DELETE FROM ") + t.nom + QStringLiteral(" WHERE ") +
                               champ + QStringLiteral(" = ?"),
                           {valeur});
    });
}

Resultat<QList<EntreeAffichee>> RemplirListeRecherche(const QString &sql,
                                                      const QVariantList &valeurs, int iconePetite,
                                                      qint16 debutSeulement, const QString &texte)
{
    return CapturerErreur([&] {
        Connexion connexion = Connexion::ouvrir();
        // Compared by case folding, without copying each name: "crème" finds "CRÈME".
        const QString &cherche = texte;
        // Built once, outside the row callback, so the pattern is prepared a single time for the
        // whole search. Only the "contains" mode uses it.
        const QStringMatcher dedans(cherche, Qt::CaseInsensitive);
        QList<EntreeAffichee> entrees;
        connexion.parcourir(sql, valeurs, [&](const Connexion::Ligne &ligne) {
            if (ligne.estNul(1))
                return;
            const QString nom = ligne.texte(1);
            // A different test from porteMarque: any "</" drops the name, while a lone "<B>" does
            // not.
            if (nom.contains(QLatin1String("</")))
                return;
            const qint64 numero = ligne.entier(0);
            if (numero == 0)
                return;
            if (!cherche.isEmpty()) {
                // With "rhum" as the text, "Punch au rhum" is a hit in the "contains" mode but not
                // when debutSeulement is -1. The text is compared as given, blanks included.
                const bool touche = debutSeulement == -1
                                        ? nom.startsWith(cherche, Qt::CaseInsensitive)
                                        : dedans.indexIn(nom) >= 0;
                if (!touche)
                    return;
            }
            entrees.append({nom, CleListe(numero), iconePetite});
        });
        return entrees;
    });
}

Resultat<qint64> AjouterEntree(const QString &libelle, const QString &table,
                               const QString &champCle)
{
    return CapturerErreur([&] {
        const Table &t = tableExigee(table);
        const QString &champ = champExige(t, champCle);
        Connexion connexion = Connexion::ouvrir();
        // An aggregate without GROUP BY gives one row even for an empty table, and its field then
        // has no value. The isNull test below turns that case into key 1; with a largest key of 41
        // the new one is 42.
        const JeuEnregistrements plusGrande = connexion.selectionner(
            QStringLiteral("SELECT max(") + champ + QStringLiteral(") FROM ") + t.nom);
        const QVariant maximum = plusGrande.nombre() > 0 ? plusGrande.champ(0) : QVariant();
        const qint64 cle = maximum.isNull() ? 1 : maximum.toLongLong() + 1;

        // The key is written at position 0, so `champCle` has to name that column.
        QList<QPair<QString, QVariant>> champs{{t.champs.at(0), cle}, {t.champs.at(1), libelle}};
        // Matched exactly, as the lists' pop-up menu writes it; another spelling leaves
        // the three further columns without value.
        if (table == QLatin1String("Verre")) {
            for (int position = 2; position < t.champs.size(); ++position)
                champs.append({t.champs.at(position), QStringLiteral(" ")});
        }
        connexion.ajouter(t.nom, champs);
        return cle;
    });
}

} // namespace base
