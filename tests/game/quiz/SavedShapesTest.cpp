/*
 * Checks for each generated puzzle that its data survives the trip through the save store. Each
 * test creates a quiz in one world, lets the quiz's save action write to the fixture's store, and
 * keeps a copy of what was generated. It then loads the stored values into a new quiz in a second
 * world and compares the two.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "tests/support/QuietLog.h"

namespace yuki {
namespace {

using test::QuietLog;

// The generated puzzles go to the store under their keys and come back
// unchanged into a new game session.
class SavedShapesTest : public ::testing::Test {
  protected:
    QuietLog quiet;
    // Seeded before each test, so a failure comes back with the same puzzle.
    void SetUp() override { Random::Seed(8); }

    MemorySaveStore store;
};

TEST_F(SavedShapesTest, Quiz1MapAndAnswer) {
    IntMap map;
    std::int32_t answer = 0;
    {
        // This world ends with the block, so the quiz loaded further down can't share anything
        // with the one that generated the map.
        World world;
        Quiz1& quiz = GameObject::Create("Quiz1").AddComponent<Quiz1>();
        // Has to be set before CreateQuiz, which runs it. Without the stored rows, the unchecked
        // loads below would have nothing to dereference.
        quiz.SetSaveAction([&] {
            store.Save("Quiz1Data", quiz.GetQuiz1MapData());
            store.Save("Quiz1Answer", quiz.GetQuiz1Answer());
        });
        quiz.CreateQuiz();
        map = quiz.GetQuiz1MapData();
        answer = quiz.GetQuiz1Answer();
    }
    World world;
    Quiz1& loaded = GameObject::Create("Quiz1").AddComponent<Quiz1>();
    ASSERT_TRUE(loaded.SetQuiz1MapData(*store.LoadIntListList("Quiz1Data"), *store.LoadInt("Quiz1Answer")));
    EXPECT_EQ(loaded.GetQuiz1MapData(), map);
    EXPECT_EQ(loaded.GetQuiz1Answer(), answer);
    // The two end cells of the route, {4, 4} and {0, 0}, add nothing to its sum.
    EXPECT_EQ(map[4][4], 0);
    EXPECT_EQ(map[0][0], 0);
}

TEST_F(SavedShapesTest, Quiz2MapPathAndTarget) {
    std::string answerString;
    std::int32_t target = 0;
    {
        World world;
        Quiz2& quiz = GameObject::Create("Quiz2").AddComponent<Quiz2>();
        quiz.SetSaveAction([&] {
            store.Save("Quiz2Data", quiz.GetQuiz2Map());
            IntPairList cells;
            // Each cell is stored as x, then y; the loop that rebuilds the path reads the pair in
            // that order.
            for (const Cell& c : quiz.GetAnswerCells()) cells.push_back({c.x, c.y});
            store.Save("Quiz2AnswerCells", cells);
            store.Save("Quiz2AnswerCost", quiz.GetAnswerCost());
        });
        quiz.CreateQuiz();
        answerString = quiz.GetAnswerString();
        target = quiz.GetAnswerCost();
        EXPECT_EQ(quiz.GetAnswerCells().size(), 7u) << "reading the path for the save leaves it whole";
    }
    const IntPairList cells = *store.LoadIntPairList("Quiz2AnswerCells");
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells.front(), (IntPair{4, 4}));
    CellQueue path;
    // Pushed from front to back, so {4, 4} stays the first cell of the path.
    for (const IntPair& pair : cells) path.push_back({pair[0], pair[1]});
    World world;
    Quiz2& loaded = GameObject::Create("Quiz2").AddComponent<Quiz2>();
    ASSERT_TRUE(
        loaded.SetQuiz2Data(*store.LoadStringListList("Quiz2Data"), path, *store.LoadInt("Quiz2AnswerCost")));
    EXPECT_EQ(loaded.GetAnswerString(), answerString);
    EXPECT_EQ(loaded.GetAnswerCost(), target);
    EXPECT_EQ(loaded.GetQuiz2Map()[4][4], "10");
}

TEST_F(SavedShapesTest, Quiz4CodeMapAndClues) {
    DigitPuzzle generated;
    {
        World world;
        Quiz4& quiz = GameObject::Create("Quiz4").AddComponent<Quiz4>();
        quiz.SetSaveAction([&] {
            const auto& answer = quiz.GetQuiz4Answer();
            // The answer digits go in as an IntArray and are read with LoadIntArray, while the
            // clues are a plain list read with LoadIntList. The save and the load must name the
            // same kind.
            store.Save("Quiz4Answer", IntArray{{answer.begin(), answer.end()}});
            store.Save("Quiz4MapData", quiz.GetQuiz4MapData());
            store.Save("Quiz4FillingNumbers", quiz.GetFillingNumbers());
        });
        quiz.CreateQuiz4Map();
        // Copied out before the world, and the quiz with it, goes away.
        generated = quiz.puzzle();
    }
    World world;
    Quiz4& loaded = GameObject::Create("Quiz4").AddComponent<Quiz4>();
    ASSERT_TRUE(loaded.SetQuiz4Datas(*store.LoadIntArray("Quiz4Answer"),
                                     *store.LoadIntListList("Quiz4MapData"),
                                     *store.LoadIntList("Quiz4FillingNumbers")));
    EXPECT_EQ(loaded.GetQuiz4Answer(), generated.answer);
    EXPECT_EQ(loaded.GetQuiz4MapData(), generated.quiz4Map);
    EXPECT_EQ(loaded.GetFillingNumbers(), generated.fillingNum);
}

}  // namespace
}  // namespace yuki
