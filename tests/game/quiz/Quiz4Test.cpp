/*
 * Checks quiz 4's logic without a canvas or tap routing: the dials' wrap-around, the code check,
 * and the saving and refusing of puzzle data. SetUp gives the quiz four dials in digit order, and
 * the tests turn them by calling TapButton directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz4Button.h"

namespace yuki {
namespace {

class Quiz4Test : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            quiz.buttoms.push_back(
                &GameObject::Create("Dial" + std::to_string(i)).AddComponent<Quiz4Button>());
    }
    // Dials only step forward, so going from 8 to 7 would take nine taps. Each digit must lie in 0
    // to 9, or the loop never ends.
    void Dial(std::array<int, 4> digits) {
        for (int i = 0; i < 4; ++i)
            while (quiz.buttoms[i]->GetSelectedNum() != digits[i]) quiz.buttoms[i]->TapButton();
    }

    // Declared first so that the world exists before the quiz's object is created.
    World world;
    Quiz4& quiz = GameObject::Create("Quiz4").AddComponent<Quiz4>();
    DigitMap map = DigitMap(5, std::vector<std::int32_t>(5, 4));
};

TEST_F(Quiz4Test, ADialPassesNineBackToZero) {
    Quiz4Button& dial = *quiz.buttoms[0];
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) {
        dial.TapButton();
        shown.push_back(dial.GetSelectedNum());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST_F(Quiz4Test, OnlyAllFourDialsOnTheCodeAreRight) {
    ASSERT_TRUE(quiz.SetQuiz4Datas({0, 5, 5, 8}, map, {1, 2, 3}));
    EXPECT_FALSE(quiz.CheckAllAnswers());
    Dial({0, 5, 5, 7});
    EXPECT_FALSE(quiz.CheckAllAnswers());
    Dial({0, 5, 5, 8});
    EXPECT_TRUE(quiz.CheckAllAnswers());
    EXPECT_EQ(quiz.GetQuiz4AnswerString(), "0558");
    // The three dials left still read 0, 5, 5 and match the code's first three digits, so only
    // their number can fail the check.
    quiz.buttoms.pop_back();
    EXPECT_FALSE(quiz.CheckAllAnswers()) << "three dials never make a code";
}

TEST_F(Quiz4Test, CreateSavesOnceAndRefusedDataChangesNothing) {
    Random::Seed(4);
    int saves = 0;
    quiz.SetSaveAction([&] { ++saves; });
    quiz.CreateQuiz4Map();
    EXPECT_EQ(saves, 1);
    // A copy, so the old values are still there to compare with even if the refused call had
    // overwritten the quiz's own.
    const DigitPuzzle generated = quiz.puzzle();
    EXPECT_FALSE(quiz.SetQuiz4Datas({1, 2, 3, 4, 5}, map, {1, 2, 3}));
    EXPECT_EQ(quiz.GetQuiz4Answer(), generated.answer);
    EXPECT_EQ(quiz.GetQuiz4MapData(), generated.quiz4Map);
    EXPECT_EQ(quiz.GetFillingNumbers(), generated.fillingNum);
}

}  // namespace
}  // namespace yuki
