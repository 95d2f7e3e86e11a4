/*
 * Keeps the latest log lines in one process-wide state and counts all lines written since the last
 * Clear. The reader's position is such a running number rather than an index into the deque, so it
 * stays meaningful when old lines fall out, and TakeUnread can tell how many were lost.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace yuki {
namespace {

struct LogState {
    std::deque<Log::Line> lines;
    // Lines written since Clear, and the number of the first line TakeUnread has not answered; the first
    // kept line is number written - lines.size().
    std::uint64_t written = 0;
    std::uint64_t cursor = 0;
    bool echo = true;
};

// Built on first use, so logging works even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { write(Level::Info, text); }
void Log::Error(std::string_view text) { write(Level::Error, text); }

void Log::write(Level level, std::string_view text) {
    auto& s = State();
    // Dropping before adding keeps the size from ever passing kKeptLines.
    if (s.lines.size() == kKeptLines) s.lines.pop_front();
    s.lines.push_back({level, std::string(text)});
    ++s.written;
    if (s.echo) {
        // The precision bounds the output because a string_view needn't end in a zero byte.
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "[error] " : "",
                     static_cast<int>(text.size()), text.data());
    }
}

const std::deque<Log::Line>& Log::Lines() { return State().lines; }

Log::Unread Log::TakeUnread() {
    auto& s = State();
    // With 5000 written and 4096 kept, the first kept line is number 904; a cursor at 100 then
    // gives 804 dropped, and reading starts at index 0.
    const std::uint64_t firstKept = s.written - s.lines.size();
    Unread out;
    if (s.cursor < firstKept) {
        out.dropped = static_cast<std::size_t>(firstKept - s.cursor);
        s.cursor = firstKept;
    }
    for (auto i = static_cast<std::size_t>(s.cursor - firstKept); i < s.lines.size(); ++i)
        out.lines.push_back(s.lines[i].text);
    s.cursor = s.written;
    return out;
}

bool Log::Contains(std::string_view text) {
    const auto& lines = State().lines;
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; });
}

void Log::Clear() {
    auto& s = State();
    s.lines.clear();
    // Both counters restart together, so lines cleared before being read are not reported as
    // dropped.
    s.written = 0;
    s.cursor = 0;
}

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

}  // namespace yuki
