#pragma once

namespace yuki {

// The end of the day as the event manager keeps it, for the clock and the
// message window: its two switches and the start of its game-over sequence.
// Without an event manager in the session the day never ends.
struct GameOverGate {
    static bool gameOverFlag();
    static bool nowEndingFlag();
    static void GameOver();
};

}  // namespace yuki
