#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentNode.h"

namespace yuki {

// One text the game shows, as the code asks for it: its key, whether it is one text or a run of lines
// (a dialogue's sentences), and the placeholders the code fills in it ({number} and the like).
struct TextNeed {
    std::string_view key;
    bool lines = false;
    std::vector<std::string_view> fills = {};
};

// Every text the code shows, in one place, so start-up can check the catalogue against it.
const std::vector<TextNeed>& TextsTheGameShows();

// The placeholders a caller fills: name (without braces) and value.
using TextFills = std::vector<std::pair<std::string_view, std::string>>;

// texts.json: {"texts": {"<key>": {"ja": "..."} or {"ja": ["line", ...]}, ...}}. Each key holds a text in
// every language the game ships; English joins Japanese beside it.
class TextCatalogue {
  public:
    // The languages every key needs, the first the one shown.
    static const std::vector<std::string>& Languages();

    // Reads and checks `root` against `needs`: a key the game asks for with no text, a key the game never
    // asks for, a language missing, a text where lines are wanted (or the other way), a placeholder the code
    // fills missing from a text or one it does not fill named in it. Throws ContentError (file, key,
    // language).
    static TextCatalogue Read(const ContentNode& root, const std::vector<TextNeed>& needs);
    // texts.json from `folder`, checked against what the game shows.
    static TextCatalogue Load(const std::filesystem::path& folder);

    // The text of `key` in the language shown; a ContentError for a key the catalogue lacks, so a key missing
    // from the list above fails loudly wherever it is asked for.
    const std::string& TextOf(std::string_view key) const;
    std::string TextOf(std::string_view key, const TextFills& fills) const;
    const std::vector<std::string>& LinesOf(std::string_view key) const;

  private:
    struct Entry {
        bool lines = false;
        std::vector<std::string> text;  // per the language shown: one element, or the lines
    };
    const Entry& Find(std::string_view key) const;
    std::map<std::string, Entry, std::less<>> _entries;
    std::string _file;
};

// The shipped catalogue of this build, read once from the host's asset folder.
const TextCatalogue& ShippedTexts();

// The shipped catalogue's texts, for the code that shows them.
inline const std::string& TextOf(std::string_view key) { return ShippedTexts().TextOf(key); }
inline std::string TextOf(std::string_view key, const TextFills& fills) {
    return ShippedTexts().TextOf(key, fills);
}
inline const std::vector<std::string>& LinesOf(std::string_view key) { return ShippedTexts().LinesOf(key); }

}  // namespace yuki
