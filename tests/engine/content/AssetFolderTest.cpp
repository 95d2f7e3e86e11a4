#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/AssetFolder.h"
#include "engine/content/ContentNode.h"
#include "tests/support/ContentErrors.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

namespace fs = std::filesystem;

// This program is not handed the build's folder, and this test comes first in it.
TEST(AssetFolder, AskingBeforeTheHostHandedOneInIsAnError) {
    EXPECT_EQ(ContentErrorOf([] { AssetFolder::Current(); }),
              "no asset folder: the host has not handed one in");
}

TEST(AssetFolder, AFolderWithoutContentIsRefusedByName) {
    TempDir dir;
    std::ofstream(dir.File("content")) << "a file, not a folder";
    fs::create_directories(dir.Path() / "fonts");
    for (const fs::path& root : {dir.Path(), dir.Path() / "missing"})
        EXPECT_EQ(ContentErrorOf([&] { AssetFolder::At(root); }),
                  "asset folder " + root.string() + ": no content folder in it");
}

TEST(AssetFolder, TheHandedInFolderNamesItsPartsForEveryone) {
    TempDir dir;
    fs::create_directories(dir.Path() / "content");
    AssetFolder::Use(AssetFolder::At(dir.Path()));
    const AssetFolder& current = AssetFolder::Current();
    EXPECT_EQ(current.Root(), dir.Path());
    EXPECT_EQ(current.Content(), dir.Path() / "content");
    EXPECT_EQ(current.Fonts(), dir.Path() / "fonts");
    EXPECT_EQ(current.Sounds(), dir.Path() / "sound");
}

}  // namespace
}  // namespace yuki
