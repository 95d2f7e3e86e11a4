#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/UiTree.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/QuizContent.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizPanelBuilder.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "tests/support/QuietLog.h"
#include "tests/support/SessionParts.h"

namespace yuki::test {

inline QuizPicture Picture(const char* name, const char* mark) { return {name, mark, Color::White()}; }

// Three dials, two shapes of four, two hills of three, two notes.
inline QuizContent FixtureQuizzes() {
    QuizContent content;
    content.quiz0Answers = {3, 0, 9};
    content.quiz3Pictures = {Picture("Circle", "●"), Picture("Square", "■"), Picture("Star", "★"),
                             Picture("Triangle", "▲")};
    content.quiz3Answers = {Quiz3ImageType::Triangle, Quiz3ImageType::Square};
    content.quiz5Pictures = {Picture("High", "高"), Picture("Medium", "中"), Picture("low", "低")};
    content.quiz5Answers = {HillType::low, HillType::High};
    content.quiz6Answers = {NoteType::flat, NoteType::note3};
    return content;
}

// A game scene with every manager the outcomes talk to, started as start-up
// leaves it: all quizzes created (1, 2 and 4 generated), the panel closed, the
// clock at 40 at scene 0, and the opening fade-in over.
class QuizPanelFixture : public ::testing::Test, protected SessionParts {
  protected:
    QuietLog quiet;
    void SetUp() override {
        Time::Reset();
        Random::Seed(5);
        Log::Clear();
        BuildSave();
        BuildCanvas(true);
        // The ice axe's finding is told by quiz 0's own message.
        BuildItemBar(6, [](Item& item) { item.hideGetDialogue = item.itemName == ItemName::IceAxe; });
        BuildChecklist({ItemName::Zelt, ItemName::MakeHouse}, {"-"}, {"+"});
        BuildDialogue();
        BuildSoundManager();
        BuildClock();
        clock->SetCurrentTime(40);
        BuildScreen();
        BuildField({ItemName::Terrain_NoBase, ItemName::Terrain_Base, ItemName::Zoom_SnowCaveCollider,
                    ItemName::EventBivouacCollider},
                   [](ItemName name) {
                       return name == ItemName::Terrain_NoBase || name == ItemName::EventBivouacCollider;
                   });
        BuildCamera(
            {[](int scene, int direction) {
                 return Vec3{100.0f * static_cast<float>(scene), 0, 10.0f * static_cast<float>(direction)};
             },
             [](int scene) {
                 return std::optional<Vec3>{{100.0f * static_cast<float>(scene), 5, 50}};
             }});
        BuildEvents(EveryEvent());
        panel = &BuildQuizPanel(*canvas, FixtureQuizzes());
        panel->AllQuizOpen();
        _GenerateQuizzes();
        panel->CloseQuizPanel();
        Frames(45);
        Log::Clear();
        sound.Clear();
    }

    // A tap through the engine's routing at the middle of the object's laid-out rectangle.
    void Tap(const GameObject& object) {
        UiTree::Collect(world, Canvas::kReferenceSize);
        router.TapAt(object.GetComponent<RectTransform>()->canvasRect().Center());
    }
    GameObject& Content(int quiz) const { return *panel->quizContens[static_cast<std::size_t>(quiz)]; }
    GameObject& AnswerButton(int quiz) const {
        return Content(quiz).transform().Find("Answer")->gameObject();
    }
    void Hold(std::vector<ItemName> items) { Give(items); }
    bool Owns(ItemName item) const { return box->IsHaving(item); }

    TapRouter router{world};
    QuizPanel* panel = nullptr;

  private:
    static void _GenerateQuizzes() {
        Quiz1::instance()->CreateQuiz();
        Quiz2::instance()->CreateQuiz();
        Quiz4::instance()->CreateQuiz4Map();
    }
};

}  // namespace yuki::test
