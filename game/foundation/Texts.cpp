/*
 * Loads the game's texts from JSON and refuses a catalogue that disagrees with the code's list of
 * needs in either direction. Read walks the needs first, checking each text and its placeholders,
 * then looks for leftover keys that no need names. Later lookups go through Find and lean on what
 * Read has checked, for instance that an entry holds at least one string. ShippedTexts keeps the
 * one shared catalogue behind the free functions of the header.
 */
#include "game/foundation/Texts.h"

#include <algorithm>
#include <set>

#include "engine/content/AssetFolder.h"

namespace yuki {
namespace {

bool IsNameLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The placeholders a text names; a brace that is no part of a well-formed {name} is a fault.
std::set<std::string> PlaceholdersOf(const ContentNode& at, const std::string& text) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') at.Fail("has a } that closes no {name}");
        if (text[i] != '{') continue;
        std::size_t close = i + 1;
        while (close < text.size() && IsNameLetter(text[close])) ++close;
        // In "No. {number}!" the brace is at 4 and close runs from 5 to 11, which gives the name
        // "number". "{}" fails because close has not moved, "{a" because the text ends, and "{a
        // b}" because a space is no name letter.
        if (close == i + 1 || close >= text.size() || text[close] != '}')
            at.Fail("has a { that opens no {name}");
        names.insert(text.substr(i + 1, close - i - 1));
        // Leaves i on the closing brace and the loop steps past it, so the } test above sees only
        // stray ones.
        i = close;
    }
    return names;
}

// Compares both ways: a fill the text lacks would drop a value unseen, and a name nobody fills
// would reach the screen with its braces.
void CheckFills(const ContentNode& at, const std::string& text, const TextNeed& need) {
    std::set<std::string> named = PlaceholdersOf(at, text);
    for (std::string_view fill : need.fills)
        if (!named.count(std::string(fill))) at.Fail("has no {" + std::string(fill) + "}");
    for (const std::string& name : named)
        if (std::find(need.fills.begin(), need.fills.end(), name) == need.fills.end())
            at.Fail("names {" + name + "}, which the game does not fill");
}

}  // namespace

const std::vector<std::string>& TextCatalogue::Languages() {
    static const std::vector<std::string> languages = {"ja"};
    return languages;
}

TextCatalogue TextCatalogue::Read(const ContentNode& root, const std::vector<TextNeed>& needs) {
    root.CheckFields({"texts"});
    ContentNode texts = root["texts"];
    if (!texts.json().is_object()) texts.Fail("expected an object");
    TextCatalogue catalogue;
    catalogue._file = texts.file();
    std::set<std::string, std::less<>> asked;
    for (const TextNeed& need : needs) {
        asked.insert(std::string(need.key));
        std::optional<ContentNode> entry = texts.Find(need.key);
        if (!entry) texts.Fail("no text for \"" + std::string(need.key) + "\" in " + Languages().front());
        if (!entry->json().is_object()) entry->Fail("expected an object of languages");
        for (const std::string& language : Languages()) {
            std::optional<ContentNode> text = entry->Find(language);
            if (!text) entry->Fail("no text in " + language);
            if (need.lines != text->isArray())
                text->Fail(need.lines ? "needs a list of lines" : "needs one text, not a list");
            // A single text becomes a list of one, so both shapes share the checks below.
            std::vector<std::string> parts = need.lines ? text->Strings() : std::vector{text->String()};
            if (parts.empty()) text->Fail("has no lines");
            for (std::size_t i = 0; i < parts.size(); ++i) {
                ContentNode at = need.lines ? text->At(i) : *text;
                if (parts[i].empty()) at.Fail("is empty");
                CheckFills(at, parts[i], need);
            }
            // Each language is checked, but only the first is stored, since that is the one shown.
            // The move is safe here because parts is not read again.
            if (language == Languages().front())
                catalogue._entries[std::string(need.key)] = Entry{need.lines, std::move(parts)};
        }
        std::vector<std::string_view> known(Languages().begin(), Languages().end());
        for (const auto& [language, value] : entry->json().items())
            if (std::find(known.begin(), known.end(), language) == known.end())
                (*entry)[language].Fail("is no language the game ships");
    }
    // The reverse check needs the complete set of asked keys, so it can run only after the loop
    // over the needs.
    for (const auto& [key, value] : texts.json().items())
        if (!asked.count(key)) texts[key].Fail("the game shows no such text");
    return catalogue;
}

TextCatalogue TextCatalogue::Load(const std::filesystem::path& folder) {
    return Read(ContentNode::LoadFile((folder / "texts.json").string()), TextsTheGameShows());
}

const TextCatalogue::Entry& TextCatalogue::Find(std::string_view key) const {
    auto found = _entries.find(key);
    if (found == _entries.end())
        throw ContentError(_file + ": /texts: no text for \"" + std::string(key) + "\"");
    return found->second;
}

const std::string& TextCatalogue::TextOf(std::string_view key) const {
    const Entry& entry = Find(key);
    if (entry.lines)
        throw ContentError(_file + ": /texts/" + std::string(key) + ": is lines, asked for as one text");
    // There is a first element because Read refuses an empty list of parts.
    return entry.text.front();
}

std::string TextCatalogue::TextOf(std::string_view key, const TextFills& fills) const {
    std::string text = TextOf(key);
    for (const auto& [name, value] : fills) {
        std::string placeholder(1, '{');
        placeholder.append(name).push_back('}');
        // The search resumes after the inserted value, so a value that contains its own
        // placeholder cannot loop forever. With {sum} filled by "15", five characters become two
        // and the search goes on at at + 2.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

const std::vector<std::string>& TextCatalogue::LinesOf(std::string_view key) const {
    const Entry& entry = Find(key);
    if (!entry.lines)
        throw ContentError(_file + ": /texts/" + std::string(key) + ": is one text, asked for as lines");
    return entry.text;
}

const TextCatalogue& ShippedTexts() {
    // Loaded on the first call; if Load throws, the static stays uninitialised and the next call
    // tries again.
    static const TextCatalogue texts = TextCatalogue::Load(AssetFolder::Current().content());
    return texts;
}

}  // namespace yuki
