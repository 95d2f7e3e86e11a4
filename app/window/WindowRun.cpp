/*
 * Turns a run's outcome into an exit code; positive bench seconds choose the bench over play.
 */
#include "app/window/WindowRun.h"

#include "app/window/WindowedGame.h"

namespace yuki {

int RunWindowed(const WindowRun& run) {
    auto game = WindowedGame::Create(run);
    if (!game) return 1;
    if (run.benchSeconds > 0) return game->Bench(run.benchSeconds) ? 0 : 1;
    return game->Play() ? 0 : 1;
}

}  // namespace yuki
