#pragma once

#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace yuki {

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Until };
    Kind kind = Kind::None;
    long sinceFrame = 0;
    double until = 0;
    std::function<bool()> condition;
};

// A routine is a C++20 coroutine started by a component (`StartRoutine`),
// resumed once per frame by the world while its owner lives and is active.
// Write routines as member functions: a coroutine lambda's captures die with
// the lambda object, long before the routine ends.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

  private:
    void reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait);
}

// Resumes on the first frame whose clock has reached now + seconds (never the same frame).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checks it once per frame.
//
// GCC 12 may destroy the temporaries of a co_await expression twice. The awaiter therefore
// holds only a pointer (the condition goes to the routine's wait when it suspends, and is
// freed in await_resume when it never had to). A condition whose captures have destructors
// (a shared_ptr) must still be made outside the co_await:
//     WaitUntil ready([request] { return request->done; });
//     co_await ready;
// Capturing `this` or references needs no such care.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(new std::function<bool()>(std::move(c))) {}
    bool await_ready() const { return (*condition)(); }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept;
    std::function<bool()>* condition;
};

}  // namespace yuki
