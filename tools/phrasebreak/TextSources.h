#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yuki::phrasebreak {

// Every string value of a JSON document, in document order, a text with placeholders ({number}) as the
// pieces around them. Throws on text that is not JSON.
std::vector<std::string> JsonStrings(std::string_view json);

// The string literals of C++ source, adjacent literals joined as the compiler joins them, escapes
// decoded; comments and character literals are skipped.
std::vector<std::string> CppStrings(std::string_view source);

// The paragraphs of a text (split at line feeds) that can be shown to a player and broken: those
// holding a character beyond ASCII. Plain ASCII (names, keys, paths) never reaches the table.
std::vector<std::string> ShownParagraphs(std::string_view text);

}  // namespace yuki::phrasebreak
