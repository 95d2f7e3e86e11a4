/*
 * Checks the table that knows where held Japanese paragraphs divide into phrases: how its
 * tab-separated lines are parsed, which marks it gives to text made up of held pieces, and how
 * faulty input is reported. MarksOf turns the marks into a short string, so that an expected
 * result can be read against its text. The last test goes through a real file, where a parse error
 * arrives as a ContentError with the path in front.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentNode.h"
#include "engine/content/PhraseTableFile.h"
#include "engine/font/PhraseTable.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

// The marks between the code points of `text` as a string: '|' an edge, '-' inside, '?' unknown.
std::string MarksOf(const PhraseTable& table, std::u32string_view text) {
    // There is a mark for each position including both ends, hence size + 1. The loop leaves the
    // ends out, so ten characters give a string of nine.
    std::vector<BreakMark> marks = table.Marks(text);
    EXPECT_EQ(marks.size(), text.size() + 1);
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i)
        out += marks[i] == BreakMark::Edge ? '|' : marks[i] == BreakMark::Inside ? '-' : '?';
    return out;
}

PhraseTable Parsed(std::string_view text) {
    std::string error;
    std::optional<PhraseTable> table = PhraseTable::Parse(text, error);
    EXPECT_TRUE(table) << error;
    // The failure is already recorded; the empty table only lets the caller go on without reading
    // an empty optional.
    return table ? *table : PhraseTable{};
}

TEST(PhraseTable, MarksHeldParagraphsAndLeavesOtherTextUnknown) {
    PhraseTable table = Parsed(
        "# made by the build\n"
        "\n"
        "content/events.json\t救助\t要請を\tするなら、\n"
        "game/ui/Dialogue.cpp\tを\t手に\t入れた。\n");
    ASSERT_EQ(table.entries().size(), 2u);
    EXPECT_EQ(table.entries()[0].origin, "content/events.json");
    // Edges are running totals in code points, without the paragraph's end: phrases of 2, 3 and 5
    // characters give 2 and 5, not 10.
    EXPECT_EQ(table.entries()[0].edges, (std::vector<int>{2, 5}));
    struct Case {
        const char* name;
        std::u32string text;
        std::string marks;
    };
    // In the third case the gap before を is marked inside although a held paragraph starts there,
    // so the particle stays with the name. In the fifth, は follows a punctuation mark instead, and
    // its gaps stay unknown.
    const Case cases[] = {
        {"held whole", U"救助要請をするなら、", "-|--|----"},
        {"a paragraph each side of a line feed", U"救助要請をするなら、\nを手に入れた。",
         "-|--|----??|-|---"},
        {"a name before a held ending, which keeps its particle", U"薪を手に入れた。", "-|-|---"},
        {"a generated number between held parts", U"救助要請をするなら、3を手に入れた。",
         "-|--|----?-|-|---"},
        {"a word after a mark is no particle", U"救助要請をするなら、はい", "-|--|----??"},
        {"nothing held", U"順番です", "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarksOf(table, c.text), c.marks) << c.name;
    // Asked again (the layout asks every frame), a worked-out cover answers the same.
    EXPECT_EQ(MarksOf(table, U"薪を手に入れた。"), "-|-|---");
}

TEST(PhraseTable, ShortParagraphsAreNotLookedForInsideOthers) {
    PhraseTable table = Parsed("a\t答え\nb\t順\t番\n");
    EXPECT_EQ(MarksOf(table, U"答え"), "-");
    EXPECT_EQ(MarksOf(table, U"順番"), "|");
    // Both held paragraphs occur in this text, but at two characters each they count only as a
    // whole text, so all four gaps stay unknown.
    EXPECT_EQ(MarksOf(table, U"答えの順番"), "????");
}

TEST(PhraseTable, NamesTheFaultyLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\t救助\nno phrases here\n", "line 2: expected an origin, then phrases after tabs"},
        {"\t救助\n", "line 1: expected an origin, then phrases after tabs"},
        {"# ok\na\t救助\t\t要請\n", "line 2: an empty phrase"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(PhraseTable::Parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(PhraseTable, TheBuiltFileStopsStartUpWithItsNameWhenMissingOrMalformed) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("yuki-phrases-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "phrases.txt").string();
    // The file is loaded anew at each call, so the same lambda reports on whatever the path holds
    // at that moment.
    auto message = [&] { return ContentErrorOf([&] { LoadPhraseTable(path); }); };
    EXPECT_EQ(message(), path + ": cannot be read");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Opening it again below replaces the old contents.
    std::ofstream(path) << "a\t救助\t要請\nbroken\n";
    EXPECT_EQ(message(), path + ": line 2: expected an origin, then phrases after tabs");
    std::ofstream(path) << "a\t救助\t要請\n";
    EXPECT_EQ(LoadPhraseTable(path)->entries().at(0).edges, std::vector<int>{2});
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yuki
