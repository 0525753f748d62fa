#pragma once

#include "Enregistrements.h"
#include "Resultat.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace base {

// The shared database routines. Each one opens the process-wide database
// (ParametresBase::courants()), does its work and closes it before it returns; none
// calls another while its connection is open. Values are bound, never joined into
// SQL; table and field names come only from the schema (an unknown one fails).
// A failure comes back as an Erreur; what was stored before it stays stored, except
// where a routine says it runs in one transaction.

// Labels of field `colonne` of `table` ordered by `tri`, blanks (32) trimmed, to be
// added after what the combo box already holds. Rows holding "<B>", "</B>", "<I>"
// or "</I>" (exact case) and fields without value are passed over; a blank label
// gives an empty entry. No placeholder.
Resultat<QStringList> ChargerComboColonne(const QString &table, const QString &tri, int colonne);

// The whole list of a lookup combo box (the caller empties the box first, also
// when this fails): labels of field 1 ordered by `tri`, trimmed, the empty ones and
// those holding a mark-up passed over, then Pointilles when the table has at least
// one row. An empty table gives an empty list.
Resultat<QStringList> ChargerCombo(const QString &table, const QString &tri);

// True for the entries of key 0 of the lookup tables: the blank part that the
// recipe writers store for an empty box and the ingredient editors look up. They are
// storage, not entries: no list shows them, no search finds them, and they are
// neither renamed nor deleted.
bool EstCleDeStockage(const QString &table, qint64 cle);

// Field 1 of the row whose key is `cle` := `libelle`, unchanged. Fails when no row has
// it, and for an entry of key 0 (EstCleDeStockage).
Statut RenommerEntree(const QString &table, qint64 cle, const QString &libelle,
                      const QString &champCle);

// Field at position `champ` of the row whose key is `cle` := `valeur`; an empty
// text is stored as one blank (no value stays no value). Fails when no row has the key.
Statut ModifierChamp(const QString &table, qint64 cle, const QVariant &valeur,
                     const QString &champCle, int champ);

// ModifierChamp on key column "Numero" when `valeur` is not the empty text; an empty
// text (or no value) stores nothing and opens nothing. One blank is not empty: it
// removes a picture.
Statut ModifierChampSiRempli(const QVariant &valeur, const QString &table, qint64 cle, int champ);

// Replaces one ingredient line of recipe `numero`: the oldest line carrying the old
// values takes the new ones in place, so it keeps its place among the recipe's lines,
// in one transaction (a failure leaves the old line). It does so even when the recipe
// already has a line with the new values: an edited line is never lost. When no line
// carries the old values, a line with the new ones is added after the recipe's lines.
Statut RemplacerLigneIngredient(qint64 numero, qint64 nQuantiteAncien, qint64 nQuantiteNouveau,
                                qint64 nMesureAncien, qint64 nMesureNouveau, qint64 nIngreAncien,
                                qint64 nIngreNouveau);

// Deletes every row of `table` whose `champCle` equals `valeur`, in one statement.
// Fails for the entry of key 0 of a lookup table, which stays.
Statut SupprimerEnregistrements(const QString &table, qint64 valeur, const QString &champCle);

// The hits of a search statement `sql` (values bound from `valeurs`), field 0 the
// number and field 1 the name: names holding "</" or without value are passed over;
// with debutSeulement == -1 a name is a hit when it begins with `texte`, otherwise
// when it contains it, letter case ignored (an empty text: every name); a row whose
// number is 0 is never a hit (EstCleDeStockage). Each hit
// is an entry with key CleListe(field 0), text the name and icon `iconePetite`.
Resultat<QList<EntreeAffichee>> RemplirListeRecherche(const QString &sql,
                                                      const QVariantList &valeurs, int iconePetite,
                                                      qint16 debutSeulement, const QString &texte);

// Adds a lookup entry with the largest key + 1 (1 in an empty table) and `libelle`
// unchanged; in Verre (the name written exactly so) the three further fields get one
// blank each. No search is made first. Returns the new key.
Resultat<qint64> AjouterEntree(const QString &libelle, const QString &table,
                               const QString &champCle);

} // namespace base
