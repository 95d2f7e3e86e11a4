/*
 * Holds the in-memory and the SQLite store to the same behaviour by running each test on both. The
 * fixture builds the store for the current kind, and tests that care about lasting data go on
 * through Reopened, which makes the SQLite store read its file afresh. Loaded values are compared
 * with SameValue, which is stricter than the variant's own equality. Log lines pile up across
 * tests, so they are counted as a difference from a number taken just before.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/engine/save/TempDir.h"

namespace yuki {
namespace {

using Limits = std::numeric_limits<std::int32_t>;
using FloatLimits = std::numeric_limits<float>;

// Floats compare by their bits, so -0 and NaN payloads count.
bool SameValue(const SaveValue& a, const SaveValue& b) {
    // A different index means a different type. The check also protects the std::get below, which
    // throws when the variant holds another alternative.
    if (a.index() != b.index()) return false;
    // Plain equality would call 0.0f and -0.0f the same and a NaN different from itself.
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

struct Case {
    std::string key;
    SaveValue value;
};

std::vector<Case> RoundTripCases() {
    // True at 0, 3, 6 and so on up to 45, which is 16 of 48. A period of three does not line up
    // with bytes, so shifted or swapped flags would show.
    BoolList flags48;
    for (int i = 0; i < 48; ++i) flags48.push_back(i % 3 == 0);
    // Each entry has its own key, which doubles as the failure message. The string with a nul
    // needs its explicit length of 3, or it would end after the "a". A list holding one empty list
    // stands beside the empty list, as the two must not be confused.
    return {
        {"int zero", std::int32_t{0}},
        {"int negative", std::int32_t{-7}},
        {"int min", Limits::min()},
        {"int max", Limits::max()},
        {"float zero", 0.0f},
        {"float negative zero", -0.0f},
        {"float tenth", 0.1f},
        {"float forty", 40.0f},
        {"float smallest normal", FloatLimits::min()},
        {"float smallest subnormal", FloatLimits::denorm_min()},
        {"float max", FloatLimits::max()},
        {"float lowest", FloatLimits::lowest()},
        {"float infinity", FloatLimits::infinity()},
        {"float minus infinity", -FloatLimits::infinity()},
        {"float nan with payload", std::bit_cast<float>(0x7fc12345u)},
        {"float negative nan", std::bit_cast<float>(0xffc00001u)},
        {"bool true", true},
        {"bool false", false},
        {"string empty", std::string()},
        {"string japanese", std::string("雪山で遭難した。懐中電灯を探そう")},
        {"string symbols", std::string("● ★ ■ ♯ ♮ ♭ ♪ ♫ ♬ − 😀")},
        {"string escapes", std::string("quote\" backslash\\ newline\n tab\t")},
        {"string with nul", std::string("a\0b", 3)},
        {"int list empty", IntList{}},
        {"int list", IntList{3, -1, Limits::min(), Limits::max(), 49}},
        {"bool list empty", BoolList{}},
        {"bool list 48", flags48},
        {"string list empty", StringList{}},
        {"string list", StringList{"", "懐中電灯", "NONE"}},
        {"int list list empty", IntListList{}},
        {"int list list of empty", IntListList{{}}},
        {"int list list", IntListList{{1, 2, 3}, {}, {-4}}},
        {"string list list empty", StringListList{}},
        {"string list list", StringListList{{"S", "■"}, {}, {"G", "", "♪"}}},
        {"int pair list empty", IntPairList{}},
        {"int pair list", IntPairList{{0, 0}, {-1, 7}, {Limits::max(), Limits::min()}}},
        {"int array empty", IntArray{}},
        {"int array", IntArray{{3, 1, 4, 1, 5}}},
        {"鍵", std::string("日本語のキー")},
    };
}

enum class Kind { Memory, Sqlite };

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// output.
void PrintTo(Kind kind, std::ostream* out) { *out << (kind == Kind::Memory ? "Memory" : "Sqlite"); }

class EveryStore : public ::testing::TestWithParam<Kind> {
  protected:
    // GoogleTest makes a new fixture object for each test, so each starts with its own folder and
    // an empty store.
    void SetUp() override { store = _Make(); }

    // The SQLite store is closed and opened again, so what it answers comes from the file.
    SaveStore& Reopened() {
        if (GetParam() == Kind::Sqlite) {
            // The old store must be closed before the new one opens. Assigning straight away would
            // build the second while the first still held the file. References to the old store
            // are invalid from here on.
            store.reset();
            store = _Make();
        }
        // The memory store is handed back as it is, since its contents live nowhere else.
        return *store;
    }

    // Declared before the store, so it is destroyed after it: the database is closed while its
    // folder object still exists.
    TempDir dir;
    std::unique_ptr<SaveStore> store;

  private:
    std::unique_ptr<SaveStore> _Make() {
        if (GetParam() == Kind::Memory) return std::make_unique<MemorySaveStore>();
        return std::make_unique<SqliteSaveStore>(dir.File("save.db"));
    }
};

TEST_P(EveryStore, EveryValueLoadsBackExactlyWithItsType) {
    auto cases = RoundTripCases();
    // Everything is saved before anything is loaded, so a key that overwrote another would be
    // noticed.
    for (const auto& c : cases) ASSERT_TRUE(store->Save(c.key, c.value)) << c.key;
    SaveStore& again = Reopened();
    for (const auto& c : cases) {
        auto loaded = again.Load(c.key);
        ASSERT_TRUE(loaded.has_value()) << c.key;
        EXPECT_TRUE(SameValue(*loaded, c.value)) << c.key;
    }
}

TEST_P(EveryStore, SavingAgainReplacesValueAndType) {
    ASSERT_TRUE(store->Save("k", IntList{1, 2}));
    // The second save has another type on purpose: if just the value were replaced, the string
    // would be stored under the old list type.
    ASSERT_TRUE(store->Save("k", std::string("now a string")));
    auto loaded = Reopened().Load("k");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(SameValue(*loaded, std::string("now a string")));
}

// Turns a typed result into the common variant, so that the loads fit one signature. A missing
// value stays missing and does not become a default one.
template <class T>
std::optional<SaveValue> Wrapped(std::optional<T> value) {
    if (!value) return std::nullopt;
    return SaveValue(std::move(*value));
}

using TypedLoad = std::function<std::optional<SaveValue>(const SaveStore&, std::string_view)>;

// One typed load per SaveType, in SaveType order.
std::vector<TypedLoad> TypedLoads() {
    return {
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadInt(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadFloat(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadBool(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadString(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadIntList(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadBoolList(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadStringList(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadIntListList(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadStringListList(k)); },
        [](const SaveStore& s, std::string_view k) { return Wrapped(s.LoadIntPairList(k)); },
        [](const SaveStore& s, std::string_view k) -> std::optional<SaveValue> {
            // The elements go into an IntArray first, so that the variant holds that alternative
            // and not a plain int list, which SameValue would reject.
            auto v = s.LoadIntArray(k);
            if (!v) return std::nullopt;
            return SaveValue(IntArray{std::move(*v)});
        },
    };
}

// One sample per SaveType, in SaveType order; the lists are empty where that makes types easiest to confuse.
std::vector<SaveValue> OneOfEachType() {
    // An empty int list and an empty bool list look alike once their type is lost, as do 1, 1.0
    // and "1" to a lenient reader.
    return {std::int32_t{1},  1.0f,          true,         std::string("1"),
            IntList{},        BoolList{},    StringList{}, IntListList{},
            StringListList{}, IntPairList{}, IntArray{{1}}};
}

TEST_P(EveryStore, TypedLoadOfAnotherTypeIsMissingWithOneLogLine) {
    auto samples = OneOfEachType();
    auto loads = TypedLoads();
    // A type added without a sample or a load fails here, before the loops could leave it out.
    ASSERT_EQ(samples.size(), kSaveTypeCount);
    ASSERT_EQ(loads.size(), kSaveTypeCount);
    for (std::size_t saved = 0; saved < samples.size(); ++saved) {
        // The loops compare positions, so sample number n must really be of type number n.
        ASSERT_EQ(static_cast<std::size_t>(TypeOf(samples[saved])), saved);
        ASSERT_TRUE(store->Save("k", samples[saved]));
        // Eleven types give 121 loads: the 11 that match return the value silently, and the other
        // 110 return nothing and log one line each.
        for (std::size_t asked = 0; asked < loads.size(); ++asked) {
            std::size_t linesBefore = Log::Lines().size();
            auto loaded = loads[asked](*store, "k");
            std::size_t newLines = Log::Lines().size() - linesBefore;
            if (asked == saved) {
                ASSERT_TRUE(loaded.has_value()) << saved;
                EXPECT_TRUE(SameValue(*loaded, samples[saved])) << saved;
                EXPECT_EQ(newLines, 0u) << saved;
            } else {
                EXPECT_FALSE(loaded.has_value()) << "saved " << saved << " asked " << asked;
                EXPECT_EQ(newLines, 1u) << "saved " << saved << " asked " << asked;
            }
        }
    }
}

TEST_P(EveryStore, MissingKeyReadsMissingWithoutLogLine) {
    std::size_t linesBefore = Log::Lines().size();
    // A key that was never saved is an ordinary case, unlike one of the wrong type, so it leaves
    // no log line.
    EXPECT_FALSE(store->HasKey("nothing"));
    EXPECT_FALSE(store->Load("nothing").has_value());
    EXPECT_FALSE(store->LoadBoolList("nothing").has_value());
    EXPECT_EQ(Log::Lines().size(), linesBefore);
}

TEST_P(EveryStore, KeysKeepFirstSaveOrderThroughResavesAndDeletes) {
    for (const char* key : {"SceneState", "OwnedItems", "CurrentTime"})
        ASSERT_TRUE(store->Save(key, std::int32_t{1}));
    // Saving an existing key again keeps its place, even with a new type: OwnedItems stays second.
    ASSERT_TRUE(store->Save("OwnedItems", IntList{49}));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"SceneState", "OwnedItems", "CurrentTime"}));

    store->Delete("OwnedItems");
    // Deleting an unknown key must do nothing to the others.
    store->Delete("never saved");
    EXPECT_FALSE(store->HasKey("OwnedItems"));
    EXPECT_TRUE(store->HasKey("SceneState"));
    // After a delete the key counts as new, so OwnedItems now goes behind CurrentTime.
    ASSERT_TRUE(store->Save("OwnedItems", IntList{}));

    SaveStore& again = Reopened();
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"SceneState", "CurrentTime", "OwnedItems"}));
    EXPECT_TRUE(again.HasKey("OwnedItems"));
    EXPECT_TRUE(again.LoadIntList("OwnedItems").has_value());
}

TEST_P(EveryStore, DeletedKeyIsGoneAfterReopen) {
    ASSERT_TRUE(store->Save("a", true));
    // Saved as false, so that presence cannot be mistaken for the value itself.
    ASSERT_TRUE(store->Save("b", false));
    store->Delete("a");
    SaveStore& again = Reopened();
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_FALSE(again.Load("a").has_value());
    EXPECT_EQ(again.Keys(), std::vector<std::string>{"b"});
}

TEST_P(EveryStore, StringThatIsNotUtf8IsRefusedAndOldValueKept) {
    ASSERT_TRUE(store->Save("name", std::string("old")));
    std::size_t linesBefore = Log::Lines().size();
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
    EXPECT_FALSE(store->Save("name", std::string("bad \xff\xfe")));
    // 0xc3 opens a two-byte character whose second byte is absent. One bad element refuses the
    // whole list, including the good one before it.
    EXPECT_FALSE(store->Save("list", StringList{"fine", "\xc3"}));
    // One line for each refused save.
    EXPECT_EQ(Log::Lines().size(), linesBefore + 2);
    SaveStore& again = Reopened();
    EXPECT_EQ(again.LoadString("name"), std::optional<std::string>("old"));
    EXPECT_FALSE(again.HasKey("list"));
}

// Each test runs twice, with the kind at the end of its name, as in
// Stores/EveryStore.DeletedKeyIsGoneAfterReopen/Sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, EveryStore, ::testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const auto& info) { return info.param == Kind::Memory ? "Memory" : "Sqlite"; });

}  // namespace
}  // namespace yuki
