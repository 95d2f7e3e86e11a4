/*
 * Pins down the command line parser from both sides: one test gives all its options in a single
 * list and compares the parsed fields, the other runs a table of bad argument lists and compares
 * the exact error text.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace yuki {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--save-dir", "/tmp/s", "--seed", "42", "--script", "play.txt",
                               "--screenshot", "a.png", "--after", "2.5", "--bench", "10", "--window",
                               "1280x720", "--sample-adverts"});
    // Stops here on an error, since the fields below mean nothing after a failed parse.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.saveDir, "/tmp/s");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scriptFile, "play.txt");
    EXPECT_EQ(r.options.screenshotFile, "a.png");
    // Accepted because --screenshot is in the same list; alone, --after is an error, as the table
    // below expects.
    EXPECT_DOUBLE_EQ(r.options.screenshotAfter, 2.5);
    EXPECT_DOUBLE_EQ(r.options.benchSeconds, 10);
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
    EXPECT_TRUE(r.options.sampleAdverts);
    EXPECT_FALSE(ParseCommandLine({}).options.sampleAdverts) << "no adverts unless asked";
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A number must use up its whole text, so 12abc is refused, and a window needs two positive
    // sizes within a limit that 99999 exceeds.
    for (const auto& c : std::vector<Case>{
             {{"--sed", "1"}, "unknown option: --sed"},
             {{"--seed"}, "--seed needs a value"},
             {{"--seed", "-3"}, "bad value for --seed: -3"},
             {{"--seed", "12abc"}, "bad value for --seed: 12abc"},
             {{"--bench", "0"}, "bad value for --bench: 0"},
             {{"--control", "--script", "f"}, "--control and --script cannot be used together"},
             {{"--after", "3"}, "--after goes with --screenshot"},
             {{"--window", "1280"}, "bad value for --window: 1280"},
             {{"--window", "1280x"}, "bad value for --window: 1280x"},
             {{"--window", "0x720"}, "bad value for --window: 0x720"},
             {{"--window", "1280x-720"}, "bad value for --window: 1280x-720"},
             {{"--window", "99999x720"}, "bad value for --window: 99999x720"},
         }) {
        EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
    }
}

}  // namespace
}  // namespace yuki
