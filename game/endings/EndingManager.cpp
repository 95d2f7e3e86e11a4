/*
 * Chooses how the night ends, then shows and records the ending. CheckEndingType either calls
 * StartEnding itself or starts an event; StartEnding finds the record, waits on a tween sequence
 * and hands over to _Reveal, which sets the flag, fills the screen and stages the scene. The flag
 * list is shared by these steps and saved whole. Awake must size it before SetEndingFlagList,
 * which fits loaded flags to the current size and would cut them all from an empty list.
 */
#include "game/endings/EndingManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/EndingMoment.h"
#include "game/endings/EndingSaves.h"
#include "game/events/EventManager.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/services/StoreReviewManager.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/DayLight.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"

namespace yuki {

namespace {

// Without a checklist nothing counts as ticked, which leads CheckEndingType to BadEnd5.
bool Ticked(ItemName name) {
    RequiredItemBox* checklist = RequiredItemBox::instance();
    return checklist && checklist->IsHaving(name);
}

void FadeIn() {
    if (ScreenManager* screen = ScreenManager::instance()) screen->StartFadeIn(Constants::endingFadeInTime);
}

void StartEvent(EventName name, int subType) {
    if (EventManager* events = EventManager::instance()) events->StartEvent(name, subType);
}

// Water, food and a tent make the night bearable: 0 to 3.
int ComfortCount() {
    int count = 0;
    for (ItemName comfort : {ItemName::Water, ItemName::Fish, ItemName::Zelt})
        if (Ticked(comfort)) ++count;
    return count;
}

}  // namespace

void EndingManager::Awake() {
    InitEndingFlagList();
    Log::Info("endingOfNum :" + std::to_string(endingDataBase.endingList.size()));
}

void EndingManager::Start() {
    if (endingPanel) endingPanel->SetActive(false);
}

void EndingManager::InitEndingFlagList() { endingFlagList.assign(endingDataBase.endingList.size(), false); }

void EndingManager::SetEndingFlagList(const BoolList& _data, bool _survivedFlag) {
    survivedFlag = _survivedFlag;
    // Older or longer lists are fitted to the records: 8 loaded flags for 10 records gain two
    // false entries. Nothing is saved here.
    BoolList adopted = _data;
    adopted.resize(endingFlagList.size(), false);
    endingFlagList = std::move(adopted);
}

void EndingManager::ChangeEndingFlagById(std::int32_t _endingId, bool _flag) {
    // A record numbered outside the list has no flag to keep.
    if (_endingId < 0 || static_cast<std::size_t>(_endingId) >= endingFlagList.size()) return;
    endingFlagList[static_cast<std::size_t>(_endingId)] = _flag;
    _SaveFlags();
}

void EndingManager::CheckEndingType() {
    if (EventManager* events = EventManager::instance()) events->nowEndingFlag = true;
    if (ScreenManager* screen = ScreenManager::instance()) screen->ShowerSnowOff();
    // Only matters when all three comforts are ticked, where it decides between SurviveEnd3 and
    // SurviveEnd4.
    bool othersHelped = Ticked(ItemName::OthersHelp);
    int comfort = ComfortCount();
    Log::Info("_counter : " + std::to_string(comfort));
    // House, sleeping bag and call for help are all required, so one missing gives BadEnd5 however
    // many comforts there are. This path plays no event and leaves the fade in to _Reveal.
    if (!Ticked(ItemName::MakeHouse) || !Ticked(ItemName::SleepingBag) || !Ticked(ItemName::CallForHelp)) {
        StartEnding(EndingName::BadEnd5, false);
        // The play's data goes at once, while _Reveal runs only after the wait and saves the
        // ending flags then, from the list in memory.
        if (SaveDataManager* save = SaveDataManager::instance()) save->RemoveAllData();
        return;
    }
    Log::Info("checkEndingType");
    FadeIn();
    if (comfort == 0) {
        Log::Info("意識なしエンド");
        StartEvent(EventName::BadEnd6, 0);
    } else if (comfort < 3) {
        // With one or two comforts, water decides. Water alone counts 1 and survives with
        // SurviveEnd2; Fish and Zelt without Water count 2 and still give BadEnd6, with sub type
        // 1.
        Log::Info("意識ありギリギリエンド");
        if (Ticked(ItemName::Water))
            StartEvent(EventName::SurviveEnd2, 0);
        else
            StartEvent(EventName::BadEnd6, 1);
    } else if (!othersHelped) {
        Log::Info("意識あり余裕");
        StartEvent(EventName::SurviveEnd3, 0);
    } else {
        Log::Info("山神様");
        StartEvent(EventName::SurviveEnd4, 0);
    }
}

void EndingManager::StartEnding(EndingName endingName, bool _fadeOutFlag) {
    const Ending* ending = _FindEnding(endingName);
    // A name without a record starts nothing, so the ending screen never appears for it.
    if (!ending) return;
    if (_fadeOutFlag)
        EndingWithFadeOut(*ending);
    else
        EndingWithoutFadeOut(*ending);
}

void EndingManager::EndingWithFadeOut(const Ending& ending) {
    if (ScreenManager* screen = ScreenManager::instance()) screen->StartFadeOut(Constants::endingFadeOutTime);
    // The wait runs beside the fade out and does not follow its end, so the fade must be the
    // shorter of the two for the screen to be black at the reveal. The lambda holds its own copy
    // of the ending, and the link ties the wait to the object whose `this` it uses.
    Tweens::Current()
        .NewSequence()
        .AppendInterval(Constants::endingFadeInTime)
        .SetLink(gameObject())
        .OnComplete([this, ending] { _Reveal(ending, true); });
}

void EndingManager::EndingWithoutFadeOut(const Ending& ending) {
    Tweens::Current()
        .NewSequence()
        .AppendInterval(Constants::endingFadeInTime)
        .SetLink(gameObject())
        .OnComplete([this, ending] { _Reveal(ending, false); });
}

// The texts, light, camera and card are set before the panel is switched on and the fade in
// starts, so the player does not see them change.
void EndingManager::_Reveal(const Ending& ending, bool fadedOut) {
    Log::Info("revealEnding :" + std::string(EnumText(ending.endingName)));
    ChangeEndingFlagById(ending.endingNo, true);
    SetEndingInfo(ending);
    _ShowMoment(ending);
    if (Dialogue* dialogue = Dialogue::instance()) dialogue->Dismiss();
    if (endingPanel) endingPanel->SetActive(true);
    FadeIn();
    // Bad endings stop here, with no ending sound and no review request.
    if (!ending.survivedEnding) return;
    if (SoundManager* sound = SoundManager::instance()) {
        if (fadedOut) sound->StopFieldAudio();
        sound->PlayOnShotAudio(OneShotAudioName::ED);
    }
    // Only the first survival gets past this line. The flag is set and saved even when no review
    // service exists, so later survivals do not ask either.
    if (survivedFlag) return;
    if (StoreReviewManager* reviews = StoreReviewManager::Instance()) reviews->RequestReview();
    survivedFlag = true;
    EndingSaves::SaveSurvivedFlagState(survivedFlag);
}

void EndingManager::_ShowMoment(const Ending& ending) {
    const EndingMoment moment = EndingMomentOf(ending);
    ShowMoodLight(moment.mood, moment.storm, moment.fogDensity);
    _StandAtMoment(moment);
    if (backdrop) backdrop->color = moment.veil;
    if (!card) return;
    CanvasGroup* group = card;
    auto* rect = card->gameObject().GetComponent<RectTransform>();
    // The card starts invisible and lowered before its tween first runs, so it cannot flash up at
    // full strength.
    group->alpha = 0;
    if (rect) rect->anchoredPosition.y = kCardRise;
    // Halfway through the eased value, at 0.5, alpha is 0.5 and y is 45; at 1 they are 1 and 0.
    // The card therefore comes to rest at an anchored y of 0, whatever y it was built with.
    Tweens::Current()
        .Float(card->gameObject(), 0, 1, kCardEntrySeconds,
               [group, rect](float shown) {
                   group->alpha = shown;
                   if (rect) rect->anchoredPosition.y = kCardRise * (1 - shown);
               })
        .SetEase(Ease::OutQuad);
}

// The camera goes where the ending's picture was taken, without a move of the play: nothing is saved.
void EndingManager::_StandAtMoment(const EndingMoment& moment) {
    CameraController* camera = CameraController::instance();
    const Transform* view = MomentViewpoint(moment);
    // A moment whose scene or index has no viewpoint leaves the camera where it is.
    if (!camera || !view) return;
    // A camera move still running would overwrite the position and rotation set below.
    Tweens::Current().Kill(camera->gameObject());
    camera->transform().SetPosition(MomentPosition(moment, *view));
    camera->transform().SetRotation(MomentRotation(moment, *view));
    // A distance of 0 keeps the current far clip; BadEnd2, for one, brings it in to 40.
    if (moment.fogDistance > 0) camera->SetCameraFarClip(moment.fogDistance);
}

void EndingManager::BackToTitle() {
    // Captures nothing, so it can run as the fade's callback without relying on this manager. The
    // play is erased before the title scene is loaded; without a ScreenManager both happen at
    // once, with no fade.
    auto leave = [] {
        if (SaveDataManager* save = SaveDataManager::instance()) save->RemoveAllData();
        World::Current().LoadScene("TitleScene");
    };
    if (ScreenManager* screen = ScreenManager::instance())
        screen->StartFadeOut(Constants::fadeTime, leave);
    else
        leave();
}

void EndingManager::SetEndingInfo(const Ending& ending) {
    if (endingNoText) endingNoText->text = endingDataBase.NumberLabel(ending.endingNo);
    if (titleText) titleText->text = ending.endingNameForDisplay;
    if (tips) tips->text = ending.endingDescription;
    _SaveFlags();
}

// The first match wins. The pointer leads into endingList and holds only while that list is
// unchanged, which is why the delayed reveal works on a copy.
const Ending* EndingManager::_FindEnding(EndingName name) const {
    for (const Ending& ending : endingDataBase.endingList)
        if (ending.endingName == name) return &ending;
    return nullptr;
}

void EndingManager::_SaveFlags() const { EndingSaves::SaveEndingState(endingFlagList); }

}  // namespace yuki
