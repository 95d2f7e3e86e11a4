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
    if (IsFullWidthAlnum(c)) return false;  // numbers like １０００ read as one word
    return InRange(c, 0x1100, 0x11FF)         // Hangul Jamo
           || InRange(c, 0x2460, 0x27BF)      // enclosed numbers, boxes, shapes, symbols, dingbats
           || InRange(c, 0x2E80, 0x9FFF)      // CJK punctuation, kana, kanji
           || InRange(c, 0xAC00, 0xD7AF)      // Hangul
           || InRange(c, 0xF900, 0xFAFF)      // compatibility kanji
           || InRange(c, 0xFE30, 0xFE4F)      // compatibility forms
           || InRange(c, 0xFF00, 0xFFEF)      // full- and half-width forms
           || InRange(c, 0x1F300, 0x1FAFF)    // pictographs
           || InRange(c, 0x20000, 0x3FFFF);   // rare kanji
}

bool LineBreak::CanStartLine(char32_t c) { return kNoLineStart.find(c) == std::u32string_view::npos; }

bool LineBreak::CanEndLine(char32_t c) { return kNoLineEnd.find(c) == std::u32string_view::npos; }

bool LineBreak::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || !CanStartLine(after) || !CanEndLine(before)) return false;
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

int LineBreak::_LastBreak(std::u32string_view text, int begin, int upTo) {
    for (int i = upTo; i > begin; --i) {
        if (CanBreakBetween(text[i - 1], text[i])) return i;
    }
    return -1;
}

std::vector<TextLine> LineBreak::Wrap(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    int n = static_cast<int>(std::min(text.size(), advances.size()));
    if (n == 0) return lines;
    std::vector<float> prefix(n + 1, 0.0f);
    for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + (text[i] == U'\n' ? 0.0f : advances[i]);
    auto widthOf = [&](int begin, int end) {
        while (end > begin && (IsSpace(text[end - 1]) || text[end - 1] == U'\n')) --end;
        return prefix[end] - prefix[begin];
    };
    int begin = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] == U'\n') {
            lines.push_back({begin, i, widthOf(begin, i)});
            begin = i + 1;
            continue;
        }
        if (IsSpace(text[i])) continue;
        while (i > begin && prefix[i + 1] - prefix[begin] > maxWidth + kFitTolerance) {
            int brk = _LastBreak(text, begin, i);
            if (brk < 0) brk = i;
            lines.push_back({begin, brk, widthOf(begin, brk)});
            begin = brk;
        }
    }
    lines.push_back({begin, n, widthOf(begin, n)});
    return lines;
}

}  // namespace yuki
