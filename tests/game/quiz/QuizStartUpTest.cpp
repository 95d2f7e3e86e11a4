/*
 * Checks that the quiz puzzles generated at a first start are saved and come back unchanged at the
 * next one. The same MemorySaveStore is handed to two calls of StartGameScene, while the world,
 * save manager and panel are built anew in each call. The first result is compared with the
 * second, and the saved keys are checked in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizPanelBuilder.h"
#include "game/session/StartUp.h"
#include "tests/game/quiz/QuizPanelFixture.h"
#include "tests/support/Canvases.h"

namespace yuki::test {
namespace {

// What the built panel's generated puzzles hold after one start of the game scene.
struct Started {
    IntMap quiz1;
    StringMap quiz2;
    std::string quiz4;
    bool panelShown = true;
};

// The World is local, so the results are copied into Started before it is torn down on return. The
// store is attached and the panel built before StartUp runs over them.
Started StartGameScene(MemorySaveStore& store, std::uint64_t seed) {
    World world;
    Time::Reset();
    Random::Seed(seed);
    auto& save = GameObject::Create("SaveDataManager").AddComponent<SaveDataManager>();
    save.store = &store;
    GameObject& canvas = ScreenCanvas("Canvas");
    QuizPanel& panel = BuildQuizPanel(canvas, FixtureQuizzes());
    StartUp(save);
    return {Quiz1::instance()->GetQuiz1MapData(), Quiz2::instance()->GetQuiz2Map(),
            Quiz4::instance()->GetQuiz4AnswerString(), panel.quizPanel->activeSelf()};
}

TEST(QuizStartUpTest, TheFirstStartGeneratesAndSavesTheNextLoadsTheSame) {
    Log::SetEcho(false);
    MemorySaveStore store;
    const Started first = StartGameScene(store, 1);
    EXPECT_FALSE(first.panelShown);
    for (auto key : {SaveKeys::Quiz1Data, SaveKeys::Quiz1Answer, SaveKeys::Quiz2Data,
                     SaveKeys::Quiz2AnswerCells, SaveKeys::Quiz2AnswerCost, SaveKeys::Quiz4Answer,
                     SaveKeys::Quiz4MapData, SaveKeys::Quiz4FillingNumbers})
        EXPECT_TRUE(store.HasKey(key)) << key;
    // The seed changes from 1 to 2, so puzzles generated afresh would not be expected to match;
    // equal results point to loading.
    const Started second = StartGameScene(store, 2);
    EXPECT_EQ(second.quiz1, first.quiz1);
    EXPECT_EQ(second.quiz2, first.quiz2);
    EXPECT_EQ(second.quiz4, first.quiz4);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace yuki::test
