// The entry of the web import module (mijotine-web.so); see Navigateur.h.
#include "Facile.h"
#include "Navigateur.h"

namespace creation {

extern "C" Q_DECL_EXPORT QWidget *mijotine_creer_facile(principal::Frmmain &principale)
{
    static_assert(std::is_same_v<decltype(&mijotine_creer_facile), CreateurFacile>);
    return new Facile(principale);
}

} // namespace creation
