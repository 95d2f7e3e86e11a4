#pragma once

#include <gtest/gtest.h>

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
#include "game/endings/EndingSaves.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/services/ReviewService.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/SessionParts.h"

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
class EndingsFixture : public ::testing::Test, protected SessionParts {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        UseReviewService(std::make_unique<CountingReviews>(reviewsAsked));
        world.RegisterScene("GameScene", [this] { BuildSession(); });
        world.LoadSceneNow("GameScene");
        _SettleOpening();
        Log::Clear();
        sound.Clear();
    }
    void TearDown() override { UseReviewService(nullptr); }

    // The next play: the scene built anew over the same store, its endings loaded as at start-up.
    void NextPlay() {
        world.LoadSceneNow("GameScene");
        EndingSaves::LoadEndingState(*save);
        _SettleOpening();
    }
    // A first play: nothing saved yet.
    void FirstPlay() {
        for (const std::string& key : store.Keys()) store.Delete(key);
        NextPlay();
        sound.Clear();
    }

    // The managers of one game scene over `store`, as at a fresh load.
    void BuildSession() {
        BuildSave();
        BuildCanvas(true);
        BuildScreen();
        BuildClock();
        BuildChecklist(Needs());
        BuildDialogue();
        BuildSoundManager();
        BuildField({ItemName::Fire_Set}, [](ItemName) { return true; });
        BuildCamera({[](int scene, int direction) {
                         return Vec3{10.0f * static_cast<float>(scene), 2, static_cast<float>(direction)};
                     },
                     [](int scene) {
                         return std::optional<Vec3>{{10.0f * static_cast<float>(scene), 1, 5}};
                     }});
        BuildEvents(_Events());
        endings = &BuildEndingManager(FixtureEndings());
    }

    void Tick(std::initializer_list<ItemName> needs) {
        for (ItemName need : needs) checklist->SetItem(need);
    }

    // Steps `seconds`, noting each fade's start and when each probe first held.
    Timeline Watch(double seconds, std::vector<Probe> probes = {}) {
        Timeline line;
        int frames = FramesIn(seconds);
        float before = _Alpha();
        auto look = [&](int frame) {
            for (const Probe& probe : probes)
                if (!line.Saw(probe.name) && probe.holds()) line.first[probe.name] = FrameTime(frame);
        };
        look(0);
        for (int frame = 1; frame <= frames; ++frame) {
            float shownBefore = before;
            Frames(1);
            float now = _Alpha();
            // A fade made in frame f sets its start value then and moves from frame f + 1.
            if (shownBefore >= 1.0f && now < 1.0f && now > 0.9f) line.fadeIns.push_back(FrameTime(frame - 1));
            if (shownBefore <= 0.0f && now > 0.0f && now < 0.1f)
                line.fadeOuts.push_back(FrameTime(frame - 1));
            before = now;
            look(frame);
        }
        return line;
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
    bool PanelShown() const { return endings->endingPanel->activeSelf(); }
    Probe PanelProbe() const {
        return {"panel", [this] { return PanelShown(); }};
    }
    Probe ClipProbe(const std::string& clip) const {
        return {clip, [this, clip] { return sound.Count(clip) > 0; }};
    }
    Probe LineProbe(const std::string& name, const std::string& line, std::size_t after = 0) const {
        return {name, [this, line, after] { return Typing(line, after); }};
    }
    bool Reached(EndingName name) const {
        const BoolList& flags = endings->GetEndingFlagList();
        std::size_t no = static_cast<std::size_t>(EnumCount<EndingName>() - 1 - static_cast<int>(name));
        return no < flags.size() && flags[no];
    }

    EndingManager* endings = nullptr;
    int reviewsAsked = 0;

  private:
    // The scene's own fade in from black at its start.
    void _SettleOpening() { Seconds(1.1); }
    float _Alpha() const { return screen->fader->gameObject().activeSelf() ? screen->fader->alpha : 0.0f; }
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
};

}  // namespace yuki::test
