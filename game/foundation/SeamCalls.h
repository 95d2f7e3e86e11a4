#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace yuki::seams {

// The subsystems' save seams reach their managers through the managers' instance records, so that a
// seam always talks to the managers the scene has now, and to none while it has none.

// A call on manager M's instance; nothing while the session has none.
template <class M, class F>
void On(F f) {
    if (auto* m = M::instance()) f(*m);
}

// Saved data offered to manager M's instance; with none there is nobody to refuse it.
template <class M, class F>
bool To(F f) {
    auto* m = M::instance();
    return !m || f(*m);
}

// A value read from manager M's instance; nothing while the session has none.
template <class M, class F>
auto From(F f) -> std::optional<std::decay_t<decltype(f(std::declval<M&>()))>> {
    if (auto* m = M::instance()) return f(*m);
    return std::nullopt;
}

}  // namespace yuki::seams
