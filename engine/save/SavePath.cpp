#include "engine/save/SavePath.h"

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

#include "engine/core/Log.h"

namespace yuki {
namespace {

constexpr const char* saveFileName = "save.db";

std::filesystem::path UserDataFolder() {
#ifdef __EMSCRIPTEN__
    // The browser host mounts the page's IndexedDB here before the game starts.
    return "/save";
#else
    char* pref = SDL_GetPrefPath("yukiyama", "yukiyama");
    if (!pref) {
        Log::Error(std::string("save: no user data folder (") + SDL_GetError() + "), saving in the working folder");
        std::error_code error;
        return std::filesystem::current_path(error);
    }
    std::filesystem::path folder = pref;
    SDL_free(pref);
    return folder;
#endif
}

}  // namespace

std::filesystem::path SaveFilePath(const std::optional<std::filesystem::path>& saveDir) {
    std::filesystem::path folder = saveDir ? *saveDir : UserDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("save: cannot create " + folder.string() + ": " + error.message());
    return folder / saveFileName;
}

}  // namespace yuki
