#include "Polices.h"

#include <QFont>
#include <QStringList>

namespace commun {

void Polices::installerSubstitutions()
{
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString liberation = QStringLiteral("Liberation Sans");
    // Verdana is wide with a tall x-height, as DejaVu Sans is; the two sans serif
    // faces of the system are narrower, as Liberation Sans is.
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {dejaVu});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {liberation, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), {liberation, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), dejaVu});
}

} // namespace commun
