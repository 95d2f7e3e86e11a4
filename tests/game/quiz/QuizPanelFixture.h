/*
 * Builds a small game scene by hand and gives tests the means to drive it and read its outcome.
 * SetUp fills the World with a canvas, managers, field items and camera views, then opens the quiz
 * panel, generates the puzzles and closes it again. A test then advances time with Frames, presses
 * buttons with Tap, and reads the result from the item box, the event flags, the field items, the
 * dialogue and the recorded clips. The managers are reached through plain pointers that SetUp
 * fills, so none of the helpers work before it has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/inventory/FieldItem.h"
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
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki::test {

// Seconds per world step: Frames(45) is 1.5 seconds and Frames(90) is 3.
constexpr double kFrame = 1.0 / 30.0;

// The one-shot clips that reached the speakers.
class ClipRecorder : public AudioOutput {
  public:
    // Kept in playing order with repeats, so a test can count a clip as well as look for it.
    std::vector<std::string> clips;
    void PlayOneShot(const AudioSource&, const std::string& clip, float) override { clips.push_back(clip); }
    void StopOneShots(const AudioSource&) override {}
    // Loops leave no trace in clips, so Played answers false for a sound that was started only as
    // a loop.
    void StartLoop(const AudioSource&, const std::string&, float) override {}
    void SetLoopVolume(const AudioSource&, float) override {}
    void SetLoopPaused(const AudioSource&, bool) override {}
    void StopLoop(const AudioSource&) override {}
    bool Played(const std::string& clip) const {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

inline QuizPicture Picture(const char* name, const char* mark) { return {name, mark, Color::White()}; }

// Three dials, two shapes of four, two hills of three, two notes.
inline QuizContent FixtureQuizzes() {
    QuizContent content;
    content.quiz0Answers = {3, 0, 9};
    content.quiz3Pictures = {Picture("Circle", "●"), Picture("Square", "■"), Picture("Star", "★"),
                             Picture("Triangle", "▲")};
    content.quiz3Answers = {Quiz3ImageType::Triangle, Quiz3ImageType::Square};
    content.quiz5Pictures = {Picture("High", "高"), Picture("Medium", "中"), Picture("low", "低")};
    // Medium is left out of the answer, so a wrong picture exists for either hill.
    content.quiz5Answers = {HillType::low, HillType::High};
    content.quiz6Answers = {NoteType::flat, NoteType::note3};
    return content;
}

// A game scene with every manager the outcomes talk to, started as start-up
// leaves it: all quizzes created (1, 2 and 4 generated), the panel closed, the
// clock at 40 at scene 0, and the opening fade-in over.
class QuizPanelFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Time, Random, Log and the audio output are reached through static calls and outlive a
        // single test, so they are put into a known state before any object is created.
        Time::Reset();
        // A fixed seed makes the generated puzzles repeatable. An extra random draw between here
        // and _GenerateQuizzes could change them.
        Random::Seed(5);
        Log::SetEcho(false);
        Log::Clear();
        AudioSource::SetOutput(&sound);
        save = &GameObject::Create("SaveDataManager").AddComponent<SaveDataManager>();
        // Attached before the inventory, clock and events are built, so what they save or load
        // through this manager stays in memory and starts empty for each test.
        save->store = &store;
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<RectTransform>().Stretch();
        auto& mainUI = canvasObject.AddComponent<CanvasGroup>();
        canvas = &canvasObject;
        _BuildInventory();
        dialogue = &BuildDialogue(*canvas);
        BuildSoundManager();
        clock = &BuildTimeController(*canvas, GameObject::Create("Sun").transform());
        clock->SetCurrentTime(40);
        screen = &BuildScreenManager(mainUI);
        _BuildField();
        _BuildCamera();
        events = &BuildEventManager(_Events(), *canvas);
        panel = &BuildQuizPanel(*canvas, FixtureQuizzes());
        // _GenerateQuizzes dereferences the quiz instances unchecked, so the quizzes must exist by
        // then. Opening them first and closing the panel afterwards keeps that order.
        panel->AllQuizOpen();
        _GenerateQuizzes();
        panel->CloseQuizPanel();
        Frames(45);
        // Drops what building and the fade logged or played, so a test sees just the messages and
        // clips it causes itself.
        Log::Clear();
        sound.clips.clear();
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it. Detaching it here keeps the
        // static output from pointing at a destroyed object in the next test.
        AudioSource::SetOutput(nullptr);
        Log::SetEcho(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // A tap through the engine's routing at the middle of the object's laid-out rectangle.
    void Tap(const GameObject& object) {
        // Called for the layout it brings up to date; the returned tree is dropped. Without it,
        // canvasRect could be stale after a panel has opened or moved.
        UiTree::Collect(world, Canvas::kReferenceSize);
        // The tap goes to a point, not to the object, so something lying over that centre can take
        // it instead. The object must have a RectTransform.
        router.TapAt(object.GetComponent<RectTransform>()->canvasRect().Center());
    }
    GameObject& Content(int quiz) const { return *panel->quizContens[static_cast<std::size_t>(quiz)]; }
    GameObject& AnswerButton(int quiz) const {
        // The button is found by name, and a quiz without an "Answer" child would be a null
        // dereference here.
        return Content(quiz).transform().Find("Answer")->gameObject();
    }
    void Hold(std::vector<ItemName> items) {
        for (ItemName item : items) box->SetItem(item);
        // Gaining an item can open a message. Closing it, then waiting a third of a second, keeps
        // it out of what Said returns later.
        dialogue->EndDialogue();
        Frames(10);
    }
    bool Owns(ItemName item) const { return box->IsHaving(item); }
    bool Flag(EventName name) const { return events->GetEventFlagState(name); }
    bool Present(ItemName item) const { return fieldItems->IsActive(item); }
    // The lines of the open dialogue, once typed out; none when it is closed.
    std::vector<std::string> Said() {
        Frames(90);
        if (!dialogue->dialogueBox->activeSelf()) return {};
        std::vector<std::string> lines{dialogue->dialogueText->text};
        // Walks a copy of the queue, so reading does not advance the dialogue. With "a" on show
        // and "b" and "c" waiting, the result is a, b, c.
        for (auto queue = dialogue->sentences; !queue.empty(); queue.pop()) lines.push_back(queue.front());
        return lines;
    }

    World world;
    // Holds on to world, so it has to be declared after it: members are initialised in declaration
    // order.
    TapRouter router{world};
    MemorySaveStore store;
    ClipRecorder sound;
    // From here down the pointers own nothing; they are null until SetUp sets them.
    GameObject* canvas = nullptr;
    SaveDataManager* save = nullptr;
    ItemBox* box = nullptr;
    RequiredItemBox* checklist = nullptr;
    Dialogue* dialogue = nullptr;
    TimeController* clock = nullptr;
    ScreenManager* screen = nullptr;
    FieldItemManager* fieldItems = nullptr;
    CameraController* camera = nullptr;
    EventManager* events = nullptr;
    QuizPanel* panel = nullptr;

  private:
    static EventDataBase _Events() {
        EventDataBase records;
        // The last enumerator gets no record: a count of 5 gives records 0 to 3. ID and enum value
        // are equal, and the sentence is the event's own name, so the dialogue text tells which
        // event ran.
        for (int i = 0; i < EnumCount<EventName>() - 1; ++i) {
            Event record;
            record.eventName = static_cast<EventName>(i);
            record.eventID = i;
            record.sentences = {std::string(EnumText(record.eventName))};
            records.eventList.push_back(record);
        }
        return records;
    }
    void _BuildInventory() {
        ItemDataBase items;
        for (int i = 0; i < EnumCount<ItemName>() - 1; ++i) {
            Item item;
            item.itemName = static_cast<ItemName>(i);
            item.itemNameForDisplay = std::string(EnumText(item.itemName));
            // The ice axe's finding is told by quiz 0's own message.
            item.hideGetDialogue = item.itemName == ItemName::IceAxe;
            items.itemList.push_back(item);
        }
        BuildItemGenerator(items);
        box = &BuildItemBox(*canvas, 6);
        std::vector<RequiredItemRow> rows;
        for (ItemName need : {ItemName::Zelt, ItemName::MakeHouse})
            rows.push_back({need, std::string(EnumText(need)), {"-"}, {"+"}});
        checklist = &BuildRequiredItemBox(*canvas, rows);
    }
    void _BuildField() {
        GameObject& root = GameObject::Create("Field");
        // Inactive until the list below is full, so the manager does not start with items missing.
        root.SetActive(false);
        fieldItems = &root.AddComponent<FieldItemManager>();
        for (ItemName name : {ItemName::Terrain_NoBase, ItemName::Terrain_Base,
                              ItemName::Zoom_SnowCaveCollider, ItemName::EventBivouacCollider}) {
            GameObject& object = GameObject::Create(std::string(EnumText(name)), &root);
            object.AddComponent<FieldItem>().itemName = name;
            // Two objects start present and two absent, so an outcome that swaps them shows in
            // Present both ways.
            object.SetActive(name == ItemName::Terrain_NoBase || name == ItemName::EventBivouacCollider);
            fieldItems->fieldItems.push_back(object.GetComponent<FieldItem>());
        }
        root.SetActive(true);
    }
    void _BuildCamera() {
        GameObject& views = GameObject::Create("Views");
        std::vector<PositionList> scenes(10);
        for (std::size_t s = 0; s < scenes.size(); ++s) {
            const float x = 100.0f * static_cast<float>(s);
            for (int d = 0; d < 4; ++d) {
                Transform& view =
                    GameObject::Create(std::to_string(s) + "/" + std::to_string(d), &views).transform();
                // Each view has a position of its own, so the camera's place tells scene and
                // direction: scene 8, direction 2 is (800, 0, 20), and that scene's zoom is (800,
                // 5, 50).
                view.localPosition = {x, 0, 10.0f * static_cast<float>(d)};
                scenes[s].List.push_back(&view);
            }
            Transform& zoom = GameObject::Create(std::to_string(s) + "/zoom", &views).transform();
            zoom.localPosition = {x, 5, 50};
            scenes[s].ZoomList.push_back(&zoom);
        }
        GameObject& object = GameObject::Create("Camera");
        // As with the field, the camera is activated after its position list is set, and
        // SetSceneState follows once it is active.
        object.SetActive(false);
        object.AddComponent<Camera>();
        camera = &object.AddComponent<CameraController>();
        camera->_cameraPositionsList = scenes;
        object.SetActive(true);
        camera->SetSceneState(0, 0);
    }
    static void _GenerateQuizzes() {
        // Quizzes 0, 3, 5 and 6 take their answers from FixtureQuizzes; these three have none
        // there and must be generated. They share one seed, so changing their order can change the
        // puzzles.
        Quiz1::instance()->CreateQuiz();
        Quiz2::instance()->CreateQuiz();
        Quiz4::instance()->CreateQuiz4Map();
    }
};

}  // namespace yuki::test
