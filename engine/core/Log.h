#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace yuki {

// The engine's log: the most recent lines in order, so tests and the control protocol can read exactly
// what was written, and a session of hours holds no more than kKeptLines; each line is also echoed to
// stderr. There are plain lines and one error level.
class Log {
  public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };
    // Far more than a frame, or a command of the control protocol (an `advance` of minutes), writes.
    static constexpr std::size_t kKeptLines = 4096;

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // The kept lines, oldest first.
    static const std::deque<Line>& Lines();
    // Texts written since the previous call (the control protocol's `log`), with how many of those were
    // no longer kept when it came: they are counted, never made up.
    struct Unread {
        std::vector<std::string> lines;
        std::size_t dropped = 0;
    };
    static Unread TakeUnread();
    static std::vector<std::string> TakeNew() { return TakeUnread().lines; }
    // True when some kept line equals `text` exactly.
    static bool Contains(std::string_view text);
    static void Clear();
    static void SetEcho(bool echoToStderr);

  private:
    static void write(Level level, std::string_view text);
};

}  // namespace yuki
