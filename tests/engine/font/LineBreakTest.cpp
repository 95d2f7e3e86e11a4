/*
 * Exercises line breaking with made-up advances instead of a font, so that widths can be counted
 * by eye. Two helpers call LineBreak::Wrap: one passes only text and advances, the other also
 * passes break marks read from an inline notation. Both turn the returned ranges back into strings
 * for the tables to compare. The tables cover the character rules first, then phrase breaks on top
 * of them, then the rule that lengthens a very short last line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font/LineBreak.h"

namespace yuki {
namespace {

// Wraps with full-width characters 2 units wide and everything else 1, and
// answers the lines as strings so the table reads like the text.
std::vector<std::u32string> WrapLines(std::u32string_view text, float maxWidth) {
    // Wrap reads one advance per code point, so a newline needs an entry too; its zero keeps the
    // indices aligned without adding width.
    std::vector<float> advances;
    for (char32_t c : text) advances.push_back(c == U'\n' ? 0.0f : (LineBreak::IsWide(c) ? 2.0f : 1.0f));
    std::vector<std::u32string> out;
    // Ranges are half-open and leave out the newline that ended the line, while trailing spaces
    // stay inside.
    for (const auto& line : LineBreak::Wrap(text, advances, maxWidth))
        out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

struct WrapCase {
    const char* name;
    std::u32string text;
    float maxWidth;
    std::vector<std::u32string> lines;
};

TEST(LineBreak, WrapsJapaneseAndLatinWithKinsoku) {
    // A width of 6 holds three kana. In "あいう。" those fill the line, but 。 may not start the next
    // one, so う goes down with it and gives "あい" and "う。". Spaces at the end may run past the
    // width, which is why "ab" with four spaces stays whole at width 2.
    const WrapCase cases[] = {
        {"fits on one line", U"あいう", 6, {U"あいう"}},
        {"breaks between any kana", U"あいうえお", 6, {U"あいう", U"えお"}},
        {"breaks between kanji", U"漢字漢字", 4, {U"漢字", U"漢字"}},
        {"latin word kept whole", U"ab cdef", 5, {U"ab ", U"cdef"}},
        {"latin word moves after kana", U"ああabc", 6, {U"ああ", U"abc"}},
        {"too long word is cut", U"abcdefgh", 3, {U"abc", U"def", U"gh"}},
        {"full-width digits stay together", U"あ１２３", 4, {U"あ", U"１２３"}},
        {"no line starts with 。", U"あいう。", 6, {U"あい", U"う。"}},
        {"no line starts with 、", U"あいう、え", 6, {U"あい", U"う、え"}},
        {"no line starts with ー", U"あいカー", 6, {U"あい", U"カー"}},
        {"no line starts with 」", U"「あい」", 6, {U"「あ", U"い」"}},
        {"no line starts with ！ or ？", U"あいう！？", 6, {U"あい", U"う！？"}},
        {"no line starts with small kana", U"あいきゃ", 6, {U"あい", U"きゃ"}},
        {"no line ends with 「", U"あい「う」", 6, {U"あい", U"「う」"}},
        {"no line ends with （", U"あい（う）", 6, {U"あい", U"（う）"}},
        {"explicit newline", U"あ\nい", 10, {U"あ", U"い"}},
        {"blank line kept", U"あ\n\nい", 10, {U"あ", U"", U"い"}},
        {"trailing newline opens a line", U"あ\n", 10, {U"あ", U""}},
        {"newline and wrapping together", U"あいう\nえおかき", 6, {U"あいう", U"えおか", U"き"}},
        {"empty text has no lines", U"", 10, {}},
        {"trailing spaces do not wrap", U"ab    ", 2, {U"ab    "}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapLines(c.text, c.maxWidth), c.lines) << c.name;
}

TEST(LineBreak, LineWidthLeavesOutTrailingSpaces) {
    std::u32string text = U"ab  cd";
    std::vector<float> advances(text.size(), 1.0f);
    auto lines = LineBreak::Wrap(text, advances, 3);
    ASSERT_EQ(lines.size(), 2u);
    // The range runs to 4 to take in both spaces, yet the width is 2. The second space already
    // lies beyond the limit of 3 and still forces no break.
    EXPECT_EQ(lines[0], (TextLine{0, 4, 2.0f}));
    EXPECT_EQ(lines[1], (TextLine{4, 6, 2.0f}));
}

// Text written with '|' between phrases (and '?' marking a position the table does not know),
// wrapped with those marks; full-width characters 2 units wide as above.
std::vector<std::u32string> WrapPhrases(std::u32string_view marked, float maxWidth) {
    std::u32string text;
    // There is one mark more than there are characters: marks[i] stands before text[i], and the
    // last stands after the text.
    std::vector<BreakMark> marks{BreakMark::Unknown};
    for (char32_t c : marked) {
        if (c == U'|' || c == U'?') {
            // A symbol overwrites the mark pushed after the previous character, which otherwise
            // stays Inside. "ab|c" ends as Unknown, Inside, Edge, Unknown.
            marks.back() = c == U'|' ? BreakMark::Edge : BreakMark::Unknown;
            continue;
        }
        text += c;
        marks.push_back(c == U'\n' ? BreakMark::Unknown : BreakMark::Inside);
    }
    marks.back() = BreakMark::Unknown;
    // The loop above only set the mark after a newline, so the one before it may still be Inside
    // or Edge. Index i + 1 is in range because of the extra mark.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == U'\n') marks[i] = marks[i + 1] = BreakMark::Unknown;
    std::vector<float> advances;
    for (char32_t c : text) advances.push_back(c == U'\n' ? 0.0f : (LineBreak::IsWide(c) ? 2.0f : 1.0f));
    std::vector<std::u32string> out;
    for (const auto& line : LineBreak::Wrap(text, advances, maxWidth, marks))
        out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

TEST(LineBreak, BreaksBetweenPhrasesWhereOneFits) {
    // At width 12 a line holds six characters, so the five of "救助要請を" stand alone; at 22 the next
    // phrase joins them for 20. A phrase wider than the line first gets a line of its own and is
    // then cut by the character rules. In "あい|う|。え" the edge before 。 is forbidden, so the break
    // falls back to the edge before う.
    const WrapCase cases[] = {
        {"the words are not cut",
         U"救助|要請を|するなら、|一度だけに|しよう。",
         12,
         {U"救助要請を", U"するなら、", U"一度だけに", U"しよう。"}},
        {"phrases share a line",
         U"救助|要請を|するなら、|一度だけに|しよう。",
         22,
         {U"救助要請をするなら、", U"一度だけにしよう。"}},
        {"a phrase wider than the line is cut",
         U"救助|要請をするなら、",
         8,
         {U"救助", U"要請をす", U"るなら、"}},
        {"kinsoku holds inside a cut phrase", U"あ|いうえお。かき", 8, {U"あ", U"いうえ", U"お。かき"}},
        {"a phrase edge kinsoku forbids is passed over", U"あい|う|。え", 6, {U"あい", U"う。え"}},
        {"unknown stretches keep the per-character rules", U"順番?を?待?つ", 6, {U"順番を", U"待つ"}},
        {"each paragraph is broken alone", U"順番|です\n救助|要請", 6, {U"順番", U"です", U"救助", U"要請"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapPhrases(c.text, c.maxWidth), c.lines) << c.name;
}

TEST(LineBreak, LastLineOfOneOrTwoCharactersTakesAPhraseFromTheLineAbove) {
    // In the first case "歩けないだろう" takes 14 of 16 units and leaves "ね。" alone, so "だろう" moves down
    // to it. With "abc" the joined last line would need 14 + 4 = 18 of 17 units, so nothing moves.
    // With "ああ" the join fits exactly, but the line above would shrink to two characters. Where
    // all positions are unknown, a single character moves.
    const WrapCase cases[] = {
        {"a stray line gets the phrase before it",
         U"雪が|深くて|歩けない|だろう|ね。",
         16,
         {U"雪が深くて", U"歩けない", U"だろうね。"}},
        {"not when the two would not fit", U"abc|いいいいいいい|うう", 17, {U"abcいいいいいいい", U"うう"}},
        {"not when the line above would turn into a stray",
         U"ああ|いいいいいい|うう",
         16,
         {U"ああいいいいいい", U"うう"}},
        {"not inside a phrase", U"あいうえおかきくけ|こ。", 18, {U"あいうえおかきくけ", U"こ。"}},
        {"per character where nothing is known",
         U"あ?い?う?え?お?か?き?く?け?こ",
         16,
         {U"あいうえおかき", U"くけこ"}},
        {"three characters are not a stray",
         U"あいうえおかきく|けこさ",
         16,
         {U"あいうえおかきく", U"けこさ"}},
        {"every paragraph's last line", U"ああああ|いい|う\nええ", 12, {U"ああああ", U"いいう", U"ええ"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapPhrases(c.text, c.maxWidth), c.lines) << c.name;
}

}  // namespace
}  // namespace yuki
