#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/font/PhraseTable.h"

namespace yuki {

// One line of wrapped text: code points [begin, end) of the whole string, and its
// width without trailing spaces (those hang past the edge and are not drawn).
struct TextLine {
    int begin = 0, end = 0;
    float width = 0;
    constexpr bool operator==(const TextLine&) const = default;
};

// Japanese-aware line breaking. A break may fall between two characters when either
// is CJK (kana, kanji, full-width punctuation, symbols), or after a space; runs of
// Latin letters and digits stay together. Kinsoku: no line starts with closing
// brackets, 。、！？ー or small kana, and none ends with an opening bracket.
class LineBreak {
  public:
    static bool IsSpace(char32_t c);
    static bool IsWide(char32_t c);
    static bool CanStartLine(char32_t c);
    static bool CanEndLine(char32_t c);
    static bool CanBreakBetween(char32_t before, char32_t after);

    // Splits at '\n' and, when a line would grow wider than `maxWidth`, at the last
    // allowed break before the overflow; a run with no allowed break is cut where it
    // overflows. `advances` holds one width per code point. An empty text has no lines.
    // With `marks` (one per position, see PhraseTable::Marks) a line breaks between two
    // phrases wherever one of those fits, and inside a phrase only when none does; and a
    // paragraph does not end on a line of one or two characters when its previous line
    // can give up its last phrase to it.
    static std::vector<TextLine> Wrap(std::u32string_view text, std::span<const float> advances,
                                      float maxWidth, std::span<const BreakMark> marks = {});

  private:
    static int lastBreak(std::u32string_view text, std::span<const BreakMark> marks, int begin, int upTo,
                         bool phrasesOnly);
};

}  // namespace yuki
