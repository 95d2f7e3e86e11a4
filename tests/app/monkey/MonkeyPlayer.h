#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/session/GameContent.h"
#include "tests/app/monkey/MonkeyGame.h"

namespace yuki {

// What a monkey play went through, for the long run's figures.
struct MonkeyFigures {
    int steps = 0;
    int leadInCommands = 0;
    int taps = 0;
    int restarts = 0;
    int reloadsCompared = 0;
    int gameLoads = 0;
    int endings = 0;
    float latestClock = 0;
    // Bit n: scene n of the world was seen.
    unsigned scenesSeen = 0;
};

// A player that taps at random. From a seed it plays the title and the game scene: each step taps a
// random target (now and then choosing an inventory slot first), presses a key, sends the window to
// the background, lets time pass, or ends the process and starts again. After every step it checks
// that the clock never runs back outside the night, that the store holds what the game shows and a
// restart over it shows the same, and that something is, or soon becomes, tappable, the ending
// screen included.
class MonkeyPlayer {
  public:
    // With a lead-in (control commands, "restart" between processes), the play first follows it,
    // over the game seed the scripted plays were written for, and goes on at random from there.
    MonkeyPlayer(const GameContent& content, std::uint64_t seed, std::vector<std::string> leadIn = {});

    // Plays the lead-in, then up to `steps` steps; answers the first fault, with the seed and
    // every command given.
    std::optional<std::string> Play(int steps);
    const MonkeyFigures& figures() const { return _figures; }
    const std::vector<std::string>& steps() const { return _steps; }

  private:
    std::optional<std::string> _FollowLeadIn();
    std::optional<std::string> _Step();
    void _Do(const std::string& command);
    std::optional<std::string> _TapSomething();
    const ControlTarget& _Pick(const std::vector<ControlTarget>& targets);
    // Ends the process and starts again; `resume` goes on from the title into the saved play.
    std::optional<std::string> _Restart(bool resume = true);
    std::optional<std::string> _Resume(const nlohmann::json& before);
    std::optional<std::string> _StartFromTheTitle();
    std::optional<std::string> _StartAnew();
    std::optional<std::string> _CheckClock();
    std::optional<std::string> _CheckSaved();
    std::optional<std::string> _WaitForSomethingToTap();
    std::string _Report(const std::string& fault);
    int _Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }

    std::uint64_t _seed;
    std::vector<std::string> _leadIn;
    std::mt19937_64 _rng;
    MonkeyGame _game;
    std::vector<std::string> _steps;
    MonkeyFigures _figures;
    // The clock last seen in this load of the game scene, and the load it was seen in.
    std::optional<float> _lastClock;
    int _clockLoad = 0;
    bool _sawGameOver = false;
    bool _onEnding = false;
    std::set<std::string> _tapped;
};

}  // namespace yuki
