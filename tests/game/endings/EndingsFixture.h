#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/EndingManager.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/services/ReviewService.h"
#include "game/session/SessionSaves.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "tests/game/events/EventsFixture.h"

namespace yuki::test {

// Counts the review prompts instead of asking a store; the store never answers,
// so what happens after the request is not these tests' business.
class CountingReviews : public ReviewService {
  public:
    explicit CountingReviews(int& asked) : _asked(asked) {}
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        ++_asked;
        return std::make_shared<ReviewOperation>();
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
        return std::make_shared<ReviewOperation>();
    }

  private:
    int& _asked;
};

// What reached the speakers, and whether the field's loop was stopped.
class SpeakerLog : public AudioOutput {
  public:
    std::vector<std::string> clips;
    int loopStops = 0;
    void PlayOneShot(const AudioSource&, const std::string& clip, float) override { clips.push_back(clip); }
    void StopOneShots(const AudioSource&) override {}
    void StartLoop(const AudioSource&, const std::string&, float) override {}
    void SetLoopVolume(const AudioSource&, float) override {}
    void SetLoopPaused(const AudioSource&, bool) override {}
    void StopLoop(const AudioSource&) override { ++loopStops; }
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
};

// The ten endings, numbered in reverse so that a number is never mistaken for a name.
inline EndingDataBase FixtureEndings() {
    EndingDataBase endings;
    for (int i = 0; i < EnumCount<EndingName>(); ++i) {
        Ending ending;
        ending.endingName = static_cast<EndingName>(i);
        ending.endingNo = EnumCount<EndingName>() - 1 - i;
        ending.endingNameForDisplay = std::string(EnumText(ending.endingName)) + "の題";
        ending.endingDescription = std::string(EnumText(ending.endingName)) + "の説明";
        ending.survivedEnding = ending.endingName >= EndingName::SurviveEnd1;
        endings.endingList.push_back(ending);
    }
    return endings;
}

// The needs the night is decided on.
inline const std::vector<ItemName>& Needs() {
    static const std::vector<ItemName> needs{
        ItemName::MakeHouse, ItemName::SleepingBag, ItemName::CallForHelp, ItemName::Water,
        ItemName::Fish,      ItemName::Zelt,        ItemName::OthersHelp,  ItemName::FireTorch};
    return needs;
}

// Fade starts and first sightings, in seconds from the moment watching began.
struct Timeline {
    std::vector<double> fadeIns;
    std::vector<double> fadeOuts;
    std::map<std::string, double> first;
    bool Saw(const std::string& name) const { return first.count(name) > 0; }
    double At(const std::string& name) const {
        auto found = first.find(name);
        return found == first.end() ? -1.0 : found->second;
    }
};

struct Probe {
    std::string name;
    std::function<bool()> holds;
};

// A whole game session for the day's end: save store, screen, clock, sound,
// checklist, dialogue, the lit fire in the field, a camera over ten scenes
// of four views and one zoom point each, the events and the endings.
class EndingsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        AudioSource::SetOutput(&speakers);
        UseReviewService(std::make_unique<CountingReviews>(reviewsAsked));
        world.RegisterScene("GameScene", [this] { BuildSession(); });
        world.LoadSceneNow("GameScene");
        _SettleOpening();
        Log::Clear();
        speakers.clips.clear();
    }
    void TearDown() override {
        AudioSource::SetOutput(nullptr);
        UseReviewService(nullptr);
    }

    // The next play: the scene built anew over the same store, its endings loaded as at start-up.
    void NextPlay() {
        world.LoadSceneNow("GameScene");
        save->LoadEndingState();
        _SettleOpening();
    }
    // A first play: nothing saved yet.
    void FirstPlay() {
        for (const std::string& key : store.Keys()) store.Delete(key);
        NextPlay();
        speakers.clips.clear();
        speakers.loopStops = 0;
    }

    // The managers of one game scene over `store`, as at a fresh load.
    void BuildSession() {
        save = &GameObject::Create("SaveDataManager").AddComponent<SaveDataManager>();
        save->store = &store;
        LinkSaveSeams(*save);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<RectTransform>().Stretch();
        mainUI = &canvasObject.AddComponent<CanvasGroup>();
        screen = &BuildScreenManager(*mainUI);
        clock = &BuildTimeController(canvasObject, GameObject::Create("Sun").transform());
        checklist = &BuildRequiredItemBox(canvasObject, _ChecklistRows());
        dialogue = &BuildDialogue(canvasObject);
        sound = &BuildSoundManager();
        _BuildField();
        _BuildCamera();
        events = &BuildEventManager(_Events(), canvasObject);
        endings = &BuildEndingManager(FixtureEndings());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 30))); }
    void Tick(std::initializer_list<ItemName> needs) {
        for (ItemName need : needs) checklist->SetItem(need);
    }

    // Steps `seconds`, noting each fade's start and when each probe first held.
    Timeline Watch(double seconds, std::vector<Probe> probes = {}) {
        Timeline line;
        int frames = static_cast<int>(std::lround(seconds * 30));
        float before = _Alpha();
        auto look = [&](int frame) {
            for (const Probe& probe : probes)
                if (!line.Saw(probe.name) && probe.holds()) line.first[probe.name] = frame / 30.0;
        };
        look(0);
        for (int frame = 1; frame <= frames; ++frame) {
            float shownBefore = before;
            Frames(1);
            float now = _Alpha();
            // A fade made in frame f sets its start value then and moves from frame f + 1.
            if (shownBefore >= 1.0f && now < 1.0f && now > 0.9f) line.fadeIns.push_back((frame - 1) / 30.0);
            if (shownBefore <= 0.0f && now > 0.0f && now < 0.1f) line.fadeOuts.push_back((frame - 1) / 30.0);
            before = now;
            look(frame);
        }
        return line;
    }

    // The dialogue is typing `line`, with `after` more lines queued behind it.
    bool Typing(const std::string& line, std::size_t after = 0) const {
        const std::string& typed = dialogue->dialogueText->text;
        return dialogue->dialogueBox->activeSelf() && !typed.empty() && line.rfind(typed, 0) == 0 &&
               dialogue->sentences.size() == after;
    }
    // The open dialogue's lines as the player will read them.
    std::vector<std::string> Lines() {
        Frames(120);
        if (!dialogue->dialogueBox->activeSelf()) return {};
        std::vector<std::string> lines{dialogue->dialogueText->text};
        for (auto queue = dialogue->sentences; !queue.empty(); queue.pop()) lines.push_back(queue.front());
        return lines;
    }
    // Reads every line but the last `keep` ones.
    void Read(std::size_t keep = 0) {
        while (dialogue->sentences.size() > keep) dialogue->DisplayNextSentence();
        if (keep == 0) dialogue->DisplayNextSentence();
        Frames(1);
    }
    // Reads the question and answers it.
    void Answer(bool yes) {
        while (!dialogue->sentences.empty()) dialogue->DisplayNextSentence();
        dialogue->DisplayNextSentence();
        yes ? dialogue->TapYesButton() : dialogue->TapNoButton();
    }
    // What an event record of the fixture says.
    static std::string Own(EventName name) { return std::string(EnumText(name)) + "の話"; }
    bool PanelShown() const { return endings->endingPanel->activeSelf(); }
    Probe PanelProbe() const {
        return {"panel", [this] { return PanelShown(); }};
    }
    Probe ClipProbe(const std::string& clip) const {
        return {clip, [this, clip] { return speakers.Count(clip) > 0; }};
    }
    Probe LineProbe(const std::string& name, const std::string& line, std::size_t after = 0) const {
        return {name, [this, line, after] { return Typing(line, after); }};
    }
    bool Reached(EndingName name) const {
        const BoolList& flags = endings->GetEndingFlagList();
        std::size_t no = static_cast<std::size_t>(EnumCount<EndingName>() - 1 - static_cast<int>(name));
        return no < flags.size() && flags[no];
    }

    World world;
    MemorySaveStore store;
    SpeakerLog speakers;
    SaveDataManager* save = nullptr;
    CanvasGroup* mainUI = nullptr;
    ScreenManager* screen = nullptr;
    TimeController* clock = nullptr;
    RequiredItemBox* checklist = nullptr;
    Dialogue* dialogue = nullptr;
    SoundManager* sound = nullptr;
    FieldItemManager* fieldItems = nullptr;
    CameraController* camera = nullptr;
    EventManager* events = nullptr;
    EndingManager* endings = nullptr;
    int reviewsAsked = 0;

  private:
    // The scene's own fade in from black at its start.
    void _SettleOpening() { Seconds(1.1); }
    float _Alpha() const { return screen->fader->gameObject().activeSelf() ? screen->fader->alpha : 0.0f; }
    static std::vector<RequiredItemRow> _ChecklistRows() {
        std::vector<RequiredItemRow> rows;
        for (ItemName need : Needs()) rows.push_back({need, std::string(EnumText(need)), {}, {}});
        return rows;
    }
    // The questions of the endings wait for Yes or No.
    static EventDataBase _Events() {
        EventDataBase records = FixtureEvents();
        for (Event& record : records.eventList)
            if (record.eventName == EventName::BadEnd6 || record.eventName == EventName::GameOver ||
                record.eventName == EventName::Check_goto_DarkCave ||
                (record.eventName >= EventName::BadEnd1 && record.eventName <= EventName::BadEnd3))
                record.hasBranchEvent = true;
        return records;
    }
    void _BuildField() {
        GameObject& root = GameObject::Create("Field");
        root.SetActive(false);
        fieldItems = &root.AddComponent<FieldItemManager>();
        GameObject& fire = GameObject::Create("Fire_Set", &root);
        auto& item = fire.AddComponent<FieldItem>();
        item.itemName = ItemName::Fire_Set;
        fieldItems->fieldItems.push_back(&item);
        root.SetActive(true);
    }
    void _BuildCamera() {
        GameObject& views = GameObject::Create("Views");
        std::vector<PositionList> scenes(10);
        for (std::size_t s = 0; s < scenes.size(); ++s) {
            for (int d = 0; d < 4; ++d) {
                Transform& view =
                    GameObject::Create(std::to_string(s) + "/" + std::to_string(d), &views).transform();
                view.SetPosition({10.0f * static_cast<float>(s), 2, static_cast<float>(d)});
                scenes[s].List.push_back(&view);
            }
            Transform& zoom = GameObject::Create(std::to_string(s) + "/zoom", &views).transform();
            zoom.SetPosition({10.0f * static_cast<float>(s), 1, 5});
            scenes[s].ZoomList.push_back(&zoom);
        }
        GameObject& object = GameObject::Create("Camera");
        object.SetActive(false);
        object.AddComponent<Camera>();
        camera = &object.AddComponent<CameraController>();
        camera->_cameraPositionsList = scenes;
        object.SetActive(true);
        camera->SetSceneState(0, 0);
    }
};

}  // namespace yuki::test
