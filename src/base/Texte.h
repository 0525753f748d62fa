#pragma once

#include <QString>

#include <optional>

namespace base {

// Removes blanks (character 32) at both ends, and nothing else: tabs, line breaks
// and no-break spaces are part of the stored text.
QString Rogner(const QString &texte);

// A number written with a sign position: one blank before the digits of a number
// that is not negative (12 -> " 12", -3 -> "-3").
QString AvecSigne(qint64 nombre);

// The key of a list entry that stands for a database row: "N " followed by the
// number written with a sign position (row 12 -> "N  12").
QString CleListe(qint64 numero);

// The number behind a list key: the key without its first character, blanks
// around it ignored. Nothing when that is not a whole number.
std::optional<qint64> NumeroDeCle(const QString &cle);

// The placeholder of a value field that has no value: 855 ".".
const QString &Pointilles();

} // namespace base
