/*
 * Starts the game scene over an in-memory save store and checks the state it comes up with: on an
 * empty store, after a reload, over malformed or odd-length saves, and in bonus mode. A test first
 * creates and fills its store, then builds a Scene on it, which loads at once, so anything saved
 * later is not seen until the next load. Results are read through the subsystems' instance()
 * accessors, from the store itself and from the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/ItemBox.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/session/GameScene.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/TimeController.h"
#include "game/world/WorldSaves.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;
using test::StepFrames;

const GameContent& Fixture() {
    // Loaded on the first call and kept, so the content is read once however many scenes are
    // built.
    static const GameContent content = LoadGameContent(YUKI_FOUNDATION_FIXTURES);
    return content;
}

// Holds a world with the game scene loaded over a store it doesn't own; declare the store first so
// that it is destroyed last.
struct Scene {
    World world;
    explicit Scene(SaveStore& store) {
        // The clock and the log are shared between tests, so both are reset before loading;
        // otherwise lines of an earlier scene could satisfy a check here.
        Time::Reset();
        Log::Clear();
        RegisterGameScene(world, store, Fixture());
        world.LoadSceneNow("GameScene");
    }
};

// The lines of `wanted` that the log holds, in the log's order.
std::vector<std::string> Seen(const std::vector<std::string>& wanted) {
    // Repeats are kept, so comparing the result with `wanted` fails on a missing, doubled or
    // reordered line, while unrelated lines don't matter.
    std::vector<std::string> seen;
    for (const auto& line : Log::Lines())
        if (std::find(wanted.begin(), wanted.end(), line.text) != wanted.end()) seen.push_back(line.text);
    return seen;
}

// The order matters: it is the order in which the loading steps must report.
const std::vector<std::string> kFirstStartLines = {
    "OwnedItemsKeyがないためロードできません",  "OwnedRequiredItemsがないためロードできません",
    "SceneStateKeyがないためロードできません",  "Quiz1Dataがないため自動生成する",
    "Quiz2Dataがないため自動生成する",          "Quiz4Dataがないため自動生成する",
    "CurrentTimeがないため初期値を設定する",    "FieldItemsStateKeyがないためロードできません",
    "EndingFlagListがないため初期値を設定する",
};

TEST(GameScene, FirstStartOverAnEmptyStore) {
    MemorySaveStore store;
    Scene scene(store);
    EXPECT_EQ(scene.world.sceneName(), "GameScene");
    EXPECT_EQ(Seen(kFirstStartLines), kFirstStartLines);
    EXPECT_EQ(CameraController::instance()->GetSceneState(), (IntList{0, 0}));
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 40.0f);
    EXPECT_EQ(ItemBox::instance()->GetOwnedItems(), std::vector<ItemName>(6, ItemName::NONE));
    scene.world.Step(kFrame);
}

TEST(GameScene, ProgressSurvivesAReload) {
    MemorySaveStore store;
    Scene scene(store);
    // The values differ from the first-start ones ({0, 0} and 40), so a reload that fell back to
    // defaults would fail.
    CameraController::instance()->SetSceneState(3, 2);
    ItemBox::instance()->SetItem(ItemName::Knife);
    TimeController::instance()->SetCurrentTime(200);
    // Scene state and time are written explicitly; the knife gets no save call here, so its check
    // below also covers its being stored without one.
    WorldSaves::SaveSceneState(CameraController::instance()->GetSceneState());
    WorldSaves::SaveCurrentTime(TimeController::instance()->GetCurrentTime());
    auto quiz1 = Quiz1::instance()->GetQuiz1MapData();
    auto quiz2 = Quiz2::instance()->GetAnswerCells();
    auto quiz4 = Quiz4::instance()->GetQuiz4Answer();
    // The test never saved this board, so generating it must have; without that the reload has
    // nothing to bring back.
    ASSERT_EQ(store.LoadIntListList(SaveKeys::Quiz1Data), quiz1);

    // Only lines logged by the reload may count below.
    Log::Clear();
    scene.world.LoadSceneNow("GameScene");
    EXPECT_TRUE(Log::Contains("Quiz1Dataがロードされました"));
    EXPECT_TRUE(Log::Contains("Quiz2Dataがロードされました"));
    EXPECT_TRUE(Log::Contains("Quiz4Dataがロードされました"));
    EXPECT_EQ(Quiz1::instance()->GetQuiz1MapData(), quiz1);
    EXPECT_EQ(Quiz2::instance()->GetAnswerCells(), quiz2);
    EXPECT_EQ(Quiz4::instance()->GetQuiz4Answer(), quiz4);
    EXPECT_EQ(CameraController::instance()->GetSceneState(), (IntList{3, 2}));
    EXPECT_TRUE(ItemBox::instance()->IsHaving(ItemName::Knife));
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 200.0f);
}

TEST(GameScene, TamperedSaveStartsWithoutCrashing) {
    MemorySaveStore store;
    store.Save(SaveKeys::SceneState, IntList{42, 0});
    store.Save(SaveKeys::OwnedItems, IntList{1, 77, 3});
    // One bad entry discards the whole list: the bar is expected to hold six NONE, not the 1 and
    // the 3.
    store.Save(SaveKeys::OwnedRequiredItems, BoolList(40, true));
    store.Save(SaveKeys::FieldItemsState, BoolList(40, false));
    store.Save(SaveKeys::EventFlagList, BoolList(3, true));
    store.Save(SaveKeys::CurrentTime, std::string("noon"));
    store.Save(SaveKeys::EndingFlagList, BoolList(99, true));
    Scene scene(store);
    EXPECT_EQ(CameraController::instance()->GetSceneState(), (IntList{0, 0}));
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 40.0f);
    EXPECT_EQ(ItemBox::instance()->GetOwnedItems(), std::vector<ItemName>(6, ItemName::NONE));
    // Stepping on lets per-frame code run over the oversized lists too.
    StepFrames(scene.world, 60);
}

TEST(GameScene, SavedListsOfAnotherLengthAreTakenAsFarAsTheyFit) {
    const auto knife = static_cast<std::int32_t>(ItemName::Knife);
    // Empty, shorter than the six slots, and longer than them; the bar must keep six slots each
    // time.
    for (std::size_t length : {0u, 1u, 40u}) {
        MemorySaveStore store;
        store.Save(SaveKeys::OwnedItems, IntList(length, knife));
        store.Save(SaveKeys::OwnedRequiredItems, BoolList(length, true));
        store.Save(SaveKeys::FieldItemsState, BoolList(length, false));
        store.Save(SaveKeys::EventFlagList, BoolList(length, true));
        store.Save(SaveKeys::EndingFlagList, BoolList(length, true));
        Scene scene(store);
        auto owned = ItemBox::instance()->GetOwnedItems();
        ASSERT_EQ(owned.size(), 6u) << length;
        EXPECT_EQ(owned[0], length > 0 ? ItemName::Knife : ItemName::NONE) << length;
        StepFrames(scene.world, 10);
    }
}

TEST(GameScene, BonusModeOpensAtSceneSixOnce) {
    MemorySaveStore store;
    store.Save(SaveKeys::TitleSceneButton, 1);
    Scene scene(store);
    EXPECT_EQ(CameraController::instance()->GetSceneState()[0], 6);
    EXPECT_TRUE(scene.world.Find("OmakeUICanvas")->activeSelf());
    EXPECT_FALSE(scene.world.Find("MainUICanvas")->activeSelf());
    // The request is used up by the start, which is why the second load opens the main interface.
    EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);

    scene.world.LoadSceneNow("GameScene");
    EXPECT_TRUE(scene.world.Find("MainUICanvas")->activeSelf());
    EXPECT_FALSE(scene.world.Find("OmakeUICanvas")->activeSelf());
}

}  // namespace
}  // namespace yuki

namespace yuki {
namespace {

// Multiplies the alphas of the object and its ancestors: 0.5 inside 0.5 shows at 0.25, and a
// single 0 hides everything below it.
float ShownAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

TEST(GameScene, StoryDialogueStaysInViewWhileTheMainInterfaceFadesOut) {
    MemorySaveStore store;
    Scene scene(store);
    Event story;
    story.sentences = {"雪が深い。"};
    story.mainUIHideFlag = true;
    Dialogue::instance()->StartDialogueEvent(story, nullptr, nullptr);
    StepFrames(scene.world, 60);
    EXPECT_EQ(ShownAlpha(*ItemBox::instance()->gameObject().parent()), 0.0f)
        << "the main interface is faded out";
    // This fails if the box hangs below the faded group, whose 0 would carry through.
    EXPECT_EQ(ShownAlpha(*Dialogue::instance()->dialogueBox), 1.0f);
}

}  // namespace
}  // namespace yuki
