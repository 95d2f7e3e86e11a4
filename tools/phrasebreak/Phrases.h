#pragma once

#include <unicode/brkiter.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yuki::phrasebreak {

// Japanese text cut into phrases (bunsetsu: a word with the particles and endings that cling to it), by
// ICU's phrase line breaker, so that a line never ends inside 救助 or 順番.
class PhraseSplitter {
  public:
    PhraseSplitter();  // throws std::runtime_error when ICU has no phrase breaker
    ~PhraseSplitter();
    // The phrases of one paragraph, in order; joined they give the paragraph back.
    std::vector<std::string> Split(std::string_view paragraph);

  private:
    std::unique_ptr<icu::BreakIterator> _iterator;
};

// One line of the table: where the paragraph comes from, then its phrases, each after a tab.
std::string TableLine(std::string_view origin, const std::vector<std::string>& phrases);

}  // namespace yuki::phrasebreak
