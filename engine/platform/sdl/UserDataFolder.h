#pragma once

#include <filesystem>

namespace yuki {

// The game's own folder of the user's data directory, as SDL picks it per platform; the working folder,
// with a log line, when there is none.
std::filesystem::path UserDataFolder();

}  // namespace yuki
