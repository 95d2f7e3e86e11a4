/*
 * Checks the rendered clips as plain sample data: their names and order, their level and length,
 * how they start, stop or loop, and that rendering repeats exactly. The tests walk ClipRecipes()
 * or look a clip up with FindRecipe, and take its wave from Rendered. That function fills a cache
 * shared by the whole run, so the first test to ask for a clip pays for it and the order of tests
 * does not matter. Looping clips and one-shots are held to different rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/synth/ClipStats.h"
#include "engine/synth/Recipes.h"

namespace yuki::synth {
namespace {

// Rendering takes a moment, so every test shares one rendering of each clip.
const Wave& Rendered(const ClipRecipe& recipe) {
    // A map never moves its entries, so a reference handed out earlier stays valid while later
    // clips are added.
    static std::map<std::string, Wave> cache;
    auto it = cache.find(std::string(recipe.name));
    if (it == cache.end()) it = cache.emplace(std::string(recipe.name), recipe.render()).first;
    return it->second;
}

// RMS level over the first or the last `seconds` of the clip.
float WindowRms(const Wave& wave, bool atEnd, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    // The clip must be at least as long as the window, since this subtraction is unsigned.
    const std::size_t start = atEnd ? wave.Frames() - frames : 0;
    double sum = 0.0;
    for (std::size_t i = start; i < start + frames; ++i) {
        for (int c = 0; c < wave.Channels(); ++c) sum += wave.At(i, c) * wave.At(i, c);
    }
    return static_cast<float>(std::sqrt(sum / (frames * wave.Channels())));
}

// How sharply the clip bends at `frame`, reading it as a loop (the second difference). A cut shows as a
// bend far beyond anything its neighbours do, even where the step itself is small.
float Bend(const Wave& wave, std::size_t frame, int channel) {
    const std::size_t n = wave.Frames();
    // Adding n before taking 1 away keeps the unsigned index from wrapping at frame 0, whose
    // neighbour is then frame n - 1.
    const float before = wave.At((frame + n - 1) % n, channel);
    const float after = wave.At((frame + 1) % n, channel);
    // A straight ramp 0.1, 0.2, 0.3 gives 0.3 - 0.4 + 0.1 = 0, while a lone spike 0, 0.3, 0 gives
    // 0.6.
    return std::abs(after - 2.0f * wave.At(frame, channel) + before);
}

TEST(Recipes, NameEveryClipTheGameLoadsInItsOrder) {
    const std::vector<std::string> expected{
        "button", "call", "fired", "fish",     "fishing", "helicopter", "inspiration", "walk1", "walk2",
        "get",    "dig",  "split", "firewood", "ED",      "endsound",   "field",       "title"};
    std::vector<std::string> names;
    for (const ClipRecipe& r : ClipRecipes()) names.emplace_back(r.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(FindRecipe("ED"), &ClipRecipes()[13]);
    EXPECT_EQ(FindRecipe("nothing"), nullptr);
}

TEST(Recipes, EveryClipIsAudibleUnclippedAndOfASensibleLength) {
    for (const ClipRecipe& recipe : ClipRecipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const Wave& wave = Rendered(recipe);
        const ClipStats stats = Measure(wave);
        EXPECT_LE(stats.peak, 1.0f);
        EXPECT_GE(stats.peak, 0.25f);
        EXPECT_GT(stats.rms, 0.01f);
        if (recipe.loops) {
            EXPECT_GE(stats.seconds, 10.0);
            EXPECT_LE(stats.seconds, 40.0);
        } else {
            EXPECT_GE(stats.seconds, 0.05);
            EXPECT_LE(stats.seconds, 8.0);
        }
    }
}

TEST(Recipes, OneShotsStartAndStopWithoutAClick) {
    for (const ClipRecipe& recipe : ClipRecipes()) {
        if (recipe.loops) continue;
        SCOPED_TRACE(std::string(recipe.name));
        const Wave& wave = Rendered(recipe);
        for (int c = 0; c < wave.Channels(); ++c) {
            EXPECT_LT(std::abs(wave.At(0, c)), 0.01f);
            EXPECT_LT(std::abs(wave.At(wave.Frames() - 1, c)), 0.01f);
        }
    }
}

TEST(Recipes, LoopsJoinWithoutAStep) {
    for (const ClipRecipe& recipe : ClipRecipes()) {
        if (!recipe.loops) continue;
        SCOPED_TRACE(std::string(recipe.name));
        const Wave& wave = Rendered(recipe);
        const std::size_t n = wave.Frames();
        constexpr std::size_t around = 300;
        for (int c = 0; c < wave.Channels(); ++c) {
            // The join lies between the last frame and frame 0, so the bends at both read across
            // it.
            const float seam = std::max(Bend(wave, n - 1, c), Bend(wave, 0, c));
            float neighbours = 0.0f;
            // From 2 on, a bend reads neither frame 0 nor frame n - 1: i = 2 uses frames 1 to 3 at
            // the head and n - 4 to n - 2 at the tail.
            for (std::size_t i = 2; i < around; ++i) {
                neighbours = std::max({neighbours, Bend(wave, i, c), Bend(wave, n - 1 - i, c)});
            }
            EXPECT_LE(seam, neighbours) << "channel " << c;
        }
    }
}

// The music may open on a downbeat, but the wind must not swell or drop where it starts over.
TEST(Recipes, TheFieldWindKeepsItsLevelAcrossTheSeam) {
    const Wave& wave = Rendered(*FindRecipe("field"));
    const float tail = WindowRms(wave, true, 0.05);
    const float head = WindowRms(wave, false, 0.05);
    EXPECT_GT(head, 0.7f * tail);
    EXPECT_LT(head, 1.4f * tail);
}

TEST(Recipes, RenderTheSameEveryTime) {
    for (const char* name : {"walk1", "fired", "field"}) {
        SCOPED_TRACE(name);
        const ClipRecipe* recipe = FindRecipe(name);
        ASSERT_NE(recipe, nullptr);
        // A fresh render is set against the cached one sample for sample, so a recipe that drew on
        // the clock or on an unseeded generator would fail here.
        EXPECT_EQ(recipe->render().Samples(), Rendered(*recipe).Samples());
    }
}

TEST(Recipes, TheTwoFootstepsDiffer) {
    EXPECT_NE(Rendered(*FindRecipe("walk1")).Samples(), Rendered(*FindRecipe("walk2")).Samples());
}

}  // namespace
}  // namespace yuki::synth
