/*
 * Turns the parsed puzzle file into a QuizContent, refusing it at the first entry that breaks a
 * rule. Within quizzes 3 and 5 the reads build on each other: the pictures decide which answers
 * are reachable, and the answers decide how many captions are due. LoadQuizContent only adds the
 * file name and hands the root node over.
 */
#include "game/quiz/QuizContent.h"

#include <string>

#include "game/foundation/ContentLists.h"

namespace yuki {

namespace {

// The message for a wrong rule count spells this number out, so the two change together.
constexpr std::size_t kQuizCount = 7;

void CheckButtonCount(const ContentNode& answers) {
    if (answers.size() == 0 || answers.size() > QuizContent::maxButtons)
        answers.Fail("needs between 1 and " + std::to_string(QuizContent::maxButtons) + " buttons");
}

Color ReadColor(const ContentNode& node) {
    if (!node.isArray() || node.size() != 3) node.Fail("a colour is [r, g, b]");
    Color color = Color::White();
    // The pointers follow r, g, b, so entry i of the list lands in the matching channel; alpha
    // keeps the value Color::White() gave it.
    float* parts[] = {&color.r, &color.g, &color.b};
    for (std::size_t i = 0; i < 3; ++i) {
        ContentNode part = node.At(i);
        *parts[i] = part.Float();
        if (*parts[i] < 0 || *parts[i] > 1) part.Fail("must be between 0 and 1");
    }
    return color;
}

// Picture i stands for value i of E, so each picture names its value and they come in order.
template <class E>
std::vector<QuizPicture> ReadPictures(const ContentNode& list) {
    // The enumerations read here end in NONE, which gets no picture: Quiz3ImageType has 5 values,
    // so at most 4 pictures.
    const std::size_t most = static_cast<std::size_t>(EnumCount<E>()) - 1;
    if (list.size() == 0 || list.size() > most)
        list.Fail("needs between 1 and " + std::to_string(most) + " pictures");
    std::vector<QuizPicture> pictures;
    list.Each([&](const ContentNode& n) {
        ContentNode type = n["type"];
        E value = ReadEnum<E>(type);
        // The size so far is the value due next: after Circle and Square it is 2, so only Star
        // passes, and a repeated or skipped type fails here.
        if (static_cast<std::size_t>(value) != pictures.size())
            type.Fail("expected \"" + std::string(EnumText(static_cast<E>(pictures.size()))) +
                      "\" at this place");
        QuizPicture picture;
        picture.name = type.String();
        picture.mark = n["mark"].String();
        picture.color = ReadColor(n["color"]);
        pictures.push_back(std::move(picture));
    });
    return pictures;
}

// A right value no button can show would leave the puzzle unsolvable.
template <class E>
std::vector<E> ReadAnswers(const ContentNode& answers, std::size_t reachable) {
    CheckButtonCount(answers);
    std::vector<E> values;
    answers.Each([&](const ContentNode& n) {
        E value = ReadEnum<E>(n);
        // With two pictures `reachable` is 2: Circle (0) and Square (1) pass, Star (2) fails. In
        // the picture quizzes NONE fails too, since the picture count cannot exceed its value.
        if (static_cast<std::size_t>(value) >= reachable) n.Fail("no button can show this value");
        values.push_back(value);
    });
    return values;
}

// A caption per button, or none at all.
std::vector<std::string> ReadCaptions(const ContentNode& quiz, std::size_t buttons) {
    std::vector<std::string> captions;
    if (!quiz.Has("captions")) return captions;
    ContentNode list = quiz["captions"];
    if (list.size() != buttons) list.Fail("needs one caption per answer");
    list.Each([&](const ContentNode& n) { captions.push_back(n.String()); });
    return captions;
}

}  // namespace

QuizContent ReadQuizContent(const ContentNode& root) {
    QuizContent content;
    ContentNode digits = root["quiz0"]["answers"];
    CheckButtonCount(digits);
    digits.Each([&](const ContentNode& n) {
        const std::int32_t digit = n.Int();
        if (digit < 0 || digit > 9) n.Fail("must be a digit 0..9");
        content.quiz0Answers.push_back(digit);
    });

    ContentNode quiz3 = root["quiz3"];
    content.quiz3Pictures = ReadPictures<Quiz3ImageType>(quiz3["pictures"]);
    content.quiz3Answers = ReadAnswers<Quiz3ImageType>(quiz3["answers"], content.quiz3Pictures.size());
    content.quiz3Captions = ReadCaptions(quiz3, content.quiz3Answers.size());

    ContentNode quiz5 = root["quiz5"];
    content.quiz5Pictures = ReadPictures<HillType>(quiz5["pictures"]);
    content.quiz5Answers = ReadAnswers<HillType>(quiz5["answers"], content.quiz5Pictures.size());
    content.quiz5Captions = ReadCaptions(quiz5, content.quiz5Answers.size());

    // Notes have no pictures and no NONE, so all six values are reachable.
    content.quiz6Answers =
        ReadAnswers<NoteType>(root["quiz6"]["answers"], static_cast<std::size_t>(EnumCount<NoteType>()));

    // A file without rules shows none on the panel; one with rules has them for every quiz.
    if (!root.Has("rules")) return content;
    // Nothing from here on runs for a file without rules, so a field that does not depend on them
    // has to be read above the early return.
    ContentNode rules = root["rules"];
    if (!rules.isArray() || rules.size() != kQuizCount)
        rules.Fail("expected one rule for each of the 7 quizzes");
    rules.Each([&](const ContentNode& n) { content.rules.push_back(n.String()); });
    return content;
}

QuizContent LoadQuizContent(const std::filesystem::path& folder) {
    return ReadQuizContent(ContentNode::LoadFile((folder / "quizzes.json").string()));
}

}  // namespace yuki
