#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "game/quiz/QuizEnums.h"
#include "game/quiz/QuizPicture.h"

namespace yuki {

// The authored side of the fixed-answer puzzles: one right value per button
// (so also how many buttons each has) and the pictures of quizzes 3 and 5 in
// the order of their enumerations.
struct QuizContent {
    // More would not fit one row of large touch targets on the portrait panel.
    static constexpr std::size_t maxButtons = 6;

    std::vector<std::int32_t> quiz0Answers;
    std::vector<QuizPicture> quiz3Pictures;
    std::vector<Quiz3ImageType> quiz3Answers;
    // What each picture button stands for ("入口", "天井"), one per answer; empty for none.
    std::vector<std::string> quiz3Captions;
    std::vector<QuizPicture> quiz5Pictures;
    std::vector<HillType> quiz5Answers;
    std::vector<std::string> quiz5Captions;
    std::vector<NoteType> quiz6Answers;
    // Entry n is the rule of quiz n, kept in sight on its panel; a quiz without one shows none.
    std::vector<std::string> rules;
};

// Reads {"quiz0": {"answers": [digits]}, "quiz3": {"pictures": [...], "answers": [names]}, "quiz5": ...,
// "quiz6": {"answers": [names]}, "rules": [one text per quiz, 0 to 6] (may be left out)}; a picture is
// {"type", "mark", "color": [r, g, b]}. Quizzes 3 and 5 may name what each of their buttons stands for in
// "captions", one per answer. Throws ContentError
// at the first fault, including an answer no button can reach.
QuizContent ReadQuizContent(const ContentNode& root);
// quizzes.json in `folder`.
QuizContent LoadQuizContent(const std::filesystem::path& folder);

}  // namespace yuki
