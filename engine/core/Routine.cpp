/*
 * Records in a routine's promise what it waits for when it suspends; the world reads that record
 * each frame to decide when to resume. An exception leaving a routine is logged and goes no
 * further.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace yuki {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        // Rethrows the exception being handled so the clauses below can sort it by type. Returning
        // normally takes the coroutine to its final suspension, where done() is true.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait) {
    // Stamped here for every kind of wait, replacing the 0 the callers pass.
    wait.sinceFrame = Time::frameCount();
    h.promise().wait = std::move(wait);
}
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {RoutineWait::Kind::Seconds, 0, Time::time() + seconds, {}});
}

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {RoutineWait::Kind::NextFrame, 0, 0, {}});
}

void WaitUntil::await_suspend(Routine::Handle h) {
    detail::SetWait(h, {RoutineWait::Kind::Until, 0, 0, std::move(*condition)});
    // The emptied function is freed now and the pointer cleared, so the delete in await_resume
    // does nothing after a suspension.
    delete std::exchange(condition, nullptr);
}

void WaitUntil::await_resume() noexcept { delete std::exchange(condition, nullptr); }

}  // namespace yuki
