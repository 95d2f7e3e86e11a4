/*
 * Checks how the quiz content is read: the shipped content loads, a small good file keeps its
 * order, and broken files are refused with a message that names the fault and the file. The fault
 * cases start from the text in kGood and swap one piece of it through Replace before parsing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentNode.h"
#include "game/quiz/QuizContent.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

// Replace matches this text literally, so a change to its spacing or line breaks has to be
// repeated in the search strings below.
const char* kGood = R"({
  "quiz0": {"answers": [1, 2]},
  "quiz3": {"pictures": [{"type": "Circle", "mark": "●", "color": [1, 1, 1]},
                         {"type": "Square", "mark": "■", "color": [1, 1, 1]}],
            "answers": ["Square"]},
  "quiz5": {"pictures": [{"type": "High", "mark": "高", "color": [1, 1, 1]}], "answers": ["High"]},
  "quiz6": {"answers": ["note3"]},
  "rules": ["r0", "r1", "r2", "r3", "r4", "r5", "r6"]
})";

// Swaps the first match only. If `from` is missing, find gives npos and std::string::replace
// throws std::out_of_range, so an outdated search string fails the test instead of passing
// unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(QuizContentTest, TheShippedPuzzlesLoad) {
    const QuizContent content = LoadQuizContent(YUKI_CONTENT_DIR);
    EXPECT_FALSE(content.quiz0Answers.empty());
    EXPECT_EQ(content.quiz3Pictures.size(), 4u);
    EXPECT_EQ(content.quiz5Pictures.size(), 3u);
    EXPECT_FALSE(content.quiz6Answers.empty());
}

TEST(QuizContentTest, AGoodFileReadsInOrder) {
    const QuizContent content = ReadQuizContent(ContentNode::Parse(kGood, "quizzes.json"));
    EXPECT_EQ(content.quiz0Answers, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(content.quiz3Answers, std::vector<Quiz3ImageType>{Quiz3ImageType::Square});
    EXPECT_EQ(content.quiz3Pictures[1].mark, "■");
    EXPECT_EQ(content.quiz6Answers, std::vector<NoteType>{NoteType::note3});
    EXPECT_EQ(content.rules, (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5", "r6"}));
}

TEST(QuizContentTest, AFileWithoutRulesShowsNone) {
    // The comma before the entry goes too, or the remaining JSON would end in a stray comma.
    const std::string text =
        Replace(kGood, ",\n  \"rules\": [\"r0\", \"r1\", \"r2\", \"r3\", \"r4\", \"r5\", \"r6\"]", "");
    EXPECT_TRUE(ReadQuizContent(ContentNode::Parse(text, "quizzes.json")).rules.empty());
    EXPECT_EQ(LoadQuizContent(YUKI_CONTENT_DIR).rules.size(), 7u);
}

TEST(QuizContentTest, FaultsStopTheLoadWithTheirReason) {
    struct Fault {
        const char* from;
        const char* to;
        const char* reason;
    };
    // Each row breaks the good file in one place and names a piece of the expected message. Star
    // and Medium are refused as answers because no picture in this file offers them. The colour
    // row includes the line break and "answers" in its search so that it hits the Square picture,
    // the last one of quiz 3.
    const Fault faults[] = {
        {"[1, 2]", "[1, 10]", "digit"},
        {"[1, 2]", "[]", "buttons"},
        {"[1, 2]", "[1, 2, 3, 4, 5, 6, 7]", "buttons"},
        {"\"answers\": [\"Square\"]", "\"answers\": [\"Star\"]", "no button can show"},
        {"\"answers\": [\"High\"]", "\"answers\": [\"Medium\"]", "no button can show"},
        {"\"type\": \"Square\"", "\"type\": \"Star\"", "expected \"Square\""},
        {"\"note3\"", "\"note4\"", "unknown name"},
        {"[1, 1, 1]}],\n            \"answers\"", "[1, 2, 1]}],\n            \"answers\"", "between 0 and 1"},
        {"\"quiz6\"", "\"quiz7\"", "quiz6"},
        {", \"r6\"]", "]", "one rule for each"},
        {"\"r6\"", "6", "string"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.to);
        const std::string text = Replace(kGood, fault.from, fault.to);
        // An empty string means that the reader raised no error, which the first check reports as
        // accepted.
        const std::string error =
            ContentErrorOf([&] { ReadQuizContent(ContentNode::Parse(text, "quizzes.json")); });
        EXPECT_FALSE(error.empty()) << "accepted";
        EXPECT_NE(error.find(fault.reason), std::string::npos) << error;
        EXPECT_NE(error.find("quizzes.json"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace yuki
