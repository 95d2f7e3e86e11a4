/*
 * Starts the game: reads the options, loads the content, locks the save folder, opens the save and
 * hands over to the window or to a control session without one. Each step can end the program with
 * a message: 2 stands for a command line or script file that cannot be used, 1 for broken content,
 * a save already in use or a failed script.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/GameWindow.h"
#include "app/ShippedContent.h"
#include "app/control/ControlSession.h"
#include "engine/content/AssetFolder.h"
#include "engine/core/Random.h"
#include "engine/platform/sdl/SdlFolders.h"
#include "engine/save/SaveFolderLock.h"
#include "engine/save/SavePath.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/services/AdvertService.h"

namespace {

using namespace yuki;

std::filesystem::path SaveFile(const Options& options) {
    return SaveFilePath(options.saveDir.empty() ? UserDataFolder() : std::filesystem::path(options.saveDir));
}

int RunHeadless(const Options& options, SaveStore& store, const GameContent& content) {
    GameHost host(store, content);
    ControlSession session(host);
    // When both are given, --control wins and the script file is not opened.
    if (options.control) {
        session.Serve(std::cin, std::cout);
        return 0;
    }
    std::ifstream script(options.scriptFile);
    if (!script) {
        std::cerr << "yukiyama: cannot read " << options.scriptFile << "\n";
        return 2;
    }
    return session.RunScript(script, std::cout, std::cerr,
                             std::filesystem::path(options.scriptFile).parent_path());
}

}  // namespace

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const Options& options = parsed.options;
    if (!parsed.error.empty()) {
        std::cerr << "yukiyama: " << parsed.error << "\n" << Usage();
        return 2;
    }
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    bool controlled = options.control || !options.scriptFile.empty();
    if (options.headless && !controlled) {
        std::cerr << "yukiyama: --headless needs --control or --script FILE\n";
        return 2;
    }
    // Comes before the content is loaded and the game is built, so whatever they draw from Random
    // already follows the seed.
    if (options.seed) Random::Seed(*options.seed);
    GameContent content;
    try {
        AssetFolder::Use(AssetFolder::At(ProgramFolder() / "assets"));
        content = LoadShippedContent();
        if (options.sampleAdverts) UseSampleAdverts();
    } catch (const ContentError& error) {
        std::cerr << "yukiyama: " << error.what() << "\n";
        return 1;
    }
    std::filesystem::path saveFile = SaveFile(options);
    // Two games writing one save would each overwrite what the other did, key by key.
    SaveFolderLock lock(saveFile.parent_path());
    if (lock.heldElsewhere()) {
        std::cerr << "yukiyama: the game is already open on " << saveFile.parent_path().string() << "\n";
        return 1;
    }
    // Opened only once the lock is held. Being declared after the lock, the store is also
    // destroyed before it, so the folder stays locked until the save is closed.
    SqliteSaveStore store(saveFile);
    if (options.headless) return RunHeadless(options, store, content);
    return RunGameInWindow(options, store, content);
}
