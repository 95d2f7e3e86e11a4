/*
 * Reads the file whole, has PhraseTable::Parse check it and shares the result as an immutable
 * table; an unreadable file or malformed text ends in a ContentError that starts with the path.
 */
#include "engine/content/PhraseTableFile.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentNode.h"

namespace yuki {

std::shared_ptr<const PhraseTable> LoadPhraseTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<PhraseTable> table = PhraseTable::Parse(text.str(), error);
    if (!table) throw ContentError(path + ": " + error);
    return std::make_shared<const PhraseTable>(std::move(*table));
}

}  // namespace yuki
