#include "engine/font/LineBreak.h"

#include <algorithm>

namespace yuki {
namespace {

// Widths are sums of whole pixels; the tolerance only absorbs float noise.
constexpr float kFitTolerance = 0.01f;

constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー‐–—―…‥〜～"
    U"）］｝〕〉》」』】〙〗〟’”｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｯｬｭｮｰ｡｣､･"
    U")]},.!?:;%";
constexpr std::u32string_view kNoLineEnd = U"（［｛〔〈《「『【〘〖〝‘“｟«([{｢";

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsFullWidthAlnum(char32_t c) {
    return InRange(c, U'０', U'９') || InRange(c, U'Ａ', U'Ｚ') || InRange(c, U'ａ', U'ｚ');
}

}  // namespace

bool LineBreak::IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

bool LineBreak::IsWide(char32_t c) {
    if (IsFullWidthAlnum(c)) return false;   // numbers like １０００ read as one word
    return InRange(c, 0x1100, 0x11FF)        // Hangul Jamo
           || InRange(c, 0x2460, 0x27BF)     // enclosed numbers, boxes, shapes, symbols, dingbats
           || InRange(c, 0x2E80, 0x9FFF)     // CJK punctuation, kana, kanji
           || InRange(c, 0xAC00, 0xD7AF)     // Hangul
           || InRange(c, 0xF900, 0xFAFF)     // compatibility kanji
           || InRange(c, 0xFE30, 0xFE4F)     // compatibility forms
           || InRange(c, 0xFF00, 0xFFEF)     // full- and half-width forms
           || InRange(c, 0x1F300, 0x1FAFF)   // pictographs
           || InRange(c, 0x20000, 0x3FFFF);  // rare kanji
}

bool LineBreak::CanStartLine(char32_t c) { return kNoLineStart.find(c) == std::u32string_view::npos; }

bool LineBreak::CanEndLine(char32_t c) { return kNoLineEnd.find(c) == std::u32string_view::npos; }

bool LineBreak::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || !CanStartLine(after) || !CanEndLine(before)) return false;
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

namespace {

bool BetweenPhrases(std::span<const BreakMark> marks, int i) {
    return marks.empty() || marks[static_cast<std::size_t>(i)] != BreakMark::Inside;
}

// A last line this short reads as a stray: "う。" alone under a full line.
constexpr int kShortLastLine = 2;

}  // namespace

int LineBreak::lastBreak(std::u32string_view text, std::span<const BreakMark> marks, int begin, int upTo,
                         bool phrasesOnly) {
    int insidePhrase = -1;
    for (int i = upTo; i > begin; --i) {
        if (!CanBreakBetween(text[i - 1], text[i])) continue;
        if (BetweenPhrases(marks, i)) return i;
        if (insidePhrase < 0) insidePhrase = i;
    }
    return phrasesOnly ? -1 : insidePhrase;
}

std::vector<TextLine> LineBreak::Wrap(std::u32string_view text, std::span<const float> advances,
                                      float maxWidth, std::span<const BreakMark> marks) {
    std::vector<TextLine> lines;
    int n = static_cast<int>(std::min(text.size(), advances.size()));
    if (n == 0) return lines;
    if (marks.size() < static_cast<std::size_t>(n) + 1) marks = {};
    std::vector<float> prefix(n + 1, 0.0f);
    for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + (text[i] == U'\n' ? 0.0f : advances[i]);
    auto widthOf = [&](int begin, int end) {
        while (end > begin && (IsSpace(text[end - 1]) || text[end - 1] == U'\n')) --end;
        return prefix[end] - prefix[begin];
    };
    auto shown = [&](const TextLine& line) {
        int count = 0;
        for (int i = line.begin; i < line.end; ++i) count += !IsSpace(text[i]) && text[i] != U'\n';
        return count;
    };
    // A paragraph's last line of one or two characters takes the previous line's last phrase, when
    // the two then fit and the previous line keeps more than the stray had.
    auto mendLastLine = [&](std::size_t paragraphStart) {
        if (lines.size() < paragraphStart + 2) return;
        TextLine& previous = lines[lines.size() - 2];
        TextLine& last = lines.back();
        if (shown(last) == 0 || shown(last) > kShortLastLine) return;
        int brk = lastBreak(text, marks, previous.begin, last.begin - 1, true);
        if (brk < 0 || widthOf(brk, last.end) > maxWidth + kFitTolerance) return;
        TextLine shorter{previous.begin, brk, widthOf(previous.begin, brk)};
        if (shown(shorter) <= kShortLastLine) return;
        previous = shorter;
        last = {brk, last.end, widthOf(brk, last.end)};
    };
    int begin = 0;
    std::size_t paragraphStart = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] == U'\n') {
            lines.push_back({begin, i, widthOf(begin, i)});
            mendLastLine(paragraphStart);
            begin = i + 1;
            paragraphStart = lines.size();
            continue;
        }
        if (IsSpace(text[i])) continue;
        while (i > begin && prefix[i + 1] - prefix[begin] > maxWidth + kFitTolerance) {
            int brk = lastBreak(text, marks, begin, i, false);
            if (brk < 0) brk = i;
            lines.push_back({begin, brk, widthOf(begin, brk)});
            begin = brk;
        }
    }
    lines.push_back({begin, n, widthOf(begin, n)});
    mendLastLine(paragraphStart);
    return lines;
}

}  // namespace yuki
