/*
 * Counts the process's changes and, as two environment variables ask, traces them or ends the
 * process at a chosen one. Both entry points share one settings object, so the count runs through
 * all stores.
 */
#include "engine/save/SaveProbe.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Time.h"

namespace yuki {
namespace {

struct Settings {
    std::FILE* trace = nullptr;
    long killAt = 0;
    long changes = 0;
};

Settings& Probe() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static Settings settings = [] {
        Settings made;
        if (const char* file = std::getenv("YUKI_SAVE_TRACE"); file && *file)
            made.trace = std::fopen(file, "a");
        if (const char* at = std::getenv("YUKI_SAVE_KILL_AT"); at && *at) made.killAt = std::atol(at);
        return made;
    }();
    return settings;
}

}  // namespace

void SaveProbe::Changing(std::string_view what, std::string_view key) {
    Settings& probe = Probe();
    ++probe.changes;
    // With killAt 3, changes 1 and 2 reach the trace and the third ends the process before its
    // line.
    if (probe.killAt > 0 && probe.changes == probe.killAt) {
        // Like a crash or a power cut: nothing runs after it, no destructor, no commit.
#ifdef SIGKILL
        std::raise(SIGKILL);
#endif
        std::abort();
    }
    if (!probe.trace) return;
    std::fprintf(probe.trace, "%.*s %ld %ld %.*s\n", static_cast<int>(what.size()), what.data(),
                 probe.changes, Time::frameCount(), static_cast<int>(key.size()), key.data());
    // SIGKILL discards stdio buffers, so each line is flushed at once.
    std::fflush(probe.trace);
}

void SaveProbe::Committed(std::size_t changes) {
    Settings& probe = Probe();
    if (!probe.trace) return;
    std::fprintf(probe.trace, "commit %ld %zu\n", Time::frameCount(), changes);
    std::fflush(probe.trace);
}

}  // namespace yuki
