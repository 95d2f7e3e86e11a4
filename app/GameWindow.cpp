#include "app/GameWindow.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/control/ControlSession.h"
#include "app/control/InputLines.h"
#include "app/control/WindowControlHost.h"
#include "app/window/WindowRun.h"
#include "app/window/WindowedGame.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/save/MemorySaveStore.h"

namespace yuki {
namespace {

// Commands from standard input while the window goes on drawing between them.
int ServeWhileDrawing(ControlSession& session, WindowControlHost& host, WindowedGame& game) {
    // Each pass either answers one line or draws one frame, so lines already waiting are answered
    // before this loop draws again. It ends when the input ends or the game stops running, and
    // returns 0 either way.
    InputLines input(STDIN_FILENO);
    while (host.Running() && !input.ended()) {
        if (auto line = input.Next())
            session.Answer(*line, std::cout);
        else
            game.RunFrame();
    }
    return 0;
}

// Takes the run by value, so the changes below stay out of the caller's copy.
int Control(const Options& options, WindowRun run) {
    std::ifstream script;
    if (!options.scriptFile.empty()) {
        script.open(options.scriptFile);
        // The script is opened before any window is made, so an unreadable file ends with 2 and no
        // window; a window that cannot be created ends with 1.
        if (!script) {
            std::cerr << "yukiyama: cannot read " << options.scriptFile << "\n";
            return 2;
        }
    }
    // Every frame advances the game by the headless step, so game time depends on the number of
    // frames and not on how fast they render.
    run.fixedStepSeconds = HeadlessBackend::kFrameSeconds;
    run.readsFrames = true;
    // A script's frames go as fast as they render; between typed commands the window keeps its pace.
    if (!options.control) run.frameRate = 0;
    auto game = WindowedGame::Create(run);
    if (!game) return 1;
    // The session refers to the host and the host to the game, so they are declared in this order
    // and destroyed in reverse.
    WindowControlHost host(*game);
    ControlSession session(host);
    if (options.control) return ServeWhileDrawing(session, host, *game);
    // The script's folder goes along too: "tests/a.txt" gives "tests", and a bare file name gives
    // an empty path.
    return session.RunScript(script, std::cout, std::cerr,
                             std::filesystem::path(options.scriptFile).parent_path());
}

}  // namespace

int RunGameInWindow(const Options& options, SaveStore& store, const GameContent& content) {
    WindowRun run;
    run.screenshotFile = options.screenshotFile;
    run.screenshotAfter = options.screenshotAfter;
    run.benchSeconds = options.benchSeconds;
    run.width = options.windowWidth;
    run.height = options.windowHeight;
    if (run.benchSeconds > 0) {
        // The busiest views are in the game scene, played over a save of its own.
        MemorySaveStore benchStore;
        run.play = TheGame(benchStore, content, "GameScene");
        return RunWindowed(run);
    }
    run.play = TheGame(store, content);
    if (options.control || !options.scriptFile.empty()) return Control(options, run);
    return RunWindowed(run);
}

}  // namespace yuki
