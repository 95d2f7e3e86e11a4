/*
 * Checks that SaveFilePath places the file directly in the given folder and creates missing
 * folders on the way, but not the file itself.
 */
#include <gtest/gtest.h>

#include "engine/save/SavePath.h"
#include "tests/engine/save/TempDir.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

TEST(SaveFilePath, GivenFolderIsUsedAndCreated) {
    TempDir dir;
    fs::path folder = dir.path() / "nested" / "saves";
    fs::path file = SaveFilePath(folder);
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace yuki
