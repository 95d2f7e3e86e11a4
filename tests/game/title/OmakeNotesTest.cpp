/*
 * Checks that the bonus notes reader rejects incomplete content with an error naming the faulty
 * part, and that the shipped notes are filled in. The first test parses small JSON texts, the
 * second reads the real data.
 */
#include <gtest/gtest.h>

#include "game/title/OmakeNotes.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

TEST(OmakeNotes, AFileMissingAPartIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    // In order: no heading, a page list that is present but empty, and a page without its text.
    const Case cases[] = {
        {R"({"caption": "c", "notesTitle": "n", "pages": [{"title": "t", "text": "x"}]})", "heading"},
        {R"({"heading": "h", "caption": "c", "notesTitle": "n", "pages": []})", "pages"},
        {R"({"heading": "h", "caption": "c", "notesTitle": "n", "pages": [{"title": "t"}]})", "text"},
    };
    for (const Case& c : cases) {
        const std::string error =
            ContentErrorOf([&] { ReadOmakeNotes(ContentNode::Parse(c.text, "omake.json")); });
        // An empty error means the text was accepted. The search then finds nothing, so the check
        // fails and prints the accepted text.
        EXPECT_NE(error.find(c.place), std::string::npos)
            << (error.empty() ? "accepted " + std::string(c.text) : error);
    }
}

TEST(OmakeNotes, TheShippedNotesHaveAHeadingAndTitledPages) {
    const OmakeNotes& notes = ShippedOmakeNotes();
    EXPECT_FALSE(notes.heading.empty());
    EXPECT_FALSE(notes.notesTitle.empty());
    ASSERT_GE(notes.pages.size(), 5u);
    for (const ExplainPage& page : notes.pages) {
        EXPECT_FALSE(page.title.empty());
        EXPECT_FALSE(page.text.empty()) << page.title;
    }
}

}  // namespace
}  // namespace yuki
