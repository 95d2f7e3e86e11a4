/*
 * Points XDG_DATA_HOME at a temporary directory and checks that the save path lies beneath it, in
 * a folder that exists.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "engine/platform/sdl/SdlFolders.h"
#include "engine/save/SavePath.h"
#include "tests/engine/save/TempDir.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

TEST(UserDataFolder, TheSaveLivesInTheGamesFolderOfTheUserData) {
    TempDir dir;
    ASSERT_EQ(setenv("XDG_DATA_HOME", dir.path().c_str(), 1), 0);
    fs::path file = SaveFilePath(UserDataFolder());
    unsetenv("XDG_DATA_HOME");
    // Compares the paths part by part; using up the directory's parts means the file's path begins
    // with them.
    auto [end, _] = std::mismatch(dir.path().begin(), dir.path().end(), file.begin(), file.end());
    EXPECT_EQ(end, dir.path().end()) << file;
    EXPECT_NE(file.string().find("yukiyama"), std::string::npos) << file;
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

}  // namespace
}  // namespace yuki
