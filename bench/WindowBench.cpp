// The windowed run on its own, until the game's main program calls it:
//   yuki_window_bench --bench SECONDS | --screenshot FILE.png --after SECONDS
// Without arguments it opens the test scene in a window.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/window/WindowRun.h"

int main(int argc, char** argv) {
    yuki::ParseResult parsed = yuki::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), yuki::Usage());
        return 2;
    }
    yuki::WindowRun run;
    run.screenshotFile = parsed.options.screenshotFile;
    run.screenshotAfter = parsed.options.screenshotAfter;
    run.benchSeconds = parsed.options.benchSeconds;
    return yuki::RunWindowed(run);
}
