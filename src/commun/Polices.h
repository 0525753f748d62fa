#pragma once

#include <QString>

namespace commun {

// The windows name the faces their design used (Verdana, MS Sans Serif, Microsoft
// Sans Serif, Comic Sans MS); Linux has none of them. Each is mapped to installed free
// fonts of close metrics, so a window simply names the face.
class Polices
{
public:
    static void installerSubstitutions();
};

} // namespace commun
