#pragma once

#include <QString>

namespace creation {

// The picture file of a recipe title, without folder: the title with blanks trimmed,
// followed by ".jpg", when that is a safe single name of at most OctetsMaximum bytes of
// UTF-8. Otherwise the name is made safe ("/", "\" and control characters become
// blanks, leading dots and blanks go, the rest is cut to fit; NomDeRepli when nothing
// is left) and carries, before ".jpg", a blank and LongueurSuffixe hex digits of a hash
// of the whole trimmed title. So a name never begins with ".", two titles that differ
// after trimming get different files, and recipes of the same title share one.
QString NomFichierPhoto(const QString &titre);

inline constexpr int OctetsMaximum = 200;
inline constexpr int LongueurSuffixe = 8;
inline constexpr char NomDeRepli[] = "photo";

} // namespace creation
