/*
 * Builds the save file's path after creating its folder; when that fails, the error is logged and
 * the path is still returned.
 */
#include "engine/save/SavePath.h"

#include "engine/core/Log.h"

namespace yuki {
namespace {

constexpr const char* kSaveFileName = "save.db";

}  // namespace

std::filesystem::path SaveFilePath(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("save: cannot create " + folder.string() + ": " + error.message());
    return folder / kSaveFileName;
}

}  // namespace yuki
