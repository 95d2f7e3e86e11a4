#pragma once

#include <filesystem>

namespace yuki {

// Keeps a second game off a save folder while one plays on it: an advisory lock (flock) on the file
// "save.lock" in the folder, held for the lock's life. The system lets go of it when the process ends,
// however it ends, so a crash cannot leave the folder locked.
class SaveFolderLock {
  public:
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // True when another process holds the folder. A folder where no lock file can be made (one only
    // to be read) counts as free: no game can write there either.
    bool heldElsewhere() const { return _heldElsewhere; }

  private:
    int _file = -1;
    bool _heldElsewhere = false;
};

}  // namespace yuki
