#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace yuki {
namespace {

struct LogState {
    std::vector<Log::Line> lines;
    std::size_t cursor = 0;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { write(Level::Info, text); }
void Log::Error(std::string_view text) { write(Level::Error, text); }

void Log::write(Level level, std::string_view text) {
    auto& s = State();
    s.lines.push_back({level, std::string(text)});
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "[error] " : "",
                     static_cast<int>(text.size()), text.data());
    }
}

const std::vector<Log::Line>& Log::Lines() { return State().lines; }

std::vector<std::string> Log::TakeNew() {
    auto& s = State();
    std::vector<std::string> out;
    for (std::size_t i = s.cursor; i < s.lines.size(); ++i) out.push_back(s.lines[i].text);
    s.cursor = s.lines.size();
    return out;
}

bool Log::Contains(std::string_view text) {
    const auto& lines = State().lines;
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; });
}

void Log::Clear() {
    State().lines.clear();
    State().cursor = 0;
}

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

}  // namespace yuki
