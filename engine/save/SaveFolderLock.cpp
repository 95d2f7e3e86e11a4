/*
 * Tries the lock once, without waiting; the open descriptor carries it until the destructor closes
 * it.
 */
#include "engine/save/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace yuki {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / "save.lock";
    _file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so an existing read-only file still serves.
    if (_file < 0) _file = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_file < 0) return;
    if (flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    // Read before close, which may overwrite errno.
    _heldElsewhere = errno == EWOULDBLOCK;
    close(_file);
    _file = -1;
}

SaveFolderLock::~SaveFolderLock() {
    if (_file >= 0) close(_file);
}

}  // namespace yuki
