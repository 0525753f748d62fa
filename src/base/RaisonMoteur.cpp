/*
 * Maps an engine result code to a French clause with neither capital nor full stop, because
 * ErreurBase puts the context before it and the stop after it.
 */
#include "RaisonMoteur.h"

#include <sqlite3.h>

namespace base {

QString RaisonMoteur(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR. Without the mask, extended codes would fall through to the
    // default.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("la base de recettes est en cours d'utilisation");
    case SQLITE_NOTADB:
        return QStringLiteral(
            "le mot de passe ne correspond pas, ou le fichier n'est pas une base de recettes");
    case SQLITE_CANTOPEN:
        return QStringLiteral("le fichier de la base ne peut pas être ouvert");
    case SQLITE_IOERR:
        return QStringLiteral("une erreur de lecture ou d'écriture sur le disque est survenue");
    case SQLITE_CONSTRAINT:
        return QStringLiteral(
            "la base a refusé la valeur (un numéro déjà pris ou une valeur interdite)");
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("la base de recettes ne peut pas être modifiée");
    case SQLITE_FULL:
        return QStringLiteral("le disque est plein");
    case SQLITE_CORRUPT:
        return QStringLiteral("le fichier de la base est endommagé");
    case SQLITE_NOMEM:
        return QStringLiteral("la mémoire manque");
    case SQLITE_ERROR:
        return QStringLiteral("la base a refusé l'instruction du programme");
    // Shows the primary number too, so SQLITE_MISUSE reads as number 21.
    default:
        return QStringLiteral("la base de données a signalé l'erreur numéro ") +
               QString::number(code & 0xff);
    }
}

} // namespace base
