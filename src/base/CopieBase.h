#pragma once

#include "ParametresBase.h"
#include "Resultat.h"

#include <QString>

namespace base {

// The whole-file copies of the recipe database: backup and restore. Both run while
// no connection is open (the open-use-close rule). Failures say why, in French.

// True when both names lead to one file on disk: the same path however written,
// through a symbolic link, or a hard link. False when either does not exist.
bool MemeFichier(const QString &a, const QString &b);

enum class IssueSauvegarde {
    Copiee,           // the book was copied to the target
    FichierDeTravail, // the target is the book itself: nothing copied
};

// Copies the database file, byte for byte, to `cible`, replacing a file of that
// name. The bytes are read under a read transaction, so no writer changes them
// meanwhile; a book another process keeps busy for longer than AttenteLivreOccupe is
// reported in use. The copy is written beside the target, opened with the password
// and checked whole by the engine, then renamed over the target: a copy that fails is
// removed and said so, and the target stays as it was.
Resultat<IssueSauvegarde>
SauvegarderFichierBase(const QString &cible,
                       const ParametresBase &parametres = ParametresBase::courants());

enum class IssueRestauration {
    Remplacee,   // the book is now a copy of the source
    MemeFichier, // the source is the book itself: nothing done
};

// Replaces the database file with a copy of `source`, once the copy proved to be a
// recipe book with nothing foreign in it (ControlerLivre). The book's exclusive lock
// is taken first and held to the end: while another process holds the book (longer
// than AttenteLivreOccupe) the restore is refused as the book in use, and nothing is
// removed. The copy is checked beside the book and renamed over it: after a crash the
// book is either the old file or the new one, never a part of either. Copies left
// there by an interrupted restore are removed; so is a journal of the old book, so it
// is never played back into the restored one. A refused source leaves the book
// byte-identical and nothing beside it.
// The key of the restored file (another salt) is derived once, by the check; the
// book's next openings reuse it.
Resultat<IssueRestauration>
RestaurerFichierBase(const QString &source,
                     const ParametresBase &parametres = ParametresBase::courants());

// Removes the copies an interrupted restore left beside the book `livre`. For the
// start-up, once the program holds its folder, and for the restore, under the book's
// lock: no restore is under way then.
void SupprimerRestesRestauration(const QString &livre);

} // namespace base
