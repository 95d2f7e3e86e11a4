#include "tools/phrasebreak/Phrases.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <stdexcept>
#include <string_view>

namespace yuki::phrasebreak {
namespace {

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }
bool IsKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々';
}
// What may trail a phrase without being read as part of its words: punctuation and closing brackets.
bool IsTrailing(char32_t c) {
    return std::u32string_view(U"、。，．！？…‥」』）］】〉》”’!?,.").find(c) != std::u32string_view::npos;
}
bool IsClosingBracket(char32_t c) {
    return std::u32string_view(U"」』）］】〉》”’").find(c) != std::u32string_view::npos;
}

// Particles that end a phrase: what follows them starts a phrase of its own (要請を|するなら,
// 焚き火から|たいまつを).
constexpr std::u32string_view kClosingParticles = U"をがはもへやのとでかねよぞ";
constexpr std::u32string_view kClosingSuffixes[] = {U"から", U"まで", U"より", U"など",
                                                    U"ほど", U"しか", U"だけ"};
// How a verb ends (落とす, 外した, 延びよう, 落ちてしまったようだ): only a verb joins a verb's stem, so an
// adjective before a noun (深い|吹きだまりなら) stays apart.
constexpr std::u32string_view kVerbEndings = U"うくぐすつぬぶむるただてで";
// The last kana of a verb's stem that another verb follows (生き, 踏み, 払い, 落ち, 登り, 延ばせ).
constexpr std::u32string_view kStemEndings = U"きぎしじちひびみりいえけげせべめれ";

std::u32string ToUtf32(const std::string& s) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    std::u32string out;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        out += static_cast<char32_t>(text.char32At(i));
    return out;
}

// Whether `next` only carries `previous` on, so a reader takes the two in one look.
bool Clings(const std::u32string& previous, const std::u32string& next) {
    if (previous.empty() || next.empty() || previous.size() + next.size() > kMaxJoined) return false;
    char32_t last = previous.back();
    if (previous.size() == 1 && IsKanji(last)) return IsKanji(next.front()) || IsHiragana(next.front());
    // Kanji alone before more kanji: one compound word cut by the dictionary (一酸化|炭素, 救助|要請).
    bool allKanji = true;
    for (char32_t c : previous) allKanji = allKanji && IsKanji(c);
    if (allKanji && IsKanji(next.front())) return true;
    std::size_t letters = next.size();
    while (letters > 0 && IsTrailing(next[letters - 1])) --letters;
    bool kanaOnly = letters > 0;
    for (std::size_t i = 0; i < letters; ++i) kanaOnly = kanaOnly && IsHiragana(next[i]);
    if (kanaOnly) {
        if (IsClosingBracket(last)) return true;
        if (IsKanji(last) || IsKatakana(last)) return true;
        for (std::u32string_view suffix : kClosingSuffixes)
            if (std::u32string_view(previous).ends_with(suffix)) return false;
        return IsHiragana(last) && kClosingParticles.find(last) == std::u32string_view::npos;
    }
    bool stem = previous.size() >= 2 && IsKanji(previous[previous.size() - 2]) &&
                kStemEndings.find(last) != std::u32string_view::npos;
    bool verb = next.size() >= 2 && IsKanji(next.front()) && IsHiragana(next[1]) && letters >= 2 &&
                kVerbEndings.find(next[letters - 1]) != std::u32string_view::npos;
    return stem && verb;
}

}  // namespace

std::vector<std::string> JoinClinging(const std::vector<std::string>& phrases) {
    // Again until nothing joins: 落ち|着|こう joins 着こう first, and only then is 着こう a verb after 落ち.
    std::vector<std::string> in = phrases, out;
    for (;;) {
        out.clear();
        std::u32string previous;
        for (const std::string& phrase : in) {
            std::u32string next = ToUtf32(phrase);
            if (!out.empty() && Clings(previous, next)) {
                out.back() += phrase;
                previous += next;
            } else {
                out.push_back(phrase);
                previous = std::move(next);
            }
        }
        if (out.size() == in.size()) return out;
        in = std::move(out);
    }
}

PhraseSplitter::PhraseSplitter() {
    UErrorCode status = U_ZERO_ERROR;
    _iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    if (U_FAILURE(status) || !_iterator)
        throw std::runtime_error(std::string("ICU has no Japanese phrase line breaker: ") +
                                 u_errorName(status));
}

PhraseSplitter::~PhraseSplitter() = default;

std::vector<std::string> PhraseSplitter::Split(std::string_view paragraph) {
    return JoinClinging(SplitRaw(paragraph));
}

std::vector<std::string> PhraseSplitter::SplitRaw(std::string_view paragraph) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(paragraph.data(), static_cast<int32_t>(paragraph.size())));
    _iterator->setText(text);
    std::vector<std::string> phrases;
    int32_t from = _iterator->first();
    for (int32_t to = _iterator->next(); to != icu::BreakIterator::DONE; to = _iterator->next()) {
        std::string phrase;
        text.tempSubStringBetween(from, to).toUTF8String(phrase);
        phrases.push_back(std::move(phrase));
        from = to;
    }
    return phrases;
}

std::string TableLine(std::string_view origin, const std::vector<std::string>& phrases) {
    std::string line(origin);
    for (const std::string& phrase : phrases) line += "\t" + phrase;
    return line;
}

}  // namespace yuki::phrasebreak
