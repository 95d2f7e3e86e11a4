#include "engine/ui/Button.h"

namespace yuki {

void Button::Click() {
    // A listener may add listeners or replace the list; this tap runs the ones it found.
    std::vector<Listener> listeners = onClick;
    for (const Listener& listener : listeners)
        if (listener) listener();
}

}  // namespace yuki
