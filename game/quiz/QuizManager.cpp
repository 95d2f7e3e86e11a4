/*
 * Turns a submitted puzzle answer into its consequences. Each CheckQuiz method asks its puzzle
 * whether the entries are right, passes the verdict through _Judge, applies the effects of the
 * branch taken and ends in _Finish. Message lines gather in _text, the only state held here, which
 * _Show hands to the dialogue and _Finish empties for the next submission. Other managers are
 * looked up at the moment of use, and an absent one just drops its effect. Quiz 3 alone spreads
 * its effects over a timed sequence that goes on after the panel has closed.
 */
#include "game/quiz/QuizManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/Texts.h"
#include "game/quiz/Quiz0.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz3.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz5.h"
#include "game/quiz/Quiz6.h"
#include "game/quiz/QuizPanel.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki {

namespace {

void AddMinutes(int minutes) {
    if (TimeController* clock = TimeController::instance()) clock->AddEventCost(minutes);
}

// With no item box the answer is false, so a quiz that needs an item is then judged wrong.
bool Holds(ItemName item) {
    const ItemBoxCalls* box = ItemBoxCalls::instance();
    return box && box->IsHaving(item);
}

void Take(ItemName item) {
    if (ItemBoxCalls* box = ItemBoxCalls::instance()) box->RemoveItemInSlots(item);
}

void Give(ItemName item) {
    if (ItemBoxCalls* box = ItemBoxCalls::instance()) box->SetItem(item);
}

void Tick(ItemName need) {
    if (ChecklistCalls* checklist = ChecklistCalls::instance()) checklist->SetItem(need);
}

void SetFlag(EventName name) {
    if (EventCalls* events = EventCalls::instance()) events->ChangeEventFlag(name, true);
}

// A missing event manager reads as a flag that is not set.
bool FlagSet(EventName name) {
    const EventCalls* events = EventCalls::instance();
    return events && events->GetEventFlagState(name);
}

void MoveTo(int scene) {
    if (CameraController* camera = CameraController::instance()) camera->ChangeCurrentScene(scene);
}

void Place(ItemName item, bool shown) {
    if (FieldItemManager* field = FieldItemManager::instance()) field->ChangeActiveState(item, shown);
}

void Play(OneShotAudioName clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayOnShotAudio(clip);
}

// Check is a pointer to a const member function of Quiz, called on the current instance. Without
// an instance the result is false and the caller takes its wrong-answer branch.
template <class Quiz, class Check>
bool Asks(Check check) {
    const Quiz* quiz = Quiz::instance();
    return quiz && (quiz->*check)();
}

}  // namespace

// A wrong answer adds no minutes and leaves the hint in the item box.
void QuizManager::CheckQuiz0Answer() {
    if (_Judge(Asks<Quiz0>(&Quiz0::CheckAllAnswer))) {
        _Show(LinesOf("quiz.pickaxeFound"));
        AddMinutes(10);
        Take(ItemName::Quiz0Hint);
        Give(ItemName::IceAxe);
        SetFlag(EventName::Quiz0);
    } else {
        _Show(LinesOf("quiz.justImagining"));
    }
    _Finish();
}

void QuizManager::CheckQuiz1Answer() {
    if (_Judge(Asks<Quiz1>(&Quiz1::CheckAnswer))) {
        // Gathered before the scene change but shown after it, so the dialogue starts once the
        // camera has been told to move.
        _Append(LinesOf("quiz.climbed"));
        MoveTo(2);
        AddMinutes(10);
        _Show();
        SetFlag(EventName::Quiz1);
    } else {
        _Show(LinesOf("quiz.cannotClimb"));
    }
    _Finish();
}

void QuizManager::CheckQuiz2Answer() {
    if (_Judge(Asks<Quiz2>(&Quiz2::CheckAnswer))) {
        _Append(LinesOf("quiz.crossed"));
        MoveTo(9);
        _Show();
        AddMinutes(10);
        SetFlag(EventName::Quiz2);
    } else {
        _Append(LinesOf("quiz.cannotCross"));
        // A wrong crossing stays in the same scene and only zooms out, where a right one moves to
        // scene 9.
        if (CameraController* camera = CameraController::instance()) camera->ZoomCameraOff();
        _Show();
    }
    // Quiz 2 alone starts afresh at every submission.
    if (Quiz2* quiz = Quiz2::instance()) quiz->InitQuizState();
    _Finish();
}

void QuizManager::CheckQuiz3Answer() {
    // Correct entries alone are not enough: with the Compass missing or CompassPart_Set unset, the
    // player gets the undecided message.
    const bool right = Asks<Quiz3>(&Quiz3::CheckAllAnswers) && Holds(ItemName::Compass) &&
                       FlagSet(EventName::CompassPart_Set);
    if (_Judge(right)) {
        // Set at once, whereas CanBivouac waits for the sequence to complete, so code that needs
        // the finished snow cave must test CanBivouac.
        SetFlag(EventName::Quiz3);
        _StartSnowCaveSequence();
    } else {
        _Show(LinesOf("quiz.snowCaveUndecided"));
    }
    _Finish();
}

void QuizManager::CheckQuiz4Answer() {
    if (_Judge(Asks<Quiz4>(&Quiz4::CheckAllAnswers) && Holds(ItemName::Quiz4Hint))) {
        _Show(LinesOf("quiz.passwordEntered"));
        Take(ItemName::Quiz4Hint);
        SetFlag(EventName::Quiz4);
    } else {
        _Show(LinesOf("quiz.passwordForgotten"));
    }
    // Outside both branches, so a wrong password costs time too: two misses and a hit add 30
    // minutes.
    AddMinutes(10);
    _Finish();
}

void QuizManager::CheckQuiz5Answer() {
    if (_Judge(Asks<Quiz5>(&Quiz5::CheckAllAnswers))) {
        SetFlag(EventName::Quiz5);
        Tick(ItemName::Zelt);
        _Show(LinesOf("quiz.tentFound"));
    } else {
        _Show(LinesOf("quiz.nothingComes"));
    }
    // Charged for either verdict, as in quiz 4.
    AddMinutes(10);
    _Finish();
}

void QuizManager::CheckQuiz6Answer() {
    if (_Judge(Asks<Quiz6>(&Quiz6::CheckAllAnswers) && Holds(ItemName::Quiz6Hint))) {
        // The fish hook's own message is all the player reads.
        Take(ItemName::Quiz6Hint);
        Give(ItemName::FishHook);
        SetFlag(EventName::Quiz6);
    } else {
        _Show(LinesOf("quiz.nothingComesShort"));
    }
    _Finish();
}

bool QuizManager::_Judge(bool right) {
    if (right) {
        Log::Info("全部あってる");
        Play(OneShotAudioName::inspiration);
    } else {
        Log::Info("解答がまちがえってる");
    }
    return right;
}

void QuizManager::_Append(const std::vector<std::string>& lines) {
    _text.insert(_text.end(), lines.begin(), lines.end());
}

void QuizManager::_Show() const {
    if (Dialogue* dialogue = Dialogue::instance()) dialogue->StartDialogue(_text);
}

// Lines add up rather than replace: showing A and then B without _Finish between them would show
// A, then A and B together.
void QuizManager::_Show(const std::vector<std::string>& lines) {
    _Append(lines);
    _Show();
}

// Every check has to end here, or the next message would begin with this one's lines.
void QuizManager::_Finish() {
    _text.clear();
    if (QuizPanel* panel = QuizPanel::instance()) panel->CloseQuizPanel();
}

void QuizManager::_StartSnowCaveSequence() {
    // Started and forgotten: the fader swallows every tap until it has faded back in.
    auto& sequence = Tweens::Current().NewSequence();
    // The callbacks capture nothing and look the managers up when they run, so they hold no
    // pointer to this object during the waits.
    sequence.AppendCallback([] {
        if (ScreenManager* screen = ScreenManager::instance())
            screen->StartFadeOut(Constants::durationWorkingEnd);
        Play(OneShotAudioName::dig);
    });
    // The fade-out is started with durationWorkingEnd but the swap below waits endingFadeInTime,
    // so both constants matter to how well the swap is hidden.
    sequence.AppendInterval(Constants::endingFadeInTime);
    sequence.AppendCallback([] {
        AddMinutes(40);
        // The old terrain goes before the new one comes, so the two are not both switched on.
        Place(ItemName::Terrain_NoBase, false);
        Place(ItemName::Terrain_Base, true);
        Place(ItemName::Zoom_SnowCaveCollider, true);
        Place(ItemName::EventBivouacCollider, false);
        // The Compass that CheckQuiz3Answer demanded is used up only here, together with its part.
        Take(ItemName::Compass);
        Take(ItemName::Compass_Part);
    });
    sequence.AppendInterval(Constants::durationWorkingEnd);
    sequence.OnComplete([] {
        if (ScreenManager* screen = ScreenManager::instance())
            screen->StartFadeIn(Constants::durationWorkingEnd);
        SetFlag(EventName::CanBivouac);
        Tick(ItemName::MakeHouse);
    });
    sequence.SetLink(gameObject());
}

}  // namespace yuki
