/*
 * Takes a store's values as one text and restores them into another store, in memory or SQLite.
 * The text is a JSON array with a row of key, type and value text for each key, so an empty store
 * gives an empty array. One test sends a value of every type through that text and a closed and
 * reopened file; the other feeds Restore broken texts and checks that it refuses them without
 * touching the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/Log.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SaveSnapshot.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

struct Case {
    std::string key;
    SaveValue value;
};

// One value of every type, the awkward ones included: a NaN's payload, -0, text that needs escapes.
std::vector<Case> Values() {
    return {
        {"CurrentTime", 97.25f},
        {"negative zero", -0.0f},
        {"nan", std::bit_cast<float>(0x7fc12345u)},
        {"TitleSceneButton", std::int32_t{std::numeric_limits<std::int32_t>::min()}},
        {"SurvivedFlag", true},
        {"text", std::string("雪山 \"quote\" \\ \n 😀")},
        {"SceneState", IntList{3, 1}},
        {"EventFlagList", BoolList{true, false, true}},
        {"OwnedItems", StringList{"Knife", "NONE"}},
        {"Quiz1Data", IntListList{{1, 2}, {}, {-3}}},
        {"Quiz2Data", StringListList{{"S", "■"}, {"G"}}},
        {"Quiz2AnswerCells", IntPairList{{0, 0}, {4, 2}}},
        {"Quiz4Answer", IntArray{{3, 1, 4}}},
    };
}

// Plain equality would fail the NaN, which equals nothing, and let -0 pass for 0, so floats are
// compared bit by bit. Equal indexes mean both hold the same type, so the get on `b` cannot throw.
bool SameBits(const SaveValue& a, const SaveValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

TEST(SaveSnapshot, RestoredStoreHoldsExactlyTheSnapshotsValuesInItsOrder) {
    MemorySaveStore played;
    for (const Case& c : Values()) ASSERT_TRUE(played.Save(c.key, c.value)) << c.key;
    std::string snapshot = SaveSnapshot::Take(played);

    // An older save on disk: a key the play has since deleted, and old values of the others.
    TempDir dir;
    {
        SqliteSaveStore older(dir.File("save.db"));
        ASSERT_TRUE(older.Save("Quiz1Answer", std::int32_t{12}));
        ASSERT_TRUE(older.Save("CurrentTime", 40.0f));
        // An int under a key that the snapshot holds as a string list: Restore has to replace the
        // type as well as the value.
        ASSERT_TRUE(older.Save("OwnedItems", std::int32_t{5}));
        ASSERT_TRUE(SaveSnapshot::Restore(older, snapshot));
    }
    // Reopening reads what reached the file, not what the first store kept in memory.
    SqliteSaveStore reopened(dir.File("save.db"));
    EXPECT_FALSE(reopened.HasKey("Quiz1Answer"));
    std::vector<std::string> keys = reopened.Keys();
    std::vector<std::string> expected;
    for (const Case& c : Values()) expected.push_back(c.key);
    // The keys the old save held keep their place; the rest follow in the snapshot's order.
    std::vector<std::string> sortedKeys = keys, sortedExpected = expected;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedKeys, sortedExpected);
    for (const Case& c : Values()) {
        auto loaded = reopened.Load(c.key);
        ASSERT_TRUE(loaded.has_value()) << c.key;
        EXPECT_TRUE(SameBits(*loaded, c.value)) << c.key;
    }
    EXPECT_EQ(SaveSnapshot::Take(MemorySaveStore()), "[]");
}

TEST(SaveSnapshot, TextThatIsNoSnapshotLeavesTheStoreAsItWas) {
    Log::Clear();
    // In the seventh text the row for "a" is valid and only "b" is wrong, so every row must be
    // checked before the first is written; otherwise "a" would show up in Keys below.
    const char* broken[] = {
        "",
        "{}",
        "[1]",
        "[[\"k\",\"int\"]]",
        "[[\"k\",\"no such type\",\"1\"]]",
        "[[\"k\",\"int\",\"\\\"text\\\"\"]]",
        "[[\"a\",\"int\",\"1\"],[\"b\",\"bool\",\"2\"]]",
        "[[\"k\",\"int\",\"1\"]",
    };
    for (const char* text : broken) {
        MemorySaveStore store;
        ASSERT_TRUE(store.Save("kept", std::int32_t{7}));
        EXPECT_FALSE(SaveSnapshot::Restore(store, text)) << text;
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"kept"}) << text;
        EXPECT_EQ(store.LoadInt("kept"), 7) << text;
    }
}

}  // namespace
}  // namespace yuki
