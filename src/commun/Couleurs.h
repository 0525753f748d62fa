#pragma once

#include <QColor>

namespace commun {

// A colour written &HBBGGRR, blue in the high byte: couleurBgr(0xFF0000) is blue,
// couleurBgr(0xFFFF) yellow. Bits above the 24 colour bits are ignored.
QColor couleurBgr(quint32 bgr);

} // namespace commun
