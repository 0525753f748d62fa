/*
 * Gives SQLite a French alphabetical order built on one ICU collator shared by the whole process.
 * The engine reaches it in two ways: a collation that compares two UTF-8 texts directly, and an
 * SQL function that turns a text into a binary sort key. Both use the same collator, so the two
 * orders agree.
 */
#include "Collation.h"

#include <memory>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uversion.h>

namespace base {

namespace {

// Set as QCollator sets ICU for QLocale(French, France) without regard to case:
// canonical normalization, secondary strength (accents count, case does not),
// no numeric ordering, punctuation not ignorable.
UCollator *collateur()
{
    // Built once, on first use: the initialisation of a static is thread-safe, and later calls
    // reuse the collator.
    static const std::unique_ptr<UCollator, void (*)(UCollator *)> c = [] {
        UErrorCode statut = U_ZERO_ERROR;
        UCollator *col = ucol_open("fr_FR", &statut);
        ucol_setAttribute(col, UCOL_NORMALIZATION_MODE, UCOL_ON, &statut);
        ucol_setAttribute(col, UCOL_STRENGTH, UCOL_SECONDARY, &statut);
        ucol_setAttribute(col, UCOL_NUMERIC_COLLATION, UCOL_OFF, &statut);
        ucol_setAttribute(col, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &statut);
        return std::unique_ptr<UCollator, void (*)(UCollator *)>(col, &ucol_close);
    }();
    return c.get();
}

// Lengths are in bytes and the texts need not end with a zero, so both lengths are passed on.
int comparer(void *, int longueurA, const void *a, int longueurB, const void *b)
{
    return ComparerFrancais(static_cast<const char *>(a), longueurA, static_cast<const char *>(b),
                            longueurB);
}

void fonctionCleTri(sqlite3_context *contexte, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(contexte);
        return;
    }
    // The text is asked for before its size, since the conversion to UTF-16 decides the size:
    // "pâte" takes 8 bytes, so 4 units.
    const auto *texte = static_cast<const char16_t *>(sqlite3_value_text16(arguments[0]));
    const QByteArray cle = CleTri(texte, sqlite3_value_bytes16(arguments[0]) / 2);
    sqlite3_result_blob(contexte, cle.constData(), int(cle.size()), SQLITE_TRANSIENT);
}

} // namespace

int ComparerFrancais(const char *a, int longueurA, const char *b, int longueurB)
{
    UErrorCode statut = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(collateur(), a, longueurA, b, longueurB, &statut);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

QByteArray CleTri(const char16_t *utf16, int longueur)
{
    const auto *texte = reinterpret_cast<const UChar *>(utf16);
    uint8_t pile[512];
    // ICU returns the full length even when the key does not fit, which gives the second call its
    // size: a key of 600 bytes is made again in a buffer of 600 and keeps 599.
    int32_t taille = ucol_getSortKey(collateur(), texte, longueur, pile, int32_t(sizeof pile));
    if (taille <= int32_t(sizeof pile)) // the length counts the final zero, left out here
        return QByteArray(reinterpret_cast<const char *>(pile), taille > 0 ? taille - 1 : 0);
    QByteArray cle(taille, Qt::Uninitialized);
    taille = ucol_getSortKey(collateur(), texte, longueur, reinterpret_cast<uint8_t *>(cle.data()),
                             taille);
    cle.truncate(taille > 0 ? taille - 1 : 0);
    return cle;
}

QByteArray CleTri(const QString &texte)
{
    return CleTri(reinterpret_cast<const char16_t *>(texte.utf16()), int(texte.size()));
}

QString VersionCollation()
{
    UVersionInfo version;
    ucol_getVersion(collateur(), version);
    char texte[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, texte);
    return QStringLiteral("fr_FR/secondaire/") + QString::fromLatin1(texte);
}

int EnregistrerCollation(sqlite3 *db)
{
    // SQLite refuses to replace a collation while statements are running, so this belongs right
    // after the opening, before any query.
    for (const char *nom : {NomCollation, "NOCASE"}) {
        const int rc =
            sqlite3_create_collation_v2(db, nom, SQLITE_UTF8, nullptr, &comparer, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    // Deterministic holds because the collator does not change once built.
    return sqlite3_create_function_v2(db, NomFonctionCleTri, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                      nullptr, &fonctionCleTri, nullptr, nullptr, nullptr);
}

} // namespace base
