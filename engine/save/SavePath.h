#pragma once

#include <filesystem>

namespace yuki {

// The save file in `folder` (--save-dir, or the user's data folder that the host finds on its platform).
// The folder is created when missing.
std::filesystem::path SaveFilePath(const std::filesystem::path& folder);

}  // namespace yuki
