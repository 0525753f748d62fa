#pragma once

#include <QString>

namespace creation {

// The picture file of a recipe title, without folder: the title with blanks trimmed,
// then made a safe single name ("/", "\" and control characters become blanks,
// blanks trimmed again, cut to at most OctetsMaximum bytes of UTF-8 so that every
// file system takes it), followed by ".jpg".
// A name that ends up empty, "." or ".." is NomDeRepli. Recipes of the same title
// get the same name.
QString NomFichierPhoto(const QString &titre);

inline constexpr int OctetsMaximum = 200;
inline constexpr char NomDeRepli[] = "photo";

} // namespace creation
