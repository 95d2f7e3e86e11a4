#include "engine/font/PhraseTable.h"

#include <algorithm>

#include "engine/font/Utf8.h"

namespace yuki {
namespace {

// Shorter paragraphs ("済", "答え") would turn up by chance inside unrelated texts.
constexpr std::size_t kMinCoverLength = 3;
// Texts the table does not hold are few (generated numbers, an item's name before a fixed ending); the
// cache is cleared whole if it ever grows past this, rather than growing with a long play.
constexpr std::size_t kMaxCovers = 256;

// A particle or an ending (を, は, した) never starts a phrase: it clings to the word before it, unless a
// mark or a space ends that word (、はい).
bool Clings(char32_t before, char32_t c) {
    constexpr std::u32string_view ends = U" \t、。，．！？…‥」』）］】〉》!?,.:;";
    return c >= U'ぁ' && c <= U'ゖ' && ends.find(before) == std::u32string_view::npos;
}

// A function-local static is built on first use, so the order of static initialisation does not
// matter.
std::shared_ptr<const PhraseTable>& Current() {
    static std::shared_ptr<const PhraseTable> table;
    return table;
}

}  // namespace

std::optional<PhraseTable> PhraseTable::Parse(std::string_view text, std::string& error) {
    PhraseTable table;
    int number = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        // After a last line without a newline this is one past the end, which also ends the loop.
        begin = end + 1;
        ++number;
        // Skipped lines have already been counted, so error messages give the true line number.
        if (line.empty() || line.front() == '#') continue;
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            error = "line " + std::to_string(number) + ": expected an origin, then phrases after tabs";
            return std::nullopt;
        }
        std::vector<std::u32string> phrases;
        // Each pass takes the text between one tab and the next, or the end of the line. Two tabs
        // in a row or a trailing tab give an empty phrase, which rejects the whole table.
        while (tab != std::string_view::npos) {
            std::size_t next = line.find('\t', tab + 1);
            std::string_view phrase =
                line.substr(tab + 1, next == std::string_view::npos ? next : next - tab - 1);
            if (phrase.empty()) {
                error = "line " + std::to_string(number) + ": an empty phrase";
                return std::nullopt;
            }
            phrases.push_back(DecodeUtf8(phrase));
            tab = next;
        }
        table.Add(std::string(line.substr(0, line.find('\t'))), phrases);
    }
    return table;
}

void PhraseTable::Add(std::string origin, const std::vector<std::u32string>& phrases) {
    Entry entry{std::move(origin), {}, {}};
    for (const std::u32string& phrase : phrases) {
        // The offset is taken before appending, and not for the first phrase: lengths 2, 3 and 1
        // give edges 2 and 5 in a paragraph of 6.
        if (!entry.paragraph.empty()) entry.edges.push_back(static_cast<int>(entry.paragraph.size()));
        entry.paragraph += phrase;
    }
    if (entry.paragraph.empty()) return;
    std::size_t index = _entries.size();
    // The same paragraph from a second origin keeps the first one's phrases: they were cut alike.
    bool known = _byParagraph.emplace(entry.paragraph, index).second == false;
    _entries.push_back(std::move(entry));
    if (known) return;
    const std::u32string& paragraph = _entries.back().paragraph;
    if (paragraph.size() >= kMinCoverLength) {
        std::vector<std::size_t>& list = _byFirst[paragraph.front()];
        list.push_back(index);
        // Longest first, which markParagraph relies on to settle ties. Indices are kept because
        // they stay right while _entries grows.
        std::stable_sort(list.begin(), list.end(), [this](std::size_t a, std::size_t b) {
            return _entries[a].paragraph.size() > _entries[b].paragraph.size();
        });
    }
    // A cached cover may have been worked out without this paragraph.
    _covers.clear();
}

const PhraseTable::Entry* PhraseTable::Find(std::u32string_view paragraph) const {
    auto found = _byParagraph.find(paragraph);
    return found == _byParagraph.end() ? nullptr : &_entries[found->second];
}

// `marks` points at the paragraph's first position. Everything between its ends becomes Inside
// first, then the edges overwrite their own positions; the two ends are left alone.
void PhraseTable::markEntry(const Entry& entry, BreakMark* marks) const {
    int size = static_cast<int>(entry.paragraph.size());
    for (int i = 1; i < size; ++i) marks[i] = BreakMark::Inside;
    for (int edge : entry.edges) marks[edge] = BreakMark::Edge;
}

void PhraseTable::markParagraph(std::u32string_view paragraph, BreakMark* marks) const {
    if (const Entry* entry = Find(paragraph)) {
        markEntry(*entry, marks);
        return;
    }
    auto cached = _covers.find(paragraph);
    if (cached == _covers.end()) {
        // The most code points covered by held paragraphs, none overlapping, from each position on.
        int n = static_cast<int>(paragraph.size());
        std::vector<int> covered(n + 1, 0);
        std::vector<const Entry*> choice(n, nullptr);
        for (int i = n - 1; i >= 0; --i) {
            covered[i] = covered[i + 1];
            auto candidates = _byFirst.find(paragraph[i]);
            if (candidates == _byFirst.end()) continue;
            for (std::size_t index : candidates->second) {
                const Entry& entry = _entries[index];
                int length = static_cast<int>(entry.paragraph.size());
                if (length > n - i || paragraph.compare(i, length, entry.paragraph) != 0) continue;
                if (length + covered[i + length] > covered[i]) {
                    covered[i] = length + covered[i + length];
                    choice[i] = &entry;
                }
            }
        }
        std::vector<BreakMark> cover(n + 1, BreakMark::Unknown);
        for (int i = 0; i < n;) {
            if (!choice[i]) {
                ++i;
                continue;
            }
            int end = i + static_cast<int>(choice[i]->paragraph.size());
            markEntry(*choice[i], cover.data() + i);
            // Where a held paragraph meets other text little is known: a name before を手に入れた。 keeps
            // its particle, and otherwise the ends stay Unknown.
            if (i > 0 && Clings(paragraph[i - 1], paragraph[i])) cover[i] = BreakMark::Inside;
            if (end < n && Clings(paragraph[end - 1], paragraph[end])) cover[end] = BreakMark::Inside;
            i = end;
        }
        if (_covers.size() >= kMaxCovers) _covers.clear();
        cached = _covers.emplace(std::u32string(paragraph), std::move(cover)).first;
    }
    std::copy(cached->second.begin() + 1, cached->second.end() - 1, marks + 1);
}

std::vector<BreakMark> PhraseTable::Marks(std::u32string_view text) const {
    // Mark i stands between characters i - 1 and i, hence one more mark than characters.
    std::vector<BreakMark> marks(text.size() + 1, BreakMark::Unknown);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(U'\n', begin);
        if (end == std::u32string_view::npos) end = text.size();
        if (end > begin) markParagraph(text.substr(begin, end - begin), marks.data() + begin);
        begin = end + 1;
    }
    return marks;
}

void UsePhraseTable(std::shared_ptr<const PhraseTable> table) { Current() = std::move(table); }

// The pointer is borrowed: replacing the table can destroy it unless someone else shares
// ownership. It is null when no table is set.
const PhraseTable* CurrentPhraseTable() { return Current().get(); }

}  // namespace yuki
