/*
 * Unpacks red from the lowest byte: 0x112233 gives red 51, green 34, blue 17.
 */
#include "Couleurs.h"

namespace commun {

QColor couleurBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace commun
