/*
 * Chooses how the windowed game runs and fills in one run description for it. The hooks, size and
 * screenshot settings are common to all ways of running; the branches then add the setup that
 * loads the first scene. Commands or a script need a game object that is stepped from here, while
 * ordinary play, screenshots and benches hand the description to the window runner. The store and
 * the content are captured by reference, so both must outlive the run.
 */
#include "app/GameWindow.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/BenchScene.h"
#include "app/PlayerShortcuts.h"
#include "app/control/ControlSession.h"
#include "app/control/InputLines.h"
#include "app/control/WindowControlHost.h"
#include "app/window/WindowRun.h"
#include "app/window/WindowedGame.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/UiTextures.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/endings/EndingPictures.h"
#include "game/foundation/GameScene.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/ZoomTouchInput.h"
#include "game/title/TitleScene.h"

namespace yuki {
namespace {

// The game as it opens for the player: on the title, over their save.
std::function<void(World&)> TitleFirst(SaveStore& store, const GameContent& content) {
    // Both scenes are registered before the title loads, so the game scene is already known to the
    // world when the title opens.
    return [&store, &content](World& world) {
        RegisterGameScene(world, store, content);
        RegisterTitleScene(world, store);
        world.LoadSceneNow("TitleScene");
    };
}

// The slots' pictures, drawn from the items' models at the size a slot shows them in this window.
std::function<void(Renderer&, UiTextures&, Vec2)> ItemPictures(const GameContent& content) {
    return [&content](Renderer& renderer, UiTextures& textures, Vec2 drawable) {
        float scale = CanvasScaling::For(drawable, Canvas::kReferenceSize).scale;
        // Rounds up so that the picture has no fewer pixels than the slot covers: 90.2 becomes 91.
        int pixels = static_cast<int>(std::ceil(SlotPictureSize() * scale));
        // The callback moves each baked texture into the window's texture store, which owns it
        // from then on, and returns what the store gives for it.
        ItemIcons::Bake(renderer, content.items, pixels, [&textures](std::unique_ptr<Texture> texture) {
            return textures.Add(std::move(texture));
        });
    };
}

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
    run.onPointer = ZoomTouchInput::Handle;
    run.drawPictures = ItemPictures(content);
    run.beforeFrame = [](Renderer& renderer, SceneRenderer& scene, World& world) {
        EndingPictures::Draw(renderer, scene, world);
    };
    run.bindInput = BindPlayerShortcuts;
    run.screenshotFile = options.screenshotFile;
    run.screenshotAfter = options.screenshotAfter;
    run.benchSeconds = options.benchSeconds;
    run.width = options.windowWidth;
    run.height = options.windowHeight;
    // This test comes before the bench one, so a script or control session takes this branch even
    // when bench seconds are given.
    if (options.control || !options.scriptFile.empty()) {
        run.setup = TitleFirst(store, content);
        return Control(options, run);
    }
    if (run.benchSeconds > 0) {
        // The setup outlives this block inside the run, so it shares ownership of the store that
        // the game scene refers to.
        auto benchStore = std::make_shared<MemorySaveStore>();
        run.setup = [benchStore, &content](World& world) {
            RegisterGameScene(world, *benchStore, content);
            world.LoadSceneNow("GameScene");
        };
        // The views come from the game scene's camera controller, which is why the bench setup
        // loads that scene directly and skips the title.
        run.benchViews = CameraViews;
        return RunWindowed(run);
    }
    run.setup = TitleFirst(store, content);
    return RunWindowed(run);
}

}  // namespace yuki
