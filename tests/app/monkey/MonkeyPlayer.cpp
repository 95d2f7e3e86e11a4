#include "tests/app/monkey/MonkeyPlayer.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/Constants.h"
#include "tests/app/monkey/LeadIn.h"
#include "tests/app/monkey/SavedState.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using nlohmann::json;

// How long a player waits for something to tap before calling the game stuck: in the day, and
// while the night's sequence plays before its ending screen.
constexpr double kDayPatience = 30;
constexpr double kNightPatience = 240;
constexpr double kWaitStep = 0.5;
// One frame of game time, for watching the title hand over to the game scene.
constexpr const char* kOneFrame = "advance 0.03";

// What a restart must bring back from the saved values.
constexpr std::array<const char*, 8> kSavedParts = {"scene",     "camera",     "clock",    "inventory",
                                                    "checklist", "eventFlags", "settings", "mixer"};

// The camera as the store keeps it: the zoom point it may stand at is not saved, a start opens on the view.
json SavedCamera(json camera) {
    if (camera.is_object()) camera.erase("zoom");
    return camera;
}

std::uint64_t SeedGame(std::uint64_t seed, bool scripted) {
    Random::Seed(scripted ? kScenarioSeed : seed);
    Log::SetEcho(false);
    Log::Clear();
    return seed;
}

// Two views start an event whenever the game scene opens on them, not only when walked to; a
// restart there sets that event's flag even if the ended game had turned to the view instead. The
// deep snow is not noticed on snowshoes.
void AddArrivalEvent(const json& state, json& flags) {
    static const std::map<std::pair<int, int>, std::string> kArrivalEvents = {{{0, 0}, "OPEvent"},
                                                                              {{1, 2}, "HasSnowShoe"}};
    const json& camera = state["camera"];
    auto it = kArrivalEvents.find({camera["scene"].get<int>(), camera["direction"].get<int>()});
    if (it == kArrivalEvents.end() || std::find(flags.begin(), flags.end(), it->second) != flags.end())
        return;
    const json& ticked = state["checklist"];
    if (it->second == "HasSnowShoe" && std::find(ticked.begin(), ticked.end(), "SnowShoe") != ticked.end())
        return;
    flags.push_back(it->second);
}

bool IsStartingOver(const ControlTarget& target) {
    static const std::set<std::string> kButtons = {"ui/StartFromFirstButton", "ui/GotoTitleButton",
                                                   "ui/QuitButton"};
    return kButtons.contains(target.name);
}

bool IsSlot(const ControlTarget& target) { return target.name.starts_with("ui/Slot/"); }

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace

MonkeyPlayer::MonkeyPlayer(const GameContent& content, std::uint64_t seed, std::vector<std::string> leadIn)
    : _seed(seed), _leadIn(std::move(leadIn)), _rng(SeedGame(seed, !_leadIn.empty())), _game(content) {}

std::optional<std::string> MonkeyPlayer::Play(int steps) {
    if (auto fault = _FollowLeadIn()) return _Report(*fault);
    for (int i = 0; i < steps; ++i) {
        ++_figures.steps;
        auto fault = _Step();
        _figures.gameLoads = _game.gameLoads();
        if (fault) return _Report(*fault);
        if (i % 100 == 99) _game.ForgetLog();
    }
    return std::nullopt;
}

// The scripted play must run as written; the same checks hold after each of its commands.
std::optional<std::string> MonkeyPlayer::_FollowLeadIn() {
    for (const std::string& command : _leadIn) {
        ++_figures.leadInCommands;
        if (command == "restart") {
            // Each process of a scripted play starts over the same seed.
            Random::Seed(kScenarioSeed);
            _Restart(false);
            continue;
        }
        _steps.push_back(command);
        json answer = _game.Execute(command);
        if (!answer["ok"].get<bool>()) return "the lead-in's " + command + " answered " + answer.dump();
        if (auto clock = _CheckClock()) return clock;
        if (auto saved = _CheckSaved()) return saved;
    }
    _game.ForgetLog();
    return std::nullopt;
}

std::optional<std::string> MonkeyPlayer::_Step() {
    int roll = _Below(100);
    std::optional<std::string> fault;
    if (roll < 3 || !_game.Running()) {
        fault = _Restart();
    } else if (_game.State().value("paused", false)) {
        // The window went to the background; the player comes back to it.
        _Do("focus gained");
    } else if (roll < 4) {
        _Do("focus lost");
    } else if (roll < 7) {
        static constexpr std::array<const char*, 7> kKeys = {"Left",   "Right", "Down",  "Backspace",
                                                             "Return", "Space", "Escape"};
        _Do(std::string("key ") + kKeys[_Below(kKeys.size())]);
    } else if (roll < 18) {
        static constexpr std::array<double, 4> kPauses = {0.5, 1, 2, 5};
        _Do("advance " + Seconds(kPauses[_Below(kPauses.size())]));
    } else {
        fault = _TapSomething();
    }
    if (fault) return fault;
    if (!_game.Running()) return _Restart();
    if (auto clock = _CheckClock()) return clock;
    if (auto saved = _CheckSaved()) return saved;
    return _WaitForSomethingToTap();
}

void MonkeyPlayer::_Do(const std::string& command) {
    _steps.push_back(command);
    _game.Execute(command);
}

std::optional<std::string> MonkeyPlayer::_TapSomething() {
    auto targets = _game.Targets();
    std::vector<ControlTarget> slots;
    for (const auto& t : targets)
        if (IsSlot(t)) slots.push_back(t);
    if (!slots.empty() && _Below(6) == 0) {
        _Do("tap " + slots[_Below(slots.size())].name);
        targets = _game.Targets();
    }
    if (targets.empty()) return std::nullopt;
    std::string command = "tap " + _Pick(targets).name;
    _steps.push_back(command);
    json answer = _game.Execute(command);
    if (!answer["ok"].get<bool>()) return command + " answered " + answer.dump();
    ++_figures.taps;
    // Taps come quickly, or once what the last one started has played a while.
    static constexpr std::array<double, 5> kPauses = {0, 0, 0.1, 0.5, 1.5};
    double pause = kPauses[_Below(kPauses.size())];
    if (pause > 0) _Do("advance " + Seconds(pause));
    return std::nullopt;
}

// The field has few targets beside the many buttons, and a few buttons throw the play away. A
// player who tries what is new, looks around and walks, and seldom starts over, gets further.
const ControlTarget& MonkeyPlayer::_Pick(const std::vector<ControlTarget>& targets) {
    std::vector<const ControlTarget*> fresh, field;
    for (const auto& t : targets) {
        if (!_tapped.contains(t.name)) fresh.push_back(&t);
        if (t.name.starts_with("world/")) field.push_back(&t);
    }
    const ControlTarget* pick = &targets[_Below(targets.size())];
    if (!fresh.empty() && _Below(2) == 0)
        pick = fresh[_Below(fresh.size())];
    else if (!field.empty() && _Below(2) == 0)
        pick = field[_Below(field.size())];
    else if (IsStartingOver(*pick) && _Below(5) != 0)
        pick = &targets[_Below(targets.size())];
    _tapped.insert(pick->name);
    return *pick;
}

std::optional<std::string> MonkeyPlayer::_Restart(bool resume) {
    bool inPlay = resume && _game.Running() && _game.InGameScene() && !_game.InBonusMode();
    bool ended = inPlay && _game.GameOver();
    bool resumable = inPlay && !ended && !_game.EndingShown();
    json before = _game.State();
    _steps.push_back("restart");
    _game.Restart();
    ++_figures.restarts;
    if (ended) return _StartAnew();
    return resumable ? _Resume(before) : std::nullopt;
}

// From the title's start button into the game scene.
std::optional<std::string> MonkeyPlayer::_StartFromTheTitle() {
    for (double waited = 0; !_game.HasTarget("ui/StartButton"); waited += kWaitStep) {
        if (waited >= kDayPatience) return "the title never offered its start button";
        _Do("advance " + Seconds(kWaitStep));
    }
    _Do("tap ui/StartButton");
    for (double waited = 0; !_game.InGameScene(); waited += test::kFrame) {
        if (waited >= kDayPatience) return "the start button never opened the game scene";
        _Do(kOneFrame);
    }
    return std::nullopt;
}

// The play had reached its ending: whatever the night had got to, the next start is a new play.
std::optional<std::string> MonkeyPlayer::_StartAnew() {
    if (auto fault = _StartFromTheTitle()) return fault;
    json after = _game.State();
    bool empty = std::all_of(after["inventory"].begin(), after["inventory"].end(),
                             [](const json& slot) { return slot == "NONE"; });
    if (after["camera"]["scene"] != 0 || after["camera"]["direction"] != 0 || after["clock"] != 40.0 ||
        !empty || !after["checklist"].empty())
        return "a start after an ending resumed the ended play: " + after.dump();
    return std::nullopt;
}

// The player starts the game again from the title's start button; the game scene's first frame
// must show what the one that ended showed.
std::optional<std::string> MonkeyPlayer::_Resume(const json& before) {
    if (auto fault = _StartFromTheTitle()) return fault;
    json after = _game.State();
    ++_figures.reloadsCompared;
    for (const char* part : kSavedParts) {
        json was = before.value(part, json());
        json is = after.value(part, json());
        if (part == std::string("camera")) {
            was = SavedCamera(was);
            is = SavedCamera(is);
        }
        if (part == std::string("eventFlags")) {
            AddArrivalEvent(before, was);
            std::sort(was.begin(), was.end());
            std::sort(is.begin(), is.end());
        }
        if (was == is) continue;
        return std::string("after a restart ") + part + " is " + is.dump() + ", was " + was.dump();
    }
    return std::nullopt;
}

std::optional<std::string> MonkeyPlayer::_CheckClock() {
    if (!_game.InGameScene()) return std::nullopt;
    if (_game.GameOver()) {
        _sawGameOver = true;
        return std::nullopt;
    }
    json state = _game.State();
    float clock = state["clock"].get<float>();
    _figures.latestClock = std::max(_figures.latestClock, clock);
    _figures.scenesSeen |= 1u << state["camera"]["scene"].get<int>();
    std::optional<std::string> fault;
    if (_game.gameLoads() != _clockLoad) {
        _clockLoad = _game.gameLoads();
        auto stored = _game.storedClockAtLoad();
        float start = stored.value_or(static_cast<float>(Constants::startTime));
        if (clock < start)
            fault =
                "the game scene started at " + Seconds(clock) + " over a saved clock of " + Seconds(start);
        else if (stored && _lastClock && !_sawGameOver && *stored < *_lastClock)
            fault =
                "the saved clock " + Seconds(*stored) + " is behind the " + Seconds(*_lastClock) + " shown";
        _sawGameOver = false;
    } else if (_lastClock && clock < *_lastClock) {
        fault = "the clock went back from " + Seconds(*_lastClock) + " to " + Seconds(clock);
    }
    _lastClock = clock;
    return fault;
}

// Every change is saved the moment it is made, so the store holds what the game shows, whenever
// the process might end; the night erases the play, so it is left out.
std::optional<std::string> MonkeyPlayer::_CheckSaved() {
    if (!_game.InGameScene() || _game.GameOver() || _game.InBonusMode()) return std::nullopt;
    json shown = _game.State();
    shown["camera"] = SavedCamera(shown.value("camera", json()));
    json saved = SavedState(_game.store(), shown);
    for (auto& [part, value] : saved.items()) {
        if (shown.value(part, json()) != value)
            return "the store holds " + part + " " + value.dump() + ", the game shows " +
                   shown.value(part, json()).dump();
    }
    return std::nullopt;
}

// Until the night is over the player must always find something to tap, at once or after a
// while; the ending screen too must offer a way on.
std::optional<std::string> MonkeyPlayer::_WaitForSomethingToTap() {
    double patience = _game.GameOver() ? kNightPatience : kDayPatience;
    for (double waited = 0; _game.Targets().empty(); waited += kWaitStep) {
        if (_game.State().value("paused", false)) _Do("focus gained");
        if (waited >= patience)
            return "nothing to tap for " + Seconds(waited) + " s" +
                   (_game.EndingShown() ? " on the ending screen" : "");
        _Do("advance " + Seconds(kWaitStep));
        if (auto clock = _CheckClock()) return clock;
    }
    bool ending = _game.EndingShown();
    if (ending && !_onEnding) ++_figures.endings;
    _onEnding = ending;
    return std::nullopt;
}

std::string MonkeyPlayer::_Report(const std::string& fault) {
    std::ostringstream text;
    text << "monkey seed " << _seed << ", step " << _figures.steps << ": " << fault << "\n";
    text << "replay: YUKI_MONKEY_SEEDS=" << _seed << " YUKI_MONKEY_STEPS=" << _figures.steps << "\n";
    text << "state: " << _game.State().dump() << "\n";
    text << "steps (restart = the process ends and the game starts again over what was saved):\n";
    for (const std::string& step : _steps) text << "  " << step << "\n";
    return text.str();
}

}  // namespace yuki
