/*
 * Asks SDL for the per-user folder, copies the answer into a path and frees SDL's string.
 */
#include "engine/platform/sdl/UserDataFolder.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace yuki {

std::filesystem::path UserDataFolder() {
    char* pref = SDL_GetPrefPath("yukiyama", "yukiyama");
    if (!pref) {
        Log::Error(std::string("save: no user data folder (") + SDL_GetError() + "), saving in the working folder");
        // With the error_code overload a failed lookup gives an empty path instead of throwing.
        std::error_code error;
        return std::filesystem::current_path(error);
    }
    std::filesystem::path folder = pref;
    SDL_free(pref);
    return folder;
}

}  // namespace yuki
