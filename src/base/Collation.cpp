#include "Collation.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <sqlite3.h>

namespace base {

namespace {

const QCollator &collateur()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::French, QLocale::France));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(false);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

int comparer(void *, int longueurA, const void *a, int longueurB, const void *b)
{
    return ComparerFrancais(static_cast<const char *>(a), longueurA, static_cast<const char *>(b),
                            longueurB);
}

} // namespace

int ComparerFrancais(const char *a, int longueurA, const char *b, int longueurB)
{
    // Short texts are converted on the stack-free fast path of QString; the
    // comparison itself is the locale's.
    const QString ta = QString::fromUtf8(a, longueurA);
    const QString tb = QString::fromUtf8(b, longueurB);
    const int r = collateur().compare(ta, tb);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int EnregistrerCollation(sqlite3 *db)
{
    return sqlite3_create_collation_v2(db, NomCollation, SQLITE_UTF8, nullptr, &comparer, nullptr);
}

} // namespace base
