/*
 * Cuts UTF-8 paragraphs into phrases with one ICU line-break iterator, which the constructor opens
 * and each Split call points at its own text, and formats the phrases as a line of the table.
 */
#include "tools/phrasebreak/Phrases.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace yuki::phrasebreak {

PhraseSplitter::PhraseSplitter() {
    UErrorCode status = U_ZERO_ERROR;
    _iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    if (U_FAILURE(status) || !_iterator)
        throw std::runtime_error(std::string("ICU has no Japanese phrase line breaker: ") +
                                 u_errorName(status));
}

PhraseSplitter::~PhraseSplitter() = default;

std::vector<std::string> PhraseSplitter::Split(std::string_view paragraph) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(paragraph.data(), static_cast<int32_t>(paragraph.size())));
    // ICU keeps a reference to `text`, not a copy, so it must stay alive and unchanged through the
    // loop below.
    _iterator->setText(text);
    std::vector<std::string> phrases;
    int32_t from = _iterator->first();
    // Boundaries are UTF-16 offsets: 0, 2, 5 give the phrases [0, 2) and [2, 5). An empty
    // paragraph gives none.
    for (int32_t to = _iterator->next(); to != icu::BreakIterator::DONE; to = _iterator->next()) {
        std::string phrase;
        text.tempSubStringBetween(from, to).toUTF8String(phrase);
        phrases.push_back(std::move(phrase));
        from = to;
    }
    return phrases;
}

std::string TableLine(std::string_view origin, const std::vector<std::string>& phrases) {
    std::string line(origin);
    for (const std::string& phrase : phrases) line += "\t" + phrase;
    return line;
}

}  // namespace yuki::phrasebreak
