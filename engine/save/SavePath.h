#pragma once

#include <filesystem>
#include <optional>

namespace yuki {

// Where the save file lives: in `saveDir` when one is given (--save-dir), else in the game's own
// folder of the user's data directory, as SDL picks it per platform. The folder is created when missing.
std::filesystem::path SaveFilePath(const std::optional<std::filesystem::path>& saveDir);

}  // namespace yuki
