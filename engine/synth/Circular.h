#pragma once

#include <cstddef>

namespace yuki::synth {

// Runs a stateful step over a buffer as if the buffer repeated forever: one pass to settle the state on the
// buffer's own end, then the pass that writes. step(index, write) processes sample `index` and stores its
// result only when `write` is true. Filters and echoes treated this way join up at the loop point.
template <class Step>
void Circular(std::size_t length, Step&& step) {
    for (std::size_t i = 0; i < length; ++i) step(i, false);
    for (std::size_t i = 0; i < length; ++i) step(i, true);
}

}  // namespace yuki::synth
