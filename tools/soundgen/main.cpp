// yuki_soundgen OUTPUT_DIR [--report] [NAME...]
// Synthesises the game's sound clips as 16-bit PCM WAV files into OUTPUT_DIR (all of them, or the named
// ones).
// --report prints each clip's duration, peak and RMS level, and for loops the step across the seam.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/synth/ClipStats.h"
#include "engine/synth/Recipes.h"
#include "engine/synth/Wav.h"

namespace {

using namespace yuki::synth;

// What the command line asked for. ParseArguments fills it, and main reads it only when parsing
// succeeded.
struct Options {
    std::filesystem::path outputDir;
    bool report = false;
    // Borrowed pointers, never freed here. A clip named twice is listed, rendered and written
    // twice.
    std::vector<const ClipRecipe*> clips;
};

// Returns false on an unknown name or a missing directory, and main then prints the usage and
// exits with 2 before touching the disk.
bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--report") {
            // Tested first, so the flag may stand anywhere, even before the directory.
            options.report = true;
        } else if (options.outputDir.empty()) {
            // The first argument that isn't the flag becomes the directory, even if it matches a
            // clip's name; later ones must be clip names.
            options.outputDir = arg;
        } else if (const ClipRecipe* recipe = FindRecipe(arg)) {
            options.clips.push_back(recipe);
        } else {
            std::fprintf(stderr, "yuki_soundgen: no clip named '%s'\n", argv[i]);
            return false;
        }
    }
    if (options.outputDir.empty()) return false;
    if (options.clips.empty()) {
        // No names given means every recipe.
        for (const ClipRecipe& recipe : ClipRecipes()) options.clips.push_back(&recipe);
    }
    return true;
}

void PrintReport(const ClipRecipe& recipe, const Wave& wave) {
    const ClipStats stats = Measure(wave);
    // "mono" is padded to the width of "stereo" to keep the columns aligned.
    std::printf("%-12s %s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS", std::string(recipe.name).c_str(),
                wave.Channels() == 2 ? "stereo" : "mono  ", stats.seconds, Dbfs(stats.peak), Dbfs(stats.rms));
    if (recipe.loops) std::printf("  seam step %.4f (largest step %.4f)", stats.seamStep, stats.largestStep);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: yuki_soundgen OUTPUT_DIR [--report] [NAME...]\n");
        return 2;
    }
    std::error_code error;
    // A directory that already exists is no error, so repeated runs can share one.
    std::filesystem::create_directories(options.outputDir, error);
    if (error) {
        std::fprintf(stderr, "yuki_soundgen: cannot create %s: %s\n", options.outputDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const ClipRecipe* recipe : options.clips) {
        const Wave wave = recipe->render();
        const auto path = options.outputDir / (std::string(recipe->name) + ".wav");
        if (!WriteWav(path, wave)) {
            std::fprintf(stderr, "yuki_soundgen: cannot write %s\n", path.c_str());
            // A failed write doesn't stop the run: the remaining clips are still tried, this one
            // is still reported, and the exit code becomes 1.
            ++failures;
        }
        if (options.report) PrintReport(*recipe, wave);
    }
    return failures == 0 ? 0 : 1;
}
