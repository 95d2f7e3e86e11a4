#pragma once

#include <memory>
#include <string>

#include "engine/font/PhraseTable.h"

namespace yuki {

// The phrase table the build wrote beside the content (tools/phrasebreak). Throws ContentError naming the
// file, and the line when one is malformed, as a content file's fault would.
std::shared_ptr<const PhraseTable> LoadPhraseTable(const std::string& path);

}  // namespace yuki
