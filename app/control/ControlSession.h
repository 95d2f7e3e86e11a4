#pragma once

#include <deque>
#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/control/ControlHost.h"

namespace yuki {

// What `include FILE [TIMES]` asks for (the words after "include"): nothing when TIMES is not a count of 1 or
// more. Shared with the tools that read scripts the way the session plays them.
struct IncludeRequest {
    std::string file;
    int times = 1;
};
std::optional<IncludeRequest> ParseIncludeRequest(std::string_view request);

// The headless control protocol: one command a line, one JSON answer each.
//   tap NAME | tap-at X Y | drag X Y X2 Y2 SECONDS | pinch X Y SCALE SECONDS
//   key NAME (Left, Right, Up, Down, Backspace, Return, Keypad Enter, Space, Escape, F11) | focus lost |
//   focus gained advance SECONDS | targets | state | log | screenshot FILE.png | quit
// `log` answers the lines written since the previous `log` (or the line an `expect log` found), at most
// Log::kKeptLines of them, and in `dropped` how many lines before those were written but not kept.
// Scripts add expectations:
//   expect state PATH == JSON | expect state PATH contains TEXT
//   expect log TEXT | expect target NAME | expect no-target NAME
//   include FILE [TIMES] (another script, named from the folder of the one that includes it)
class ControlSession {
  public:
    explicit ControlSession(ControlHost& host) : _host(host) {}

    nlohmann::json Execute(std::string_view line);
    // Execute's answer as one line of JSON text, whatever bytes the command or the log held.
    std::string Reply(std::string_view line);

    // Answers every line of `in` on `out` until quit or the end of input.
    void Serve(std::istream& in, std::ostream& out);
    // Serve's step: answers one line on `out`, unless it is blank.
    void Answer(std::string_view line, std::ostream& out);
    // Runs a script; answers 0, or 1 after reporting the first failed line on `err`.
    int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
                  const std::filesystem::path& folder = {});

  private:
    int runLines(std::istream& script, const std::string& name, const std::filesystem::path& folder,
                 std::ostream& out, std::ostream& err, int depth);
    int runInclude(std::string_view request, const std::filesystem::path& folder, std::ostream& out,
                   std::ostream& err, int depth);
    nlohmann::json sendTap(Vec2 at);
    nlohmann::json drag(Vec2 from, Vec2 to, double seconds);
    nlohmann::json pinch(Vec2 centre, float scale, double seconds);
    nlohmann::json advance(double seconds);
    nlohmann::json pressKey(std::string_view name);
    nlohmann::json changeFocus(std::string_view change);
    nlohmann::json expect(std::string_view rest);
    nlohmann::json expectState(std::string_view rest);
    nlohmann::json expectLog(std::string_view text);
    const ControlTarget* findTarget(const std::vector<ControlTarget>& targets, std::string_view name) const;
    void collectLog();
    int framesFor(double seconds) const;

    ControlHost& _host;
    std::deque<std::string> _unreadLog;
    std::size_t _droppedLog = 0;
};

}  // namespace yuki
