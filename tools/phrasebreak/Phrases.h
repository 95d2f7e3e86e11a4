#pragma once

#include <unicode/brkiter.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yuki::phrasebreak {

// Japanese text cut into phrases (bunsetsu: a word with the particles and endings that cling to it), by
// ICU's phrase line breaker, so that a line never ends inside 救助 or 順番, and then joined where ICU cuts
// what a reader takes in one look (JoinClinging).
class PhraseSplitter {
  public:
    PhraseSplitter();  // throws std::runtime_error when ICU has no phrase breaker
    ~PhraseSplitter();
    // The phrases of one paragraph, in order; joined they give the paragraph back.
    std::vector<std::string> Split(std::string_view paragraph);
    // ICU's own cut, before the joins.
    std::vector<std::string> SplitRaw(std::string_view paragraph);

  private:
    std::unique_ptr<icu::BreakIterator> _iterator;
};

// ICU cuts at the edge of every word its dictionary holds, so a compound verb (生き|延びよう, 踏み|外した),
// an ending (開きま|しょう), a set phrase (気に|なる) and a particle after a bracket (「雪庇」|は) come
// apart. Joins a phrase to the one before it when it only carries that one on: a run of hiragana after a
// word (not after a particle that closes a phrase, を が は …), a verb after a verb's stem (踏み + 外した),
// kanji after a word of kanji alone (一酸化 + 炭素が), or anything after a lone kanji (見 + 渡す). A join
// never makes a phrase longer than kMaxJoined.
std::vector<std::string> JoinClinging(const std::vector<std::string>& phrases);
inline constexpr std::size_t kMaxJoined = 12;

// One line of the table: where the paragraph comes from, then its phrases, each after a tab.
std::string TableLine(std::string_view origin, const std::vector<std::string>& phrases);

}  // namespace yuki::phrasebreak
