/*
 * Pulls the texts out of JSON and C++ sources and cuts text into paragraphs. The JSON side parses
 * the document, walks it recursively and splits each string around its placeholders. The C++ side
 * is a small hand-written scanner that knows just enough of the language to skip comments and
 * character literals, decode escapes and join neighbouring literals. It takes every string
 * literal, include paths among them, and does not split at placeholders. The paragraph filter
 * stands apart from both and keeps only lines holding a character outside ASCII.
 */
#include "tools/phrasebreak/TextSources.h"

#include <unicode/unistr.h>

#include <nlohmann/json.hpp>

namespace yuki::phrasebreak {
namespace {

bool IsPlaceholderChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A text with placeholders ({number}) is shown with them filled, so the table holds the pieces around
// them: each is found again in the shown text.
void CollectPieces(const std::string& text, std::vector<std::string>& out) {
    // `from` marks where the current piece begins. For a{n}b the brace at 1 closes at 3, so "a" is
    // stored, `from` becomes 4 and "b" follows as the tail.
    std::size_t from = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t close = open + 1;
        while (close < text.size() && IsPlaceholderChar(text[close])) ++close;
        // Braces that are empty, unclosed or hold other characters, such as {} or {a b}, are no
        // placeholder and stay inside the piece.
        if (close == open + 1 || close >= text.size() || text[close] != '}') continue;
        if (open > from) out.push_back(text.substr(from, open - from));
        from = close + 1;
        open = close;
    }
    // A text without placeholders is stored whole, even when empty, because `from` is still 0. One
    // that ends in a placeholder adds no empty tail, and {n} alone adds nothing.
    if (from < text.size() || from == 0) out.push_back(text.substr(from));
}

// Object keys are not collected, only values; numbers, booleans and null are passed over. The
// library keeps an object's members sorted by key, so the strings come in that order and not in
// the order of the document.
void Collect(const nlohmann::json& value, std::vector<std::string>& out) {
    if (value.is_string()) {
        CollectPieces(value.get<std::string>(), out);
    } else if (value.is_structured()) {
        for (const auto& child : value) Collect(child, out);
    }
}

void AppendUtf8(char32_t cp, std::string& out) {
    icu::UnicodeString(static_cast<UChar32>(cp)).toUTF8String(out);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Reads the escape after a backslash at `i`, appending what it stands for; answers the index after it.
std::size_t Escape(std::string_view s, std::size_t i, std::string& out) {
    if (i >= s.size()) return i;
    char c = s[i];
    auto hex = [&](std::size_t from, std::size_t most) {
        std::size_t end = from;
        while (end < s.size() && end - from < most && IsHex(s[end])) ++end;
        // The empty run is handled apart because stoul throws when it finds no digits.
        char32_t value =
            end > from
                ? static_cast<char32_t>(std::stoul(std::string(s.substr(from, end - from)), nullptr, 16))
                : 0;
        return std::pair{value, end};
    };
    switch (c) {
        case 'n':
            out += '\n';
            return i + 1;
        case 't':
            out += '\t';
            return i + 1;
        case 'r':
            out += '\r';
            return i + 1;
        case '0':
            out += '\0';
            return i + 1;
        case 'u':
        case 'U': {
            auto [cp, end] = hex(i + 1, c == 'u' ? 4 : 8);
            AppendUtf8(cp, out);
            return end;
        }
        case 'x': {
            // This is one raw byte, not a code point, so it is appended unencoded: \xE3\x81\x82
            // builds あ from three escapes.
            auto [value, end] = hex(i + 1, 2);
            out += static_cast<char>(value);
            return end;
        }
        // Quotes and backslashes stand for themselves.
        default:
            out += c;
            return i + 1;
    }
}

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Malformed JSON makes the parser throw, and the exception reaches the caller.
std::vector<std::string> JsonStrings(std::string_view json) {
    std::vector<std::string> out;
    Collect(nlohmann::json::parse(json), out);
    return out;
}

// Literals with only spaces or comments between them become one string, as in C++: "ab" "cd" gives
// abcd, while the comma in "ab", "cd" makes two.
std::vector<std::string> CppStrings(std::string_view s) {
    std::vector<std::string> out;
    std::string joined;
    bool open = false;  // a literal was read and another may still join it
    auto close = [&] {
        // Tested by the flag and not by the text, so an empty literal still yields an entry.
        if (open) out.push_back(joined);
        joined.clear();
        open = false;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            // Searching from i + 2 keeps the star of the opening from also serving as the closing
            // one. An unclosed comment runs to the end.
            std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
        } else if (c == '\'') {
            // A character literal, or a digit separator (1'000) which the next quote never closes on this
            // line.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            // Skipping the whole literal keeps a double quote inside it, as in '"', from opening a
            // string.
            i = j < s.size() && s[j] == '\'' ? j + 1 : i + 1;
            close();
        } else if (c == '"') {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '"' && s[j] != '\n') {
                if (s[j] == '\\') {
                    // Escape answers the index after the escape, so an escaped quote does not end
                    // the literal.
                    j = Escape(s, j + 1, joined);
                } else {
                    joined += s[j++];
                }
            }
            open = true;
            i = j + 1;
        } else if (IsIdentifierChar(c)) {
            // An encoding prefix (u8, u, U, L) glued to the quote keeps the literal open; any other word ends
            // it.
            std::size_t j = i;
            while (j < s.size() && IsIdentifierChar(s[j])) ++j;
            std::string_view word = s.substr(i, j - i);
            bool quoted = j < s.size() && s[j] == '"';
            bool raw =
                quoted && (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR");
            bool prefix = quoted && (word == "u8" || word == "u" || word == "U" || word == "L");
            if (raw) {
                std::size_t paren = s.find('(', j + 1);
                if (paren == std::string_view::npos) break;
                // Built by appending: GCC 12 warns falsely (restrict) on ")" + std::string + "\"" at -O2.
                std::string ending(1, ')');
                // The delimiter is part of the ending, so R"x(a)b)x" ends only at )x" and gives
                // a)b. Nothing inside is decoded as an escape.
                ending.append(s.substr(j + 1, paren - j - 1));
                ending.push_back('"');
                std::size_t end = s.find(ending, paren + 1);
                if (end == std::string_view::npos) end = s.size();
                joined += s.substr(paren + 1, end - paren - 1);
                open = true;
                i = std::min(s.size(), end + ending.size());
                continue;
            }
            // After a prefix `i` stands on the quote, so the next turn reads the literal and adds
            // it to what is already joined.
            if (!prefix) close();
            i = j;
        } else {
            close();
            ++i;
        }
    }
    // Stores a literal that runs up to the end of the source.
    close();
    return out;
}

std::vector<std::string> ShownParagraphs(std::string_view text) {
    std::vector<std::string> out;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(begin, end - begin);
        bool shown = false;
        // In UTF-8 each byte of a character outside ASCII is 0x80 or more. The cast matters where
        // char is signed, since such bytes would then compare as negative.
        for (char c : paragraph) shown = shown || static_cast<unsigned char>(c) >= 0x80;
        if (shown) out.emplace_back(paragraph);
        // After the last paragraph this passes the size and ends the loop. A trailing newline
        // gives one more, empty paragraph, which the test above drops.
        begin = end + 1;
    }
    return out;
}

}  // namespace yuki::phrasebreak
