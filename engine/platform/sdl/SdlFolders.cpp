#include "engine/platform/sdl/SdlFolders.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"

namespace yuki {
namespace {

// SDL's answer as a path, or the working folder with a log line that says what was wanted.
std::filesystem::path FromSdl(char* answer, const std::string& what, const std::string& instead) {
    std::unique_ptr<char, decltype(&SDL_free)> owned(answer, SDL_free);
    if (owned) return std::filesystem::path(owned.get());
    Log::Error(what + " (" + SDL_GetError() + "), " + instead);
    std::error_code error;
    return std::filesystem::current_path(error);
}

}  // namespace

std::filesystem::path UserDataFolder() {
    return FromSdl(SDL_GetPrefPath("yukiyama", "yukiyama"), "save: no user data folder",
                   "saving in the working folder");
}

std::filesystem::path ProgramFolder() {
    return FromSdl(SDL_GetBasePath(), "no folder of the program", "looking in the working folder");
}

}  // namespace yuki
