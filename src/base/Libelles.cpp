/*
 * Holds the cost and difficulty words in function-local statics that InitLibelles fills; until it
 * has run both lists are empty, so every code reads as an empty text.
 */
#include "Libelles.h"

#include <QVariant>

namespace base {

namespace {

QStringList &cout()
{
    static QStringList mots;
    return mots;
}

QStringList &difficulte()
{
    static QStringList mots;
    return mots;
}

QString motA(const QStringList &mots, const QVariant &code)
{
    if (code.isNull())
        return {};
    bool ok = false;
    const qlonglong position = code.toLongLong(&ok);
    // The bound is the list's own size: cost code 2 gives "Moyen", while -1, 6 or a value that
    // does not convert to a number gives an empty text instead of reading outside the list.
    if (!ok || position < 0 || position >= mots.size())
        return {};
    return mots.at(position);
}

} // namespace

void InitLibelles()
{
    cout() = {QStringLiteral("Sans Commentaire"), QStringLiteral("Peu Cher"), QStringLiteral("Moyen"),
              QStringLiteral("Cher"), QStringLiteral("Très Cher"), QString()};
    difficulte() = {QStringLiteral("Sans Commentaire"), QStringLiteral("Très Facile"),
                    QStringLiteral("Facile"), QStringLiteral("Moyen"), QStringLiteral("Difficile"),
                    QStringLiteral("Très Difficile")};
}

const QStringList &LibellesCout() { return cout(); }
const QStringList &LibellesDifficulte() { return difficulte(); }

QString LibelleCout(const QVariant &code) { return motA(cout(), code); }
QString LibelleDifficulte(const QVariant &code) { return motA(difficulte(), code); }

} // namespace base
