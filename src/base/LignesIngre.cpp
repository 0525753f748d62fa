/*
 * Inserts one ingredient line with an `ordre` worked out from two reads on the same connection, so
 * the caller's transaction covers the reads and the insert together.
 */
#include "LignesIngre.h"

#include "Connexion.h"
#include "JeuEnregistrements.h"

namespace base {

void AjouterLigneEnFin(Connexion &connexion, const LigneIngre &ligne)
{
    const bool aDesLignes =
        !connexion
             .selectionner(QStringLiteral("SELECT 1 FROM Ingre WHERE Numero = ? LIMIT 1"),
                           {ligne.numero})
             .fin();
    // A null `ordre` takes the next one; below the lowest, the line reads back last.
    const QVariant ordre =
        aDesLignes ? QVariant(connexion.selectionner(QStringLiteral("SELECT min(ordre) FROM Ingre"))
                                  .champ(0)
                                  .toLongLong() -
                              1)
                   : QVariant();
    // If the lowest `ordre` of the whole table is 1, this line gets 0 and the next such line -1:
    // zero and negative values are normal in this column.
    connexion.executer(
        QStringLiteral("INSERT INTO Ingre (ordre, Numero, NQuantite, NMesure, NIngre) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {ordre, ligne.numero, ligne.nQuantite, ligne.nMesure, ligne.nIngre});
}

} // namespace base
