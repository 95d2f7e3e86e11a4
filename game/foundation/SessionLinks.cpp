/*
 * Returns a SessionLinks whose links are all empty std::function objects.
 */
#include "game/foundation/SessionLinks.h"

namespace yuki {

SessionLinks LinkSessionManagers() { return SessionLinks{}; }

}  // namespace yuki
