#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/events/EventManager.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/Texts.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

// How a play ends: the day's end, the quick bad endings on the way, the
// night's question and the survival chains. Every step is a timed sequence;
// the chains move on only when the player has read a scene's last line.
namespace yuki {

namespace {

// Both rescues by helicopter close on the same thoughts after the crew's first words.
std::vector<std::string> RescueLines(std::vector<std::string> firstWords) {
    const std::vector<std::string>& thoughts = LinesOf("ending.rescueThoughts");
    firstWords.insert(firstWords.end(), thoughts.begin(), thoughts.end());
    return firstWords;
}

ScreenManager* Screen() { return ScreenManager::instance(); }
CameraController* Rig() { return CameraController::instance(); }

void FadeOut() {
    if (ScreenManager* screen = Screen()) screen->StartFadeOut(Constants::endingFadeOutTime);
}

void FadeIn() {
    if (ScreenManager* screen = Screen()) screen->StartFadeIn(Constants::endingFadeInTime);
}

void FadeOutMainUI() {
    if (ScreenManager* screen = Screen()) screen->FadeOutMainUI();
}

void Play(OneShotAudioName clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayOnShotAudio(clip);
}

void Walk() {
    if (SoundManager* sound = SoundManager::instance()) sound->WalkSound();
}

// Pass `fadeOut` as true when the picture is still showing, as in BadEnd1 to BadEnd4 and
// SurvivedEnd4, and false when the last scene has already left the screen black.
void End(EndingName ending, bool fadeOut) {
    if (EndingCalls* endings = EndingCalls::instance()) endings->StartEnding(ending, fadeOut);
}

// The play is over once its ending begins: whether the player then reads the ending, goes back to
// the title or quits on the way, the next start is a new play. The gallery and the survived flag
// are no part of the play and stay.
void EndThePlay() {
    if (SaveDataManager* save = SaveDataManager::instance()) save->RemoveAllData();
}

void SetClock(float minutes) {
    if (TimeController* clock = TimeController::instance()) clock->SetCurrentTime(minutes);
}

void PutOutFire() {
    if (FieldItemManager* items = FieldItemManager::instance())
        items->ChangeActiveStateWithOutSave(ItemName::Fire_Set, false);
}

// The scenes given here, 6 and 3, are also the ones EndingMomentOf names for SurviveEnd3 and
// SurviveEnd4, with zoom 0, so a change here needs the same change there or the gallery picture
// shows another place.
void JumpTo(int scene) {
    if (CameraController* camera = Rig()) {
        camera->ChangeCurrentSceneImmediately(scene);
        camera->ZoomCameraOnImmediately(0);
    }
}

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

Sequence& NewSequence(const GameObject& owner) { return Tweens::Current().NewSequence().SetLink(owner); }

enum class Opening { FadeOut, FadeIn };

void Open(Opening opening) { opening == Opening::FadeIn ? FadeIn() : FadeOut(); }

// An ending scene without a middle step: the opening fade now, `show` 3 s later.
void PlayScene(const GameObject& owner, Opening opening, Tween::Callback show) {
    Open(opening);
    NewSequence(owner).AppendInterval(Constants::endingFadeInTime).AppendCallback(std::move(show));
}

// With a middle step: at 3 s `changes` (when given) and a fade in, `show` 3 s after that.
void PlayScene(const GameObject& owner, Opening opening, Tween::Callback changes, Tween::Callback show) {
    Open(opening);
    NewSequence(owner)
        .AppendInterval(Constants::endingFadeInTime)
        .AppendCallback([changes = std::move(changes)] {
            // Runs between the opening fade out and the fade in, so that a camera jump or a clock
            // change is not seen happening. Scenes with nothing to change pass nullptr, which
            // arrives here as an empty callback.
            if (changes) changes();
            FadeIn();
        })
        .AppendInterval(Constants::endingFadeInTime)
        .AppendCallback(std::move(show));
}

// Where the quick bad endings leave the rig before it moves.
struct RigStart {
    // Null when there is no camera. The position and angles beside it are copies taken before the
    // first move, so later targets count from a fixed start.
    Transform* rig = nullptr;
    Vec3 position;
    Vec3 euler;
};

// The common first step of BadEnd1 to BadEnd4: it ends the play before anything moves, then clears
// the dialogue and the interface out of the way. Without a camera it answers a null rig; the
// callers then skip their moves but still reach their ending.
RigStart TakeOverRig(EventManager& events) {
    events.gameOverFlag = true;
    EndThePlay();
    events.CloseDialogue();
    FadeOutMainUI();
    if (ScreenManager* screen = Screen()) screen->RaycastBlock();
    CameraController* camera = Rig();
    if (!camera) return {};
    Transform& rig = camera->transform();
    return {&rig, rig.position(), rig.eulerAngles()};
}

}  // namespace

// `next` is handed to the dialogue, which makes it the link between two scenes. Without a Dialogue
// instance nothing is shown and `next` does not run.
void EventManager::_ShowContent(std::function<void()> next) {
    if (Dialogue* dialogue = Dialogue::instance()) dialogue->StartDialogue(_content, std::move(next));
}

void EventManager::GameOver() {
    Log::Info("ゲーム終了");
    gameOverFlag = true;
    EndThePlay();
    if (ScreenManager* screen = Screen()) screen->RaycastBlock();
    CloseDialogue();
    // The checklist's way here has hidden the interface with its question; the clock's way hides it
    // too, so that the two endings of the day look alike whatever the picture lets through.
    FadeOutMainUI();
    Play(OneShotAudioName::endsound);
    if (gameOverObject) gameOverObject->SetActive(true);
    // The closing picture stands for 3 s, the fade to black gets another 3 s, and at 6 s the field
    // is changed behind it.
    NewSequence(gameObject())
        .AppendInterval(3.0)
        .AppendCallback(FadeOut)
        .AppendInterval(Constants::endingFadeInTime)
        .AppendCallback([this] {
            Hide(gameOverObject);
            // Scene 7 with zoom 0 is also the default viewpoint of EndingMoment, so the two have
            // to agree.
            if (CameraController* camera = Rig()) camera->ChangeCurrentSceneImmediately(7);
            SetClock(static_cast<float>(Constants::limitTime));
        })
        .AppendInterval(Constants::tweenTime)
        .OnComplete([] {
            if (CameraController* camera = Rig()) camera->ZoomCameraOnImmediately(0);
            // Comes last, after the camera and clock are in place, because the night's sequence
            // chosen here plays over that view.
            if (EndingCalls* endings = EndingCalls::instance()) endings->CheckEndingType();
        });
}

void EventManager::BadEnd1() {
    RigStart start = TakeOverRig(*this);
    _content.push_back(TextOf("ending.whoa"));
    Sequence& sequence = NewSequence(gameObject()).AppendInterval(1.0).AppendCallback(Walk);
    if (start.rig) {
        Tweens& tweens = Tweens::Current();
        Vec3 p = start.position;
        Vec3 r{start.euler.x - 80, start.euler.y, start.euler.z};
        sequence.Append(tweens.Jump(*start.rig, p + Vec3{0, -0.5f, -3}, 0.1f, 2, 2.0))
            .Append(tweens.Jump(*start.rig, p + Vec3{0, -0.5f, -6}, 0.1f, 2, 2.0))
            .Append(tweens.ShakePosition(*start.rig, 0.1, 1.0f, 30, 90))
            .Join(tweens.Rotate(*start.rig, r, 0.2));
    }
    // The fall lands at 5 s whether or not a rig moved.
    constexpr double kFall = 5.0;
    sequence
        .InsertCallback(kFall,
                        [this] {
                            Play(OneShotAudioName::split);
                            _ShowContent(nullptr);
                        })
        .InsertCallback(kFall + Constants::endingFadeOutTime, [] { End(EndingName::BadEnd1, true); });
}

void EventManager::BadEnd2() {
    RigStart start = TakeOverRig(*this);
    Sequence& sequence = NewSequence(gameObject()).AppendInterval(1.0).AppendCallback(Walk);
    constexpr double kFog = 11.0;
    if (start.rig) {
        Tweens& tweens = Tweens::Current();
        Vec3 e = start.euler;
        sequence.Append(tweens.Jump(*start.rig, start.position + Vec3{0, 0, -12.5f}, 0.1f, 6, 6.0))
            .Append(tweens.Rotate(*start.rig, Vec3{e.x, e.y + 60, e.z}, 4.0));
    }
    Transform* rig = start.rig;
    sequence
        .InsertCallback(kFog,
                        [this] {
                            _content.push_back(TextOf("ending.fog"));
                            _ShowContent(nullptr);
                        })
        .InsertCallback(kFog + 1.0, [this, rig] {
            _content = {TextOf("ending.whoa")};
            _ShowContent(nullptr);
            if (rig) Tweens::Current().ShakePosition(*rig, 1.0, 1.0f, 60, 90);
            End(EndingName::BadEnd2, true);
        });
}

// Has no camera move, so the returned rig is not needed; the takeover is called for its effects on
// the play and the screen.
void EventManager::BadEnd3() {
    TakeOverRig(*this);
    NewSequence(gameObject()).AppendInterval(1.0).AppendCallback([] { End(EndingName::BadEnd3, true); });
}

void EventManager::BadEnd4() {
    RigStart start = TakeOverRig(*this);
    Sequence& sequence = NewSequence(gameObject()).AppendInterval(1.0);
    if (start.rig)
        sequence.Append(Tweens::Current().Jump(*start.rig, start.position + Vec3{5, 0, 5}, 0.1f, 2, 2.0));
    sequence.InsertCallback(3.0, [this] {
        _content.push_back(TextOf("ending.whoa"));
        _ShowContent(nullptr);
        End(EndingName::BadEnd4, true);
    });
}

// The ending decision has just started a fade in; each question fades in again before it asks.
void EventManager::CheckBadEnd6FromSurvivedEnd1(const Event& _event) {
    // Waits one fade-in time longer than the SurvivedEnd2 question before its own fade in.
    NewSequence(gameObject())
        .AppendInterval(Constants::endingFadeOutTime)
        .AppendInterval(Constants::endingFadeInTime)
        .AppendCallback(FadeIn)
        .AppendInterval(Constants::endingFadeInTime)
        .AppendCallback([this, _event] {
            // The event is captured by value, because the question is asked seconds after this
            // call returned. The first callback leads to BadEnd6, the second carries on with the
            // survival.
            if (Dialogue* dialogue = Dialogue::instance())
                dialogue->StartDialogueEvent(
                    _event, [this] { BadEnd6(); }, [this] { StartEvent(EventName::SurviveEnd1, 0); });
        });
}

void EventManager::CheckBadEnd6FromSurvivedEnd2(const Event& _event) {
    NewSequence(gameObject())
        .AppendInterval(Constants::endingFadeOutTime)
        .AppendCallback(FadeIn)
        .AppendInterval(Constants::endingFadeInTime)
        .AppendCallback([this, _event] {
            if (Dialogue* dialogue = Dialogue::instance())
                dialogue->StartDialogueEvent(
                    _event, [this] { BadEnd6(); }, [this] { StartEvent(EventName::SurviveEnd2, 0); });
        });
}

void EventManager::BadEnd6() {
    _content.clear();
    CloseDialogue();
    PlayScene(gameObject(), Opening::FadeOut, nullptr, [this] {
        _content = LinesOf("ending.snowEaten");
        if (ScreenManager* screen = Screen()) screen->ShowerSnowOff();
        _ShowContent([this] { BadEnd6NextScene1(); });
    });
}

void EventManager::BadEnd6NextScene1() {
    CloseDialogue();
    _content = LinesOf("ending.shivering");
    PlayScene(gameObject(), Opening::FadeOut, nullptr,
              [this] { _ShowContent([this] { BadEnd6NextScene2(); }); });
}

void EventManager::BadEnd6NextScene2() {
    // No fade in follows here, so the screen is already black when the ending starts and no second
    // fade is asked for.
    PlayScene(gameObject(), Opening::FadeOut, [] { End(EndingName::BadEnd6, false); });
}

// The night, the first scene of every survival chain, over a picture fading in from black.
void EventManager::_Night(const char* logLine, const std::vector<std::string>& lines,
                          void (EventManager::*next)()) {
    CloseDialogue();
    FadeOutMainUI();
    if (logLine) Log::Info(logLine);
    _content.insert(_content.end(), lines.begin(), lines.end());
    PlayScene(gameObject(), Opening::FadeIn,
              [this, next] { _ShowContent([this, next] { (this->*next)(); }); });
}

void EventManager::SurvivedEnd1() {
    _Night("survivedEnd1", LinesOf("ending.shivering"), &EventManager::SurvivedEnd1NextScene1);
}

void EventManager::SurvivedEnd2() {
    _Night("survivedEnd2", LinesOf("ending.coldNight"), &EventManager::SurvivedEnd2NextScene1);
}

void EventManager::SurvivedEnd3() {
    _Night("survivedEnd3", LinesOf("ending.coldNight"), &EventManager::SurvivedEnd3NextScene1);
}

void EventManager::SurvivedEnd4() {
    _Night(nullptr, LinesOf("ending.coldNight"), &EventManager::SurvivedEnd4NextScene1);
}

// Found unconscious: the rescuers' voices over a black screen.
void EventManager::SurvivedEnd1NextScene1() {
    Log::Info("survivedEnd1NextScene1");
    FadeOutMainUI();
    _content = LinesOf("ending.foundUnconscious");
    PlayScene(gameObject(), Opening::FadeOut, [this] {
        _ShowContent([this] {
            Hide(eventSnow);
            End(EndingName::SurviveEnd1, false);
        });
    });
}

// Woken by the cold: the fire is out, the blizzard still blows.
void EventManager::SurvivedEnd2NextScene1() {
    _content = LinesOf("ending.wokenByCold");
    PlayScene(gameObject(), Opening::FadeOut, PutOutFire,
              [this] { _ShowContent([this] { SurvivedEnd2NextScene2(); }); });
}

void EventManager::SurvivedEnd2NextScene2() {
    _content = LinesOf("ending.helicopterAfterStorm");
    PlayScene(
        gameObject(), Opening::FadeOut,
        [this] {
            Hide(eventSnow);
            SetClock(static_cast<float>(Constants::startTime));
        },
        [this] { _ShowContent([this] { SurvivedEnd2NextScene3(); }); });
}

void EventManager::SurvivedEnd2NextScene3() {
    Play(OneShotAudioName::helicopter);
    _content = RescueLines(LinesOf("ending.rescueUnconscious"));
    PlayScene(gameObject(), Opening::FadeOut,
              [this] { _ShowContent([] { End(EndingName::SurviveEnd2, false); }); });
}

// Dawn after a good night: the blizzard and the fire are gone, the clock is back at the morning.
void EventManager::_Dawn(void (EventManager::*next)()) {
    _content = LinesOf("ending.dawn");
    PlayScene(
        gameObject(), Opening::FadeOut,
        [this] {
            Hide(eventSnow);
            PutOutFire();
            SetClock(static_cast<float>(Constants::startTime));
        },
        [this, next] { _ShowContent([this, next] { (this->*next)(); }); });
}

void EventManager::SurvivedEnd3NextScene1() { _Dawn(&EventManager::SurvivedEnd3NextScene2); }

void EventManager::SurvivedEnd3NextScene2() {
    _content = LinesOf("ending.helicopterAtDawn");
    PlayScene(
        gameObject(), Opening::FadeOut, [] { JumpTo(6); },
        [this] { _ShowContent([this] { SurvivedEnd3NextScene3(); }); });
}

void EventManager::SurvivedEnd3NextScene3() {
    Play(OneShotAudioName::helicopter);
    _content = RescueLines(LinesOf("ending.rescueWalking"));
    PlayScene(gameObject(), Opening::FadeOut,
              [this] { _ShowContent([] { End(EndingName::SurviveEnd3, false); }); });
}

void EventManager::SurvivedEnd4NextScene1() { _Dawn(&EventManager::SurvivedEnd4NextScene2); }

// The phone rings: mountain rescue, who have someone else to look for.
void EventManager::SurvivedEnd4NextScene2() {
    _content = LinesOf("ending.phoneCall");
    PlayScene(
        gameObject(), Opening::FadeOut, [] { JumpTo(3); },
        [this] { _ShowContent([this] { SurvivedEnd4NextScene3(); }); });
}

void EventManager::SurvivedEnd4NextScene3() {
    _content = LinesOf("ending.othersFirst");
    PlayScene(gameObject(), Opening::FadeOut, nullptr,
              [this] { _ShowContent([] { End(EndingName::SurviveEnd4, true); }); });
}

}  // namespace yuki
