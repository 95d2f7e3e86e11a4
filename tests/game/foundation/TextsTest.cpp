/*
 * Checks how a text catalogue is read against a list of needs and how it answers afterwards. A
 * small made-up list and inline JSON go through Read, so a fault in either the content or a later
 * request surfaces as a content error whose message is compared. The needs decide what the JSON
 * must look like: a plain text, a text with named placeholders, or a list of lines. The last test
 * leaves the made-up game and runs the real needs against the shipped catalogue.
 */
#include <gtest/gtest.h>

#include "game/foundation/Texts.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

// What a made-up game asks for: a plain text, one with a placeholder, and lines.
const std::vector<TextNeed> kNeeds = {
    {"title.start"},
    {"clock.day", false, {"number"}},
    {"ending.night", true},
};

// The second argument of Parse is the name that the expected error messages begin with; no file is
// opened here.
TextCatalogue Read(const std::string& json) {
    return TextCatalogue::Read(ContentNode::Parse(json, "texts.json"), kNeeds);
}

// The placeholder stands twice in clock.day on purpose: filling only the first one would give
// "12日目 {number}".
constexpr const char* kGood = R"({"texts": {
    "title.start": {"ja": "はじめから"},
    "clock.day": {"ja": "{number}日目 {number}"},
    "ending.night": {"ja": ["寒い。", "....."]}}})";

TEST(Texts, ReadsTextsLinesAndFillsEveryPlaceholder) {
    TextCatalogue texts = Read(kGood);
    EXPECT_EQ(texts.TextOf("title.start"), "はじめから");
    EXPECT_EQ(texts.TextOf("clock.day", {{"number", "12"}}), "12日目 12");
    EXPECT_EQ(texts.LinesOf("ending.night"), (std::vector<std::string>{"寒い。", "....."}));
}

// A text and a list of lines are not converted into each other. The exact message is pinned for
// the unknown key only; for the wrong kind it is enough that an error is raised.
TEST(Texts, AskingForAnUnknownKeyOrTheWrongKindFailsLoudly) {
    TextCatalogue texts = Read(kGood);
    EXPECT_EQ(ContentErrorOf([&] { texts.TextOf("title.quit"); }),
              "texts.json: /texts: no text for \"title.quit\"");
    EXPECT_NE(ContentErrorOf([&] { texts.LinesOf("title.start"); }), "");
    EXPECT_NE(ContentErrorOf([&] { texts.TextOf("ending.night"); }), "");
}

// Each fault stops start-up with one line naming the file, the key and the language.
TEST(Texts, EachFaultNamesFileKeyAndLanguage) {
    struct Case {
        const char* name;
        std::string json;
        std::string error;
    };
    // These fragments are joined into the JSON of the cases. The start and day fragments end in a
    // comma and night does not, so night has to come last or be followed by a piece that brings
    // its own comma. A wrong order would fail as broken JSON instead of the fault under test.
    const std::string start = R"("title.start": {"ja": "はじめから"}, )";
    const std::string night = R"("ending.night": {"ja": ["寒い。"]})";
    const std::string day = R"("clock.day": {"ja": "{number}日目"}, )";
    // Each case changes one entry and keeps the others valid, so the reported path belongs to that
    // fault. For a line, the path also carries its index: the first line of ending.night is
    // /texts/ending.night/ja/0.
    const std::vector<Case> cases = {
        {"key the game asks for is missing", R"({"texts": {)" + start + night + "}}",
         "texts.json: /texts: no text for \"clock.day\" in ja"},
        {"key has no text in the language", R"({"texts": {)" + start + R"("clock.day": {}, )" + night + "}}",
         "texts.json: /texts/clock.day: no text in ja"},
        {"empty text", R"({"texts": {"title.start": {"ja": ""}, )" + day + night + "}}",
         "texts.json: /texts/title.start/ja: is empty"},
        {"placeholder missing", R"({"texts": {)" + start + R"("clock.day": {"ja": "日目"}, )" + night + "}}",
         "texts.json: /texts/clock.day/ja: has no {number}"},
        {"placeholder the game does not fill",
         R"({"texts": {)" + start + R"("clock.day": {"ja": "{number}日目{hour}"}, )" + night + "}}",
         "texts.json: /texts/clock.day/ja: names {hour}, which the game does not fill"},
        {"brace that opens no placeholder",
         R"({"texts": {)" + start + R"("clock.day": {"ja": "{number}日目{"}, )" + night + "}}",
         "texts.json: /texts/clock.day/ja: has a { that opens no {name}"},
        {"brace that closes no placeholder",
         R"({"texts": {)" + start + R"("clock.day": {"ja": "{number}日目}"}, )" + night + "}}",
         "texts.json: /texts/clock.day/ja: has a } that closes no {name}"},
        {"placeholder in a line",
         R"({"texts": {)" + start + day + R"("ending.night": {"ja": ["{number}"]}}})",
         "texts.json: /texts/ending.night/ja/0: names {number}, which the game does not fill"},
        {"one text where lines are wanted",
         R"({"texts": {)" + start + day + R"("ending.night": {"ja": "寒い。"}}})",
         "texts.json: /texts/ending.night/ja: needs a list of lines"},
        {"lines where one text is wanted",
         R"({"texts": {"title.start": {"ja": ["はじめから"]}, )" + day + night + "}}",
         "texts.json: /texts/title.start/ja: needs one text, not a list"},
        {"key the game never shows",
         R"({"texts": {)" + start + day + night + R"(, "title.gone": {"ja": "もう無い"}}})",
         "texts.json: /texts/title.gone: the game shows no such text"},
        {"language the game does not ship",
         R"({"texts": {"title.start": {"ja": "はじめから", "xx": "?"}, )" + day + night + "}}",
         "texts.json: /texts/title.start/xx: is no language the game ships"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentErrorOf([&] { Read(c.json); }), c.error);
    }
}

// The shipped catalogue answers every key the code asks for, as the code asks for it.
TEST(Texts, ShippedCatalogueHoldsEveryTextTheGameShows) {
    const TextCatalogue& texts = ShippedTexts();
    for (const TextNeed& need : TextsTheGameShows()) {
        SCOPED_TRACE(std::string(need.key));
        // The need itself says which accessor fits. Calling the other one raises an error, so this
        // loop also checks that the catalogue stores the kind the code asks for.
        if (need.lines)
            EXPECT_FALSE(texts.LinesOf(need.key).empty());
        else
            EXPECT_FALSE(texts.TextOf(need.key).empty());
    }
}

}  // namespace
}  // namespace yuki
