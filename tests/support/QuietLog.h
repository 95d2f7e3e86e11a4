#pragma once

#include "engine/core/Log.h"

namespace yuki::test {

// While it lives the log starts empty and keeps its lines to itself (a test reads them from
// Log::Lines()), so that a test of faults the game logs on purpose does not fill the run's output.
class QuietLog {
  public:
    QuietLog() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~QuietLog() { Log::SetEcho(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace yuki::test
