#pragma once

#include <filesystem>

namespace yuki {

// The game's own folder of the user's data directory, as SDL picks it per platform; the working folder,
// with a log line, when there is none.
std::filesystem::path UserDataFolder();

// The folder the running program's file is in; the working folder, with a log line, when SDL cannot tell.
std::filesystem::path ProgramFolder();

}  // namespace yuki
