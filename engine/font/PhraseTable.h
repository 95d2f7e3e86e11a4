#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace yuki {

// What a position between two code points is to the phrase rules: a place where two phrases meet, a
// place inside a phrase, or a place in text the table does not know (where only the per-character
// rules apply).
enum class BreakMark : std::uint8_t { Unknown, Edge, Inside };

// Where the shipped texts may break between phrases (救助|要請を|するなら、), worked out when the game is
// built, so that the game needs no dictionary of its own. The table's text has one line per paragraph
// (a text split at its line feeds): where it comes from, then each phrase after a tab; lines starting
// with '#' and empty lines are skipped.
class PhraseTable {
  public:
    struct Entry {
        std::string origin;
        std::u32string paragraph;
        std::vector<int> edges;  // code points before each place where two phrases meet, rising
    };

    // The table, or none with `error` naming the line and the fault.
    static std::optional<PhraseTable> Parse(std::string_view text, std::string& error);

    void Add(std::string origin, const std::vector<std::u32string>& phrases);
    const std::vector<Entry>& entries() const { return _entries; }
    const Entry* Find(std::u32string_view paragraph) const;

    // One mark per position 0..size of `text` (a break there starts a line at that code point). A
    // paragraph the table holds is marked whole; another is covered by the held paragraphs found in
    // it (a line of "X を手に入れた。" or a hint with a generated number), the rest left Unknown.
    std::vector<BreakMark> Marks(std::u32string_view text) const;

  private:
    // Looked up by view, so that a frame's lookups copy no text.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view s) const { return std::hash<std::u32string_view>{}(s); }
    };
    template <class T>
    using ByText = std::unordered_map<std::u32string, T, Hash, std::equal_to<>>;

    void markParagraph(std::u32string_view paragraph, BreakMark* marks) const;
    void markEntry(const Entry& entry, BreakMark* marks) const;

    std::vector<Entry> _entries;
    ByText<std::size_t> _byParagraph;
    // Entries long enough to be looked for inside other texts, by first code point, longest first.
    std::unordered_map<char32_t, std::vector<std::size_t>> _byFirst;
    // Covers worked out for texts the table does not hold: the layout asks every frame. One thread.
    mutable ByText<std::vector<BreakMark>> _covers;
};

// The table every text layout consults; none (the default) leaves the per-character rules alone.
void UsePhraseTable(std::shared_ptr<const PhraseTable> table);
const PhraseTable* CurrentPhraseTable();

}  // namespace yuki
