#pragma once

#include "ScannerSane.h"

#include <QList>
#include <optional>

class QWidget;

namespace atelier {

// The scanner's source selection: a modal list of the scanners found. The name of the
// one chosen; nothing when the user cancelled.
std::optional<QString> ChoisirSourceSane(QWidget *parent,
                                         const QList<atelier::Peripherique> &liste);

} // namespace atelier
