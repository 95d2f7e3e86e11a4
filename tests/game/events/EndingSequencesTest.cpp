/*
 * Plays the day's end and the endings on the real managers of a game scene and checks when each
 * step falls, in seconds. A test starts an event or runs the clock out, answers or reads the
 * dialogue, then steps frames through Watch, which notes where fades begin and when probes first
 * hold. Watch counts from the moment it is called, so nothing may step frames between the trigger
 * and the call if the expected times are to hold. FirstPlay empties the store and loads the scene
 * anew, so rows of one table do not see each other's saves, flags or sounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/font/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Light.h"
#include "engine/scene/VisualEffect.h"
#include "engine/ui/Image.h"
#include "game/foundation/Constants.h"
#include "game/world/WorldSaves.h"
#include "tests/game/endings/EndingsFixture.h"

namespace yuki::test {
namespace {

// Adds up the differences of the three axes, so the tolerance of 1e-4 is shared by all of them. It
// absorbs the float rounding a moved position gathers.
bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) < 1e-4f; }

// Adds to the fixture what the longer sequences need: the camera's position, a test for full
// black, and a way to read a scene to its end and wait for the next.
class EndingSequences : public EndingsFixture {
  protected:
    Transform& Rig() const { return camera->transform(); }
    // Both halves are needed: a switched-off fader covers nothing, whatever alpha it still holds.
    bool FaderBlack() const {
        return screen->fader->gameObject().activeSelf() && screen->fader->alpha >= 1.0f;
    }
    // Reads the lines left and waits until the window has closed, which starts what follows.
    void Finish() {
        while (!dialogue->sentences.empty()) dialogue->DisplayNextSentence();
        // The queue is already empty while the last line is on show, so one more call is needed to
        // dismiss that line and close the window.
        dialogue->DisplayNextSentence();
        // The window takes some frames to close. The limit of 30 makes a window that stays open
        // fail the check below instead of looping for ever.
        for (int i = 0; i < 30 && dialogue->dialogueBox->activeSelf(); ++i) Frames(1);
        ASSERT_FALSE(dialogue->dialogueBox->activeSelf());
    }
    // Keeps the pointer itself, so it must be made after FirstPlay, which builds the scene's
    // objects anew, and used within the same play.
    Probe Hidden(const std::string& name, GameObject* object) const {
        return {name, [object] { return !object->activeSelf(); }};
    }
};

TEST_F(EndingSequences, TheDayEndsOnTheNightSceneWithTheDecisionByTheClockOrTheEvent) {
    for (bool byClock : {false, true}) {
        SCOPED_TRACE(byClock ? "by the clock" : "by the event");
        FirstPlay();
        // Of the needs the fixture lists, only OthersHelp and FireTorch stay unticked. With these
        // six the night is decided as SurviveEnd3, which the last check of the loop expects.
        Tick({ItemName::MakeHouse, ItemName::SleepingBag, ItemName::CallForHelp, ItemName::Water,
              ItemName::Fish, ItemName::Zelt});
        // FirstPlay leaves the log alone, so the message looked for below could otherwise come
        // from the round before.
        Log::Clear();
        if (byClock) {
            clock->AddEventCost(Constants::limitTime);
        } else {
            // The fixture makes GameOver a question, so this way needs a Yes. Answer steps no
            // frames, which leaves both ways at second 0 when Watch begins.
            events->StartEvent(EventName::GameOver, 0);
            Answer(true);
        }
        // Either way the play is over and erased at once, so that no start resumes the finished day.
        EXPECT_FALSE(store.HasKey(SaveKeys::EventFlagList));
        EXPECT_TRUE(events->gameOverFlag);
        EXPECT_TRUE(Log::Contains("ゲーム終了"));
        EXPECT_TRUE(events->gameOverObject->activeSelf());
        EXPECT_EQ(sound.Count("endsound"), 1);

        Timeline line = Watch(
            11, {Hidden("picture gone", events->gameOverObject),
                 {"scene 7", [this] { return camera->GetSceneState()[0] == 7; }},
                 // The jump there spends a move; the clock is then set to the full day.
                 {"clock full",
                  [this] { return camera->GetSceneState()[0] == 7 && clock->GetCurrentTime() == 500.0f; }},
                 {"zoomed",
                  [this] {
                      // The fixture puts the zoom point of scene n at (10n, 1, 5), so scene 7
                      // gives (70, 1, 5). The plain views stand at height 2 and cannot pass for
                      // it.
                      return Near(Rig().position(), {70, 1, 5});
                  }},
                 {"deciding", [this] { return events->nowEndingFlag; }},
                 LineProbe("night", ".....", 3)});
        // Comparing whole lists also rules out a second fade within the 11 seconds. The fade to
        // black starts at 3.0 and the picture is gone at 6.0, behind the black; the field returns
        // from 7.2, and the night's lines follow three seconds later, at 10.2.
        EXPECT_EQ(line.fadeOuts, std::vector<double>{3.0});
        EXPECT_EQ(line.fadeIns, std::vector<double>{7.2});
        EXPECT_EQ(line.At("picture gone"), 6.0);
        EXPECT_EQ(line.At("scene 7"), 6.0);
        EXPECT_EQ(line.At("clock full"), 6.0);
        EXPECT_EQ(line.At("zoomed"), 7.2);
        EXPECT_EQ(line.At("deciding"), 7.2);
        EXPECT_EQ(line.At("night"), 10.2);
        EXPECT_TRUE(events->GetEventFlagState(EventName::SurviveEnd3));
    }
}

// Once the closing picture shows, the field stays in sight and the day visibly closes over it: the dusk
// deepens, the light goes out, the snow thickens and the wind rises, until the fade to black. The sun has
// its strength back for the morning once the picture is gone.
TEST_F(EndingSequences, TheClosingPictureShowsTheDayGoingOut) {
    FirstPlay();
    // The light is put on the sun before the day closes. The test never sets its intensity, which
    // the last check wants back at 1.
    Light& sun = clock->_sunTransform->gameObject().AddComponent<Light>();
    sun.type = Light::Type::Directional;
    // The limit is reached in two steps, with two seconds between them, so that changes due to the
    // late hour have time to happen before the early values are read and are not taken for the
    // closing's work.
    clock->AddEventCost(Constants::limitTime - 60);
    Seconds(2);
    clock->AddEventCost(60);
    auto* veil = events->gameOverObject->GetComponent<Image>();
    ASSERT_NE(veil, nullptr);
    auto snow = [this] { return screen->snowEffect->GetFloat("Spawn Rate"); };
    Seconds(0.3);
    // Copies taken 0.3 seconds into the picture. The next look comes at 0.3 + 2.5 = 2.8, just
    // before the fade to black at 3.0, and the last at 6.8, after the picture has gone at 6.0 but
    // before the field fades in at 7.2.
    float earlyVeil = veil->color.a, earlyLift = screen->lift->lift.w, earlySnow = snow(),
          earlyWind = SoundManager::instance()->fieldAudioSource->volume(), earlySun = sun.intensity;
    EXPECT_LT(earlyVeil, 0.15f) << "the field is seen at first";
    Seconds(2.5);
    EXPECT_GT(veil->color.a, earlyVeil + 0.3f);
    EXPECT_LT(screen->lift->lift.w, earlyLift - 0.1f) << "darker";
    EXPECT_GT(snow(), earlySnow * 1.2f) << "thicker snow";
    EXPECT_GT(SoundManager::instance()->fieldAudioSource->volume(), earlyWind + 0.1f) << "the wind rises";
    EXPECT_LT(sun.intensity, earlySun * 0.5f) << "the light goes out";
    Seconds(4);
    EXPECT_FALSE(events->gameOverObject->activeSelf());
    EXPECT_FLOAT_EQ(sun.intensity, 1.0f);
}

// The night's blizzard is the snow that falls once the survival night begins: it was an effect the
// picture never drew.
TEST_F(EndingSequences, TheNightsBlizzardIsWhatFalls) {
    FirstPlay();
    Tick({ItemName::MakeHouse, ItemName::SleepingBag, ItemName::CallForHelp, ItemName::Water, ItemName::Fish,
          ItemName::Zelt});
    clock->AddEventCost(Constants::limitTime);
    // Nine seconds lie between the night's decision at 7.2 and its first line at 10.2.
    Seconds(9);
    ASSERT_TRUE(events->eventSnow->activeSelf());
    SceneRenderer pictures(nullptr);
    // The check reads the frame's data, not pixels: the snow handed on for drawing must carry the
    // rate of the event's own effect.
    RenderFrame frame = pictures.BuildScene(world, 540, 960);
    EXPECT_TRUE(frame.snow.visible);
    EXPECT_EQ(frame.snow.spawnRate, events->eventSnow->GetComponent<VisualEffect>()->GetFloat("Spawn Rate"));
    EXPECT_GT(frame.snow.spawnRate, Constants::maxSnowRate);
}

// An ending that runs from Yes to its screen without the player reading on. Times count from the
// answer.
struct QuickEnd {
    EventName event;
    EndingName ending;
    bool walks;
    std::vector<std::pair<std::string, double>> lines;  // each line with the moment it starts typing
    double fadeOut;
    double screen;
};

TEST_F(EndingSequences, QuickBadEndingsReachTheirScreensOnTime) {
    // In each row the screen appears three seconds after the fade to black starts, for example 5.5
    // and 8.5 for BadEnd1. BadEnd4 has no event of its own here: it is reached through
    // Check_goto_DarkCave.
    const std::vector<QuickEnd> ends{
        {EventName::BadEnd1, EndingName::BadEnd1, true, {{"うわっ!", 5.0}}, 5.5, 8.5},
        {EventName::BadEnd2,
         EndingName::BadEnd2,
         true,
         {{"霧がかなりかかっている。", 11.0}, {"うわっ!", 12.0}},
         12.0,
         15.0},
        {EventName::BadEnd3, EndingName::BadEnd3, false, {}, 1.0, 4.0},
        {EventName::Check_goto_DarkCave, EndingName::BadEnd4, false, {{"うわっ!", 3.0}}, 3.0, 6.0},
    };
    for (const QuickEnd& end : ends) {
        SCOPED_TRACE(std::string(EnumText(end.ending)));
        FirstPlay();
        sound.Clear();
        events->StartEvent(end.event, 0);
        // Saves a time by hand so that there is something to erase; without it the check after the
        // answer would pass on an empty store.
        WorldSaves::SaveCurrentTime(TimeController::instance()->GetCurrentTime());
        ASSERT_TRUE(store.HasKey(SaveKeys::CurrentTime));
        Answer(true);
        EXPECT_TRUE(events->gameOverFlag);
        EXPECT_FALSE(store.HasKey(SaveKeys::CurrentTime)) << "a quick ending ends the play at once";
        std::vector<Probe> probes{
            PanelProbe(), {"walk", [this] { return sound.Count("walk1") + sound.Count("walk2") > 0; }}};
        for (const auto& [text, at] : end.lines) probes.push_back(LineProbe(text, text));
        Timeline line = Watch(end.screen + 1, probes);
        EXPECT_EQ(line.fadeOuts, std::vector<double>{end.fadeOut});
        EXPECT_EQ(line.At("panel"), end.screen);
        // At returns -1 for a probe that never held, so -1 here means that no step was heard.
        EXPECT_EQ(line.At("walk"), end.walks ? 1.0 : -1.0);
        for (const auto& [text, at] : end.lines) EXPECT_EQ(line.At(text), at) << text;
        EXPECT_TRUE(Reached(end.ending));
        EXPECT_EQ(mainUI->alpha, 0.0f);
        // Asks about the whole hierarchy, because the box may stay switched on itself while a
        // parent hides it.
        EXPECT_FALSE(Dialogue::instance()->dialogueBox->activeInHierarchy())
            << "the card would show the last line through";
    }
}

TEST_F(EndingSequences, TheFallsMoveTheRigAlongTheirPaths) {
    struct Path {
        EventName event;
        double at;
        Vec3 offset;
    };
    // Offsets count from where the rig stands at the start of that play. The two BadEnd1 rows
    // sample one path twice: z goes from -3 to -6 while the height stays 0.5 below the start.
    for (Path path :
         {Path{EventName::BadEnd1, 3.0, {0, -0.5f, -3}}, Path{EventName::BadEnd1, 5.0, {0, -0.5f, -6}},
          Path{EventName::BadEnd2, 7.0, {0, 0, -12.5f}},
          Path{EventName::Check_goto_DarkCave, 3.0, {5, 0, 5}}}) {
        SCOPED_TRACE(std::string(EnumText(path.event)) + " at " + std::to_string(path.at));
        FirstPlay();
        Vec3 start = Rig().position();
        events->StartEvent(path.event, 0);
        Answer(true);
        Seconds(path.at);
        EXPECT_TRUE(Near(Rig().position(), start + path.offset));
    }
    FirstPlay();
    events->StartEvent(EventName::BadEnd1, 0);
    Answer(true);
    Seconds(6);
    // A quaternion and its negative are the same turn, hence the absolute value. A dot above
    // 0.9999 allows about 1.6 degrees of difference.
    EXPECT_GT(std::abs(Dot(Rig().rotation(), Quat::Euler(-80, 0, 0))), 0.9999f);
    EXPECT_EQ(sound.Count("split"), 1);
}

// One scene of an ending chain: its first line, how many lines, when they
// appear, the fades before them, and what the world looks like by then.
struct Scene {
    // Must be the line being typed while the other lines - 1 still wait, which checks the count as
    // well.
    std::string firstLine;
    std::size_t lines;
    // Counts from the chain's beginning for the first scene, and for later ones from the closing
    // of the window before.
    double showAt;
    std::vector<double> fadeOuts;
    std::vector<double> fadeIns;
    // May be empty, in which case the world is not checked.
    std::function<bool()> world;
};

// A run of scenes, each begun by finishing the one before. The closing fade list is empty where
// the last scene already plays on black.
struct Chain {
    std::string name;
    std::function<void()> begin;
    std::vector<Scene> scenes;
    EndingName ending;
    // After the last line: the fade to black, if any, and when the screen appears.
    std::vector<double> fadeOuts;
    double screenAt;
};

TEST_F(EndingSequences, ChainsMoveOnOnlyWhenEachSceneHasBeenRead) {
    // The table is built before the first FirstPlay, which replaces the managers. These checks
    // therefore go through the fixture each time they are called and hold no manager's pointer.
    auto snow = [this] { return events->eventSnow->activeSelf(); };
    auto fire = [this] { return fieldItems->IsActive(ItemName::Fire_Set); };
    auto morning = [this, snow, fire] { return !snow() && !fire() && clock->GetCurrentTime() == 40.0f; };
    auto at = [this](int scene) {
        return [this, scene] {
            return camera->GetSceneState()[0] == scene && Near(Rig().position(), {10.0f * scene, 1, 5});
        };
    };
    auto night = [this, snow] { return snow() && fieldItems->IsActive(ItemName::Fire_Set); };
    // The times follow a pattern: with a fade out at 0 and a fade in at 3, the lines come at 6; a
    // scene that stays black, or one that only fades in at 0, shows them at 3.
    const std::vector<Chain> chains{
        {"survival 1",
         [this] { events->StartEvent(EventName::SurviveEnd1, 0); },
         {{"寒さで震えが止まらない。", 4, 3, {}, {0}, night},
          {"「遭難者が見つかったぞ!」", 9, 3, {0}, {}, [this, snow] { return snow() && FaderBlack(); }}},
         EndingName::SurviveEnd1,
         {},
         3},
        {"survival 2",
         [this] { events->StartEvent(EventName::SurviveEnd2, 0); },
         {{".....", 4, 3, {}, {0}, night},
          {"...寒さで目がさめてしまった。", 4, 6, {0}, {3}, [snow, fire] { return snow() && !fire(); }},
          {".....", 6, 6, {0}, {3}, morning},
          {"「もしもし！」",
           8,
           3,
           {0},
           {},
           [this] { return FaderBlack() && sound.Count("helicopter") == 1; }}},
         EndingName::SurviveEnd2,
         {},
         3},
        {"survival 3",
         [this] { events->StartEvent(EventName::SurviveEnd3, 0); },
         {{".....", 4, 3, {}, {0}, night},
          {".....", 3, 6, {0}, {3}, morning},
          {"とてもいい天気だ。", 4, 6, {0}, {3}, at(6)},
          {"「大丈夫ですか！」",
           9,
           3,
           {0},
           {},
           [this] { return FaderBlack() && sound.Count("helicopter") == 1; }}},
         EndingName::SurviveEnd3,
         {},
         3},
        {"survival 4",
         [this] { events->StartEvent(EventName::SurviveEnd4, 0); },
         {{".....", 4, 3, {}, {0}, night},
          {".....", 3, 6, {0}, {3}, morning},
          {"とてもいい天気だ。", 7, 6, {0}, {3}, at(3)},
          {"話によると、やはり自分以外にも遭難者がいる可能性が高いそうだ。", 8, 6, {0}, {3}, at(3)}},
         EndingName::SurviveEnd4,
         {0},
         3},
        {"bad ending 6",
         [this] {
             // The question is answered within begin, so the first scene's times count from Yes
             // and not from the start of the event.
             events->StartEvent(EventName::BadEnd6, 1);
             Seconds(4);
             Answer(true);
         },
         {{".....", 3, 6, {0}, {3}, [this] { return !screen->snowEffect->gameObject().activeSelf(); }},
          {"寒さで震えが止まらない。", 4, 6, {0}, {3}, nullptr}},
         EndingName::BadEnd6,
         {0},
         6},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.name);
        FirstPlay();
        chain.begin();
        for (std::size_t i = 0; i < chain.scenes.size(); ++i) {
            SCOPED_TRACE("scene " + std::to_string(i));
            const Scene& scene = chain.scenes[i];
            if (i > 0) Finish();
            // Stops half a second after the lines are due, long enough to see them start.
            Timeline line = Watch(scene.showAt + 0.5, {LineProbe("lines", scene.firstLine, scene.lines - 1)});
            EXPECT_EQ(line.At("lines"), scene.showAt);
            EXPECT_EQ(line.fadeOuts, scene.fadeOuts);
            EXPECT_EQ(line.fadeIns, scene.fadeIns);
            EXPECT_TRUE(!scene.world || scene.world());
            // Unread, or with its last line still unread, a scene waits for the player.
            EXPECT_TRUE(Watch(30).fadeOuts.empty());
            // Leaves one line in the queue, so the second wait shows that even a nearly finished
            // scene does not move on by itself.
            Read(1);
            Timeline waiting = Watch(30);
            EXPECT_TRUE(waiting.fadeOuts.empty() && waiting.fadeIns.empty());
            EXPECT_TRUE(dialogue->dialogueBox->activeSelf());
        }
        Finish();
        Timeline last = Watch(chain.screenAt + 1, {PanelProbe()});
        EXPECT_EQ(last.At("panel"), chain.screenAt);
        EXPECT_EQ(last.fadeOuts, chain.fadeOuts);
        EXPECT_TRUE(Reached(chain.ending));
        EXPECT_EQ(sound.Count("ED"), chain.ending == EndingName::BadEnd6 ? 0 : 1);
    }
}

// The sub-type picks the survival that No leads to: 0 gives SurviveEnd1 and 1 gives SurviveEnd2.
// Both flags are checked each time, so setting the wrong one or both fails.
TEST_F(EndingSequences, TheNightsQuestionLeadsToASurvivalOnNo) {
    for (int subType : {0, 1}) {
        SCOPED_TRACE("sub-type " + std::to_string(subType));
        FirstPlay();
        events->StartEvent(EventName::BadEnd6, subType);
        EXPECT_TRUE(events->eventSnow->activeSelf());
        Seconds(7);
        Answer(false);
        Timeline line =
            Watch(3.5, {LineProbe("night", subType == 0 ? "寒さで震えが止まらない。" : ".....", 3)});
        EXPECT_EQ(line.At("night"), 3.0);
        EXPECT_EQ(events->GetEventFlagState(EventName::SurviveEnd1), subType == 0);
        EXPECT_EQ(events->GetEventFlagState(EventName::SurviveEnd2), subType == 1);
    }
}

TEST_F(EndingSequences, AnEndingWithoutItsRecordLeavesTheLastPictureWithoutAScreen) {
    struct Row {
        EndingName missing;
        std::function<void()> play;
        bool black;
    };
    // SurviveEnd1 has to be read through its two scenes, each given 3.5 seconds because its lines
    // come at 3, and ends on black. BadEnd3 needs only the answer, and without its record full
    // black is not reached.
    const std::vector<Row> rows{
        {EndingName::BadEnd3,
         [this] {
             events->StartEvent(EventName::BadEnd3, 0);
             Answer(true);
         },
         false},
        {EndingName::SurviveEnd1,
         [this] {
             events->StartEvent(EventName::SurviveEnd1, 0);
             Seconds(3.5);
             Finish();
             Seconds(3.5);
             Finish();
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(EnumText(row.missing)));
        FirstPlay();
        auto& list = endings->endingDataBase.endingList;
        // The fixture fills the list in the order of the enum, so the name's value is its index.
        // Each FirstPlay builds a full list again, so the erasure has to come after it and lasts
        // for one row.
        list.erase(list.begin() + static_cast<int>(row.missing));
        row.play();
        Timeline line = Watch(10, {PanelProbe()});
        EXPECT_FALSE(line.Saw("panel"));
        EXPECT_TRUE(line.fadeIns.empty());
        EXPECT_EQ(FaderBlack(), row.black);
        // The field stays out of reach either way.
        EXPECT_TRUE(screen->fader->gameObject().activeSelf());
        // The list still has ten flags with one record gone, and none is set: an ending without
        // its record does not count as reached.
        EXPECT_EQ(endings->GetEndingFlagList(), BoolList(10, false));
    }
}

}  // namespace
}  // namespace yuki::test
