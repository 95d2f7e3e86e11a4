#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yuki {

// The engine's log. Every line is kept in order, so tests and the control
// protocol can read exactly what was written; each is also echoed to stderr.
// There are plain lines and one error level.
class Log {
  public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    static const std::vector<Line>& Lines();
    // Texts written since the previous call (the control protocol's `log`).
    static std::vector<std::string> TakeNew();
    // True when some kept line equals `text` exactly.
    static bool Contains(std::string_view text);
    static void Clear();
    static void SetEcho(bool echoToStderr);

  private:
    static void write(Level level, std::string_view text);
};

}  // namespace yuki
