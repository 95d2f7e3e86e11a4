/*
 * Turns command lines into input, game frames and JSON answers. Execute splits off the command
 * word, runs the matching helper against the host and then gathers new log lines; Reply, Answer
 * and Serve wrap it for a live driver, while RunScript feeds it a file and stops at the first
 * answer whose `ok` is false. The host delivers input with the next frame, so every gesture helper
 * hands over its events and then runs frames. The unread log lines and the dropped count are what
 * a session carries from one command to the next: `log` empties them, and `expect log` uses them
 * up as far as its match.
 */
#include "app/control/ControlSession.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/Key.h"
#include "engine/core/NumberText.h"

namespace yuki {
namespace {

using nlohmann::json;

json Ok() { return {{"ok", true}}; }
json Fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }

// A command runs for at most a day of game time: far more than any play needs, and its frames still
// count in an int.
constexpr double kLongestSeconds = 86400;
// Points and scales far beyond any window still fit a float.
constexpr double kFarthest = 1e6;
// Deeper JSON is no state the game has; refused before it is compared or written back, both of which
// recurse once per level.
constexpr int kDeepestJson = 64;

// A command's text and the game's log lines may hold bytes that are no UTF-8 (a name typed in another
// encoding, a path of the file system): they are written as U+FFFD, so the rest of the answer still reads.
std::string Written(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// `text` as JSON, or nothing when it is none or nests deeper than kDeepestJson.
std::optional<json> ParseJson(std::string_view text) {
    // Kept outside the parse because a false return from the callback drops just that value: the
    // parser goes on and could still hand back a document that looks complete, with the deep part
    // gone.
    bool tooDeep = false;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of a throw.
    json parsed = json::parse(
        text,
        [&tooDeep](int depth, json::parse_event_t, json&) {
            tooDeep = tooDeep || depth >= kDeepestJson;  // a value at the top is at depth 0
            return !tooDeep;
        },
        false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The first word of `s`, which is left holding the rest.
std::string_view TakeWord(std::string_view& s) {
    s = Trim(s);
    // With no blank left, find_first_of answers npos and the minimum turns that into the full
    // length: the word is all of `s` and the rest is empty. An empty `s` gives an empty word.
    auto end = std::min(s.find_first_of(" \t"), s.size());
    std::string_view word = s.substr(0, end);
    s = Trim(s.substr(end));
    return word;
}

// Reads exactly `count` numbers: a missing word, a word that is no number, or anything left over
// fails. `out` may hold some of the numbers after a failure, so callers must look at it only when
// the answer is true.
bool ReadNumbers(std::string_view rest, std::vector<double>& out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view w = TakeWord(rest);
        double v = 0;
        // Written as "not within" rather than "beyond", so a NaN, which compares false with
        // everything, is refused as well.
        if (!ParseDouble(w, v) || !(std::abs(v) <= kFarthest)) return false;
        out.push_back(v);
    }
    return rest.empty();
}

// Walks "a.b.0.c" through objects and arrays.
const json* AtPath(const json& root, std::string_view path) {
    // The answer points into `root`, which has to outlive it. An empty path answers the root
    // itself, and a key holding a dot cannot be reached, as the dot always splits.
    const json* node = &root;
    while (!path.empty()) {
        auto dot = std::min(path.find('.'), path.size());
        std::string key(path.substr(0, dot));
        path = dot < path.size() ? path.substr(dot + 1) : std::string_view{};
        if (node->is_object()) {
            auto it = node->find(key);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key must be an index in range: "1x", "-1" and, in an array of 3, "3" all
            // end the walk. The range has to be checked here because the unchecked [] below would
            // read past the end.
            if (ec != std::errc{} || end != key.data() + key.size() || index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
    }
    return node;
}

// A string matches on any part of it, an array only on a whole element, given as bare text or as
// JSON. So "apple" contains app, but ["apple"] does not; [3, "x"] contains both 3 and x. Other
// kinds of value contain nothing.
bool Contains(const json& value, const std::string& text) {
    if (value.is_string()) return value.get<std::string>().find(text) != std::string::npos;
    if (!value.is_array()) return false;
    std::optional<json> parsed = ParseJson(text);
    return std::any_of(value.begin(), value.end(), [&](const json& e) {
        return (e.is_string() && e.get<std::string>() == text) || (parsed && e == *parsed);
    });
}

bool IsDuration(double seconds) { return seconds >= 0 && seconds <= kLongestSeconds; }

}  // namespace

int ControlSession::framesFor(double seconds) const {
    // Rounds up, so at least the asked time passes: with frames of 1/30 s, 0.11 s is 3.3 frames
    // and runs 4. The small subtraction keeps a quotient a hair above a whole number, such as 0.1
    // s giving 3.0000000000000004, from costing an extra frame. The result is at least 1, which
    // also keeps the divisions by the frame count in drag and pinch sound.
    return std::max(1, static_cast<int>(std::ceil(seconds / _host.frameSeconds() - 1e-6)));
}

void ControlSession::collectLog() {
    Log::Unread unread = _host.NewLogLines();
    // Lines the log let go before this call count together with those the session itself lets go
    // below, so `dropped` covers both.
    _droppedLog += unread.dropped;
    for (auto& line : unread.lines) _unreadLog.push_back(std::move(line));
    // Held as the log holds them, so a session that never asks for its lines does not grow.
    while (_unreadLog.size() > Log::kKeptLines) {
        _unreadLog.pop_front();
        ++_droppedLog;
    }
}

const ControlTarget* ControlSession::findTarget(const std::vector<ControlTarget>& targets,
                                                std::string_view name) const {
    // Answers the first target of that name, as a pointer into `targets`; the caller keeps the
    // list in a variable for as long as it uses the pointer.
    auto it =
        std::find_if(targets.begin(), targets.end(), [&](const ControlTarget& t) { return t.name == name; });
    return it == targets.end() ? nullptr : &*it;
}

json ControlSession::Execute(std::string_view line) {
    std::string_view rest = Trim(line);
    // What remains in `rest` is trimmed but not split, so names with blanks in them, such as
    // "Keypad Enter", reach their helper whole.
    std::string_view command = TakeWord(rest);
    std::vector<double> n;
    json answer;
    if (command == "tap") {
        auto targets = _host.Targets();
        const ControlTarget* t = findTarget(targets, rest);
        answer = t ? sendTap(t->centre) : Fail("no target " + std::string(rest));
    } else if (command == "tap-at") {
        answer = ReadNumbers(rest, n, 2) ? sendTap({float(n[0]), float(n[1])}) : Fail("usage: tap-at X Y");
    } else if (command == "drag") {
        // The order of the && matters: n[4] exists only once ReadNumbers has answered true. The
        // time must be above 0 here, whereas `advance` also takes 0.
        answer = ReadNumbers(rest, n, 5) && n[4] > 0 && IsDuration(n[4])
                     ? drag({float(n[0]), float(n[1])}, {float(n[2]), float(n[3])}, n[4])
                     : Fail("usage: drag X Y X2 Y2 SECONDS (SECONDS up to 86400)");
    } else if (command == "pinch") {
        answer = ReadNumbers(rest, n, 4) && n[2] > 0 && n[3] > 0 && IsDuration(n[3])
                     ? pinch({float(n[0]), float(n[1])}, float(n[2]), n[3])
                     : Fail("usage: pinch X Y SCALE SECONDS (SECONDS up to 86400)");
    } else if (command == "key") {
        answer = pressKey(rest);
    } else if (command == "focus") {
        answer = changeFocus(rest);
    } else if (command == "advance") {
        answer = ReadNumbers(rest, n, 1) && IsDuration(n[0]) ? advance(n[0])
                                                             : Fail("usage: advance SECONDS (0 to 86400)");
    } else if (command == "targets") {
        json list = json::array();
        for (const auto& t : _host.Targets())
            list.push_back({{"name", t.name}, {"x", t.centre.x}, {"y", t.centre.y}});
        answer = Ok();
        answer["targets"] = list;
    } else if (command == "state") {
        answer = Ok();
        answer["state"] = _host.State();
    } else if (command == "log") {
        collectLog();
        answer = Ok();
        // The exchange hands the lines over and leaves the queue empty in one step, so the next
        // `log` starts after them.
        answer["lines"] = std::exchange(_unreadLog, {});
        answer["dropped"] = std::exchange(_droppedLog, 0);
    } else if (command == "screenshot") {
        std::string why = rest.empty() ? "usage: screenshot FILE.png" : _host.Screenshot(std::string(rest));
        answer = why.empty() ? Ok() : Fail(why);
    } else if (command == "expect") {
        answer = expect(rest);
    } else if (command == "quit") {
        _host.Quit();
        answer = Ok();
    } else {
        answer = Fail("unknown command: " + std::string(command));
    }
    // Done after every command, whether it succeeded or not, so its lines are in the session's
    // queue before another command writes more. A single long command can still write more than
    // the log keeps; those lines show up in the dropped count.
    collectLog();
    return answer;
}

json ControlSession::sendTap(Vec2 at) {
    _host.Pointer(InputEvent::Type::PointerDown, at, 0);
    // Press and release need a frame each; handed over together they would both arrive in the same
    // frame. A tap therefore moves the game on by two frames.
    _host.RunFrames(1);
    _host.Pointer(InputEvent::Type::PointerUp, at, 0);
    _host.RunFrames(1);
    return Ok();
}

json ControlSession::drag(Vec2 from, Vec2 to, double seconds) {
    int frames = framesFor(seconds);
    _host.Pointer(InputEvent::Type::PointerDown, from, 0);
    _host.RunFrames(1);
    // Starts at 1 because the press already stood at `from`, and ends with a fraction of exactly
    // 1, on `to`. With the frames for press and release, a drag of 1 s at 30 frames a second takes
    // 32 frames, not 30.
    for (int i = 1; i <= frames; ++i) {
        _host.Pointer(InputEvent::Type::PointerMove, Lerp(from, to, float(i) / float(frames)), 0);
        _host.RunFrames(1);
    }
    _host.Pointer(InputEvent::Type::PointerUp, to, 0);
    _host.RunFrames(1);
    return Ok();
}

json ControlSession::pinch(Vec2 centre, float scale, double seconds) {
    // Two fingers on a horizontal line, their spread going from 200 to 200 * scale.
    const float start = 100.0f;
    int frames = framesFor(seconds);
    // Both fingers are placed before the frame runs, so the game sees them move together. `half`
    // is the distance of each from the centre: for SCALE 2 over 3 frames it goes 100, 133, 167,
    // 200. The pointer ids 1 and 2 differ from the 0 of taps and drags.
    auto fingers = [&](float half, InputEvent::Type type) {
        _host.Pointer(type, {centre.x - half, centre.y}, 1);
        _host.Pointer(type, {centre.x + half, centre.y}, 2);
        _host.RunFrames(1);
    };
    fingers(start, InputEvent::Type::PointerDown);
    for (int i = 1; i <= frames; ++i)
        fingers(start * (1 + (scale - 1) * float(i) / float(frames)), InputEvent::Type::PointerMove);
    fingers(start * scale, InputEvent::Type::PointerUp);
    return Ok();
}

json ControlSession::pressKey(std::string_view name) {
    std::optional<Key> key = KeyFromName(name);
    if (!key) return Fail("no key " + std::string(name));
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = *key;
    _host.Send(e);
    _host.RunFrames(1);
    return Ok();
}

json ControlSession::changeFocus(std::string_view change) {
    if (change != "lost" && change != "gained") return Fail("usage: focus lost|gained");
    InputEvent e;
    e.type = InputEvent::Type::Focus;
    e.focused = change == "gained";
    _host.Send(e);
    _host.RunFrames(1);
    return Ok();
}

json ControlSession::advance(double seconds) {
    // 0 has to be caught here, since framesFor would make one frame of it.
    if (seconds > 0) _host.RunFrames(framesFor(seconds));
    return Ok();
}

json ControlSession::expect(std::string_view rest) {
    std::string_view kind = TakeWord(rest);
    if (kind == "state") return expectState(rest);
    if (kind == "log") return expectLog(rest);
    if (kind == "target" || kind == "no-target") {
        auto targets = _host.Targets();
        bool present = findTarget(targets, rest) != nullptr;
        // One comparison serves both kinds: `target` passes when the name is present, `no-target`
        // when it is absent. On a failure `present` is thus the opposite of what was wanted, and
        // picks the message.
        if (present == (kind == "target")) return Ok();
        return Fail(std::string(present ? "target present: " : "no target ") + std::string(rest));
    }
    return Fail("usage: expect state|log|target|no-target ...");
}

json ControlSession::expectState(std::string_view rest) {
    std::string path(TakeWord(rest));
    std::string_view op = TakeWord(rest);
    // Kept in a variable because `value` points into it until the answer is written.
    json state = _host.State();
    const json* value = AtPath(state, path);
    if (!value) return Fail("state has no " + path);
    if (op == "==") {
        // The expected value is JSON, so a string needs its quotes: == "title" compares, while ==
        // title is refused as not JSON. Blanks inside it are fine, as all of the remaining line is
        // read.
        std::optional<json> expected = ParseJson(rest);
        if (!expected)
            return Fail("not JSON of at most " + std::to_string(kDeepestJson) +
                        " levels: " + std::string(rest));
        if (*value == *expected) return Ok();
        return Fail(path + " is " + Written(*value) + ", expected " + Written(*expected));
    }
    if (op == "contains") {
        if (Contains(*value, std::string(rest))) return Ok();
        return Fail(path + " is " + Written(*value) + ", which does not contain " + std::string(rest));
    }
    return Fail("usage: expect state PATH == JSON | expect state PATH contains TEXT");
}

json ControlSession::expectLog(std::string_view text) {
    collectLog();
    // Compares whole lines; part of a line is not enough.
    auto it = std::find(_unreadLog.begin(), _unreadLog.end(), text);
    if (it == _unreadLog.end()) {
        std::string why = "no log line: " + std::string(text);
        if (_droppedLog > 0) why += " (" + std::to_string(_droppedLog) + " earlier lines were not kept)";
        return Fail(why);
    }
    // Later expectations look only after this line, so order is checked too; what was dropped came before.
    _unreadLog.erase(_unreadLog.begin(), it + 1);
    _droppedLog = 0;
    return Ok();
}

std::string ControlSession::Reply(std::string_view line) { return Written(Execute(line)); }

void ControlSession::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (_host.Running() && std::getline(in, line)) Answer(line, out);
}

void ControlSession::Answer(std::string_view line, std::ostream& out) {
    if (Trim(line).empty()) return;
    // endl flushes, so a driver that waits for this answer before sending its next command gets it
    // at once.
    out << Reply(line) << std::endl;
}

int ControlSession::RunScript(std::istream& script, std::ostream& out, std::ostream& err,
                              const std::filesystem::path& folder) {
    return runLines(script, "", folder, out, err, 0);
}

int ControlSession::runLines(std::istream& script, const std::string& name,
                             const std::filesystem::path& folder, std::ostream& out, std::ostream& err,
                             int depth) {
    std::string line;
    // Blank and comment lines are counted too, so the number matches the file. When a command
    // quits the game, the loop ends and answers 0: the lines after it are not run, and that is no
    // failure.
    for (int number = 1; _host.Running() && std::getline(script, line); ++number) {
        std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#') continue;
        std::string where = (name.empty() ? "" : name + " ") + "line " + std::to_string(number) + ": ";
        if (text.starts_with("include ")) {
            if (runInclude(Trim(text.substr(8)), folder, out, err, depth) == 0) continue;
            // The failure inside the included file has already been reported; each including
            // script adds its own line, so `err` reads from the innermost place outwards.
            err << where << text << '\n';
            return 1;
        }
        json answer = Execute(text);
        out << Written(answer) << '\n';
        if (!answer["ok"].get<bool>()) {
            err << where << text << ": " << answer["error"].get<std::string>() << '\n';
            return 1;
        }
    }
    return 0;
}

std::optional<IncludeRequest> ParseIncludeRequest(std::string_view request) {
    request = Trim(request);
    // Splits at the last blank: "walk.txt 3" is walk.txt three times. A file name with a blank in
    // it needs its count written out, as in "my walk.txt 1", since its last word is otherwise
    // taken for the count and refused.
    std::size_t space = request.rfind(' ');
    if (space == std::string_view::npos) return IncludeRequest{std::string(request), 1};
    std::string_view count = request.substr(space + 1);
    int times = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), times);
    // Rejects trailing characters ("3x"), counts too large for an int, and 0 or less.
    if (error != std::errc() || end != count.data() + count.size() || times < 1) return std::nullopt;
    return IncludeRequest{std::string(Trim(request.substr(0, space))), times};
}

// Shared stretches of play live in files of their own, and a stretch can be played several times over
// (`include FILE TIMES`: a walk back and forth while the clock runs). A file that includes itself stops at a
// depth.
int ControlSession::runInclude(std::string_view request, const std::filesystem::path& folder,
                               std::ostream& out, std::ostream& err, int depth) {
    constexpr int kDeepestInclude = 8;
    std::optional<IncludeRequest> include = ParseIncludeRequest(request);
    if (!include) {
        err << "not a count of times: " << request.substr(request.rfind(' ') + 1) << '\n';
        return 1;
    }
    const std::string& file = include->file;
    std::filesystem::path path = folder / file;
    for (int time = 0; time < include->times; ++time) {
        // Opened anew for each time round, as the run before has read the stream to its end.
        std::ifstream included(path);
        // The script given to RunScript is at depth 0, so includes may nest 8 deep; a script at
        // depth 8 can include nothing more.
        if (!included || depth >= kDeepestInclude) {
            err << (included ? "includes nested too deep: " : "cannot read ") << path.string() << '\n';
            return 1;
        }
        // The folder passed on is the included file's own, so its includes are named from there
        // and not from the first script's folder.
        if (runLines(included, file, path.parent_path(), out, err, depth + 1) != 0) return 1;
    }
    return 0;
}

}  // namespace yuki
