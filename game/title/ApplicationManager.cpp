/*
 * Runs the title screen: Start fades the cover away, and each way into the game goes through
 * _Leave, which fades it back, writes the start mode to the store and loads the game scene.
 * _buttonEnable guards this: it is false during the fades, and _Leave does not turn it on again.
 */
#include "game/title/ApplicationManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveKeys.h"
#include "game/services/AdmobInterstitialAd.h"
#include "game/world/SoundManager.h"

namespace yuki {
namespace {

constexpr int kMaxScreenHeight = 1080;
constexpr int kRefreshRate = 30;
// The game scene's StartUp compares the saved number with 1: that means bonus mode, anything else
// a normal start.
constexpr int kNormalStart = 0;
constexpr int kBonusStart = 1;

}  // namespace

void ApplicationManager::Awake() { Screen::ClampResolution(kMaxScreenHeight, kRefreshRate); }

void ApplicationManager::Start() {
    StartFadeIn(Constants::fadeTime);
    if (auto* sound = SoundManager::instance()) {
        sound->StopFieldAudio();
        sound->StopOneShotAudio();
    }
    if (!omakeButton) return;
    // Off first, then on for a saved flag that is true; a missing store or key leaves bonus mode
    // closed.
    omakeButton->interactable = false;
    if (store && store->HasKey(SaveKeys::SurvivedFlag) && store->LoadBool(SaveKeys::SurvivedFlag) == true)
        omakeButton->interactable = true;
}

void ApplicationManager::StartFadeIn(float duration) {
    _buttonEnable = false;
    _Fade(1, 0, duration, [this] {
        _buttonEnable = true;
        // Being transparent is not enough: the cover stops taps as long as it is active.
        _HideFader();
        if (auto* advert = AdmobInterstitialAd::instance()) advert->ShowInterStitialAd();
    });
}

void ApplicationManager::GoToGameScene() { _Leave(kNormalStart); }

void ApplicationManager::AskNewGame() {
    _PlayButtonSound();
    if (_buttonEnable && newGameQuestion) newGameQuestion->SetActive(true);
}

void ApplicationManager::CloseNewGameQuestion() {
    _PlayButtonSound();
    if (newGameQuestion) newGameQuestion->SetActive(false);
}

void ApplicationManager::StartNewGame() { _Leave(kNormalStart, true); }

bool ApplicationManager::PlayInProgress(const SaveStore& store) {
    // The opening sets its flag as a play begins, and every end of a play deletes the list with the rest.
    return store.HasKey(SaveKeys::EventFlagList);
}

void ApplicationManager::GoToOmakeScene() { _Leave(kBonusStart); }

// The gate closes before the fade, so a second tap still clicks but cannot start another load.
void ApplicationManager::_Leave(int titleSceneButton, bool newDay) {
    _PlayButtonSound();
    if (!_buttonEnable) return;
    _buttonEnable = false;
    _Fade(0, 1, Constants::fadeTime, [this, titleSceneButton, newDay] {
        // The old keys go first and the mode is saved after them, so the deletion cannot take it;
        // both precede the load, as StartUp reads the mode.
        if (store && newDay)
            for (auto key : SaveKeys::playThrough) store->Delete(key);
        if (store) store->Save(SaveKeys::TitleSceneButton, SaveValue{std::int32_t{titleSceneButton}});
        if (opSound) opSound->Stop();
        World::Current().LoadScene("GameScene");
    });
}

void ApplicationManager::ShowCresit() {
    _PlayButtonSound();
    if (!_buttonEnable) return;
    if (mainMenu) mainMenu->SetActive(false);
    if (cresit) cresit->SetActive(true);
}

void ApplicationManager::ShowMainMenu() {
    _PlayButtonSound();
    if (mainMenu) mainMenu->SetActive(true);
    if (cresit) cresit->SetActive(false);
}

void ApplicationManager::Quit() {
    if (_buttonEnable) Application::Quit();
}

// Without a fader, done runs at once inside this call, so callers set _buttonEnable before
// calling; set afterwards, it would undo what done did. InQuad starts slowly: halfway through a
// fade from 0 to 1 the alpha is 0.25.
void ApplicationManager::_Fade(float from, float to, float duration, std::function<void()> done) {
    if (!fader) {
        done();
        return;
    }
    CanvasGroup* group = fader;
    group->alpha = from;
    _UnHideFader();
    Tweens::Current()
        .FloatTo(
            group->gameObject(), [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
            duration)
        .SetEase(Ease::InQuad)
        .OnComplete(std::move(done));
}

void ApplicationManager::_PlayButtonSound() {
    if (auto* sound = SoundManager::instance()) sound->PlayOnShotAudio(OneShotAudioName::button);
}

void ApplicationManager::_HideFader() {
    if (fader) fader->gameObject().SetActive(false);
}

void ApplicationManager::_UnHideFader() {
    if (fader) fader->gameObject().SetActive(true);
}

}  // namespace yuki
