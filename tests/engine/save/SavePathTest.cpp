#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/save/SavePath.h"
#include "tests/engine/save/TempDir.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

TEST(SaveFilePath, GivenFolderIsUsedAndCreated) {
    TempDir dir;
    fs::path folder = dir.Path() / "nested" / "saves";
    fs::path file = SaveFilePath(folder);
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(file));
}

TEST(SaveFilePath, WithoutFolderLivesInTheUserDataFolder) {
    TempDir dir;
    ASSERT_EQ(setenv("XDG_DATA_HOME", dir.Path().c_str(), 1), 0);
    fs::path file = SaveFilePath(std::nullopt);
    unsetenv("XDG_DATA_HOME");
    auto [end, _] = std::mismatch(dir.Path().begin(), dir.Path().end(), file.begin(), file.end());
    EXPECT_EQ(end, dir.Path().end()) << file;
    EXPECT_NE(file.string().find("yukiyama"), std::string::npos) << file;
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

}  // namespace
}  // namespace yuki
