#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace importation {

// The partner site's dish types, positions 0 to 13.
const std::array<QString, 14> &CategoriesWeb();

// The measure phrases in the order the ingredient splitter tries them: 51 slots, the
// phrases in 0 to 38, the rest empty. Order decides between overlapping phrases.
const std::array<QString, 51> &MesuresWeb();

// The non-empty entries of MesuresWeb in position order: the phrases the splitter tries.
const QStringList &ListeIngre();

// The dish type of a partner-site group id, or nothing for an unlisted id.
std::optional<QString> CategorieDuGroupe(double groupe);

} // namespace importation
