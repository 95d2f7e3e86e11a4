#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/AssetFolder.h"
#include "engine/content/ContentNode.h"
#include "tests/engine/save/TempDir.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

// The message of the ContentError that `attempt` throws; empty when it throws none.
template <typename Attempt>
std::string ErrorOf(Attempt attempt) {
    try {
        attempt();
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

// This program is not handed the build's folder, and this test comes first in it.
TEST(AssetFolder, AskingBeforeTheHostHandedOneInIsAnError) {
    EXPECT_EQ(ErrorOf([] { AssetFolder::Current(); }), "no asset folder: the host has not handed one in");
}

TEST(AssetFolder, AFolderWithoutContentIsRefusedByName) {
    TempDir dir;
    std::ofstream(dir.File("content")) << "a file, not a folder";
    fs::create_directories(dir.path() / "fonts");
    for (const fs::path& root : {dir.path(), dir.path() / "missing"})
        EXPECT_EQ(ErrorOf([&] { AssetFolder::At(root); }),
                  "asset folder " + root.string() + ": no content folder in it");
}

TEST(AssetFolder, TheHandedInFolderNamesItsPartsForEveryone) {
    TempDir dir;
    fs::create_directories(dir.path() / "content");
    AssetFolder::Use(AssetFolder::At(dir.path()));
    const AssetFolder& current = AssetFolder::Current();
    EXPECT_EQ(current.root(), dir.path());
    EXPECT_EQ(current.content(), dir.path() / "content");
    EXPECT_EQ(current.fonts(), dir.path() / "fonts");
    EXPECT_EQ(current.sounds(), dir.path() / "sound");
}

}  // namespace
}  // namespace yuki
