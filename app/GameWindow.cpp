#include "app/GameWindow.h"

#include "app/window/WindowRun.h"
#include "engine/core/World.h"
#include "game/foundation/GameScene.h"
#include "game/title/TitleScene.h"

namespace yuki {

int RunGameInWindow(const Options& options, SaveStore& store, const GameContent& content) {
    WindowRun run;
    run.screenshotFile = options.screenshotFile;
    run.screenshotAfter = options.screenshotAfter;
    run.benchSeconds = options.benchSeconds;
    run.setup = [&store, &content](World& world) {
        RegisterGameScene(world, store, content);
        RegisterTitleScene(world, store);
        world.LoadSceneNow("TitleScene");
    };
    return RunWindowed(run);
}

}  // namespace yuki
