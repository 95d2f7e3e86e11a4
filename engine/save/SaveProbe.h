#pragma once

#include <cstddef>
#include <string_view>

namespace yuki {

// What the tests that kill the game between two saves of one action need, and nothing unless asked for
// through the environment:
//   YUKI_SAVE_TRACE=FILE  appends a line for each save or delete ("save 12 340 OwnedItems": the
//                         process's 12th change, made in frame 340) and each commit ("commit 340 3")
//   YUKI_SAVE_KILL_AT=N   ends the process with SIGKILL when its Nth change is asked for, before
//                         anything of it is kept
class SaveProbe {
  public:
    static void Changing(std::string_view what, std::string_view key);
    static void Committed(std::size_t changes);
};

}  // namespace yuki
