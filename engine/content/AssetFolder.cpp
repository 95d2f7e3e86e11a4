/*
 * Lets a folder become an AssetFolder only if content/ is in it, and keeps the one given to Use in
 * a single process-wide slot that Current reads. A later Use replaces it.
 */
#include "engine/content/AssetFolder.h"

#include <optional>

#include "engine/content/ContentNode.h"

namespace yuki {
namespace {

bool HoldsContent(const std::filesystem::path& root) {
    // With an error code a path that cannot be examined answers false, so At throws its
    // ContentError.
    std::error_code error;
    return std::filesystem::is_directory(root / "content", error);
}

std::optional<AssetFolder>& InUse() {
    static std::optional<AssetFolder> folder;
    return folder;
}

}  // namespace

AssetFolder AssetFolder::At(const std::filesystem::path& root) {
    if (!HoldsContent(root))
        throw ContentError("asset folder " + root.string() + ": no content folder in it");
    return AssetFolder(root);
}

void AssetFolder::Use(AssetFolder folder) { InUse() = std::move(folder); }

const AssetFolder& AssetFolder::Current() {
    if (!InUse()) throw ContentError("no asset folder: the host has not handed one in");
    return *InUse();
}

}  // namespace yuki
