#include "engine/save/SavePath.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace yuki {
namespace {

constexpr const char* saveFileName = "save.db";

std::filesystem::path UserDataFolder() {
    char* pref = SDL_GetPrefPath("yukiyama", "yukiyama");
    if (!pref) {
        Log::Error(std::string("save: no user data folder (") + SDL_GetError() + "), saving in the working folder");
        std::error_code error;
        return std::filesystem::current_path(error);
    }
    std::filesystem::path folder = pref;
    SDL_free(pref);
    return folder;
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
