#include "game/world/ScreenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/world/CameraController.h"

namespace yuki {

namespace {
constexpr const char* kSpawnRate = "Spawn Rate";
// Over the field and the main interface only: the message window, the pop-ups and the ending screen stay
// above it, so that an ending's lines can be read and tapped on over a black screen.
constexpr int kFaderSortOrder = 5;
// Over the message window, the pop-ups, the ending screen and the banner; under a full-screen advert.
constexpr int kTapGuardSortOrder = 950;

bool DayIsEnding() {
    EventCalls* events = EventCalls::instance();
    return events && events->IsGameOver();
}
}  // namespace

void ScreenManager::Awake() {
    if (volume && volume->profile) {
        vig = volume->profile->TryGetVignette();
        lift = volume->profile->TryGetLiftGammaGain();
    }
    ShowerSnow(0);
}

void ScreenManager::Start() { StartFadeIn(Constants::fadeTime); }

void ScreenManager::StartFadeIn(float seconds) {
    _FadeFader(1, 0, seconds, [this] { _HideFader(); });
}

void ScreenManager::StartFadeOut(float seconds, ReceiveMethod receive) {
    _FadeFader(0, 1, seconds, std::move(receive));
}

void ScreenManager::_FadeFader(float from, float to, float seconds, ReceiveMethod done) {
    if (!fader) return;
    fader->alpha = from;
    _fading = true;
    const int serial = ++_fadeSerial;
    _UnHideFader();
    CanvasGroup* group = fader;
    Tweens::Current()
        .FloatTo(
            group->gameObject(), [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
            seconds)
        .SetEase(Ease::InQuad)
        .OnComplete([this, serial, done = std::move(done)] {
            if (serial == _fadeSerial) _fading = false;
            _UpdateTapGuard();
            if (done) done();
        });
}

void ScreenManager::Update() { _UpdateTapGuard(); }

// While a fade runs nothing takes a tap, whatever is drawn over the fader: a tap then would act on a
// screen the player is leaving (the settings' "タイトルへ戻る" after a confirmed restart). The cover
// at rest in the day's play holds every tap too. Only once the day is ending, with the cover resting
// black or clear under the ending's lines, do the message window and the ending screen above it answer:
// they are how the player reads on through the night.
void ScreenManager::_UpdateTapGuard() {
    if (!tapGuard) return;
    const bool covered = fader && fader->gameObject().activeSelf();
    const bool hold = covered && (_fading || !DayIsEnding());
    if (tapGuard->activeSelf() != hold) tapGuard->SetActive(hold);
}

void ScreenManager::RaycastBlock() {
    if (!fader) return;
    fader->alpha = 0;
    _UnHideFader();
}

void ScreenManager::RaycastUnBlock() {
    if (!fader) return;
    fader->alpha = 0;
    _HideFader();
}

void ScreenManager::_HideFader() {
    if (fader) fader->gameObject().SetActive(false);
    _UpdateTapGuard();
}

void ScreenManager::_UnHideFader() {
    if (fader) fader->gameObject().SetActive(true);
    _UpdateTapGuard();
}

void ScreenManager::FadeOutMainUI() { _FadeMainUI(0); }

void ScreenManager::FadeInMainUI() { _FadeMainUI(1); }

void ScreenManager::_FadeMainUI(float to) {
    if (!mainUI) return;
    CanvasGroup* group = mainUI;
    Tweens::Current().FloatTo(
        group->gameObject(), [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
        Constants::fadeTime);
}

void ScreenManager::TurnDarkModeOn() {
    CameraController* camera = CameraController::instance();
    if (camera && !camera->buttonEnabled) return;
    ChecklistCalls* checklist = ChecklistCalls::instance();
    if (checklist && checklist->IsHaving(ItemName::FireTorch)) {
        // The torch lights the place: a soft edge and no darkening.
        _SetVignette(Constants::darkModeOffVignetteIntensity);
        TurnLiftOff();
        return;
    }
    _SetVignette(Constants::darkModeOnVignetteIntensity);
}

void ScreenManager::TurnDarkModeOff() { _SetVignette(0); }

void ScreenManager::ChangeVignetteIntensity(float intensity) {
    if (!volume || !volume->profile) return;
    if (Vignette* v = volume->profile->TryGetVignette()) v->intensity = intensity;
}

void ScreenManager::_SetVignette(float intensity) {
    if (vig) vig->intensity = intensity;
}

void ScreenManager::TurnLiftOff() {
    Log::Info("Gamma turn off");
    if (lift) lift->active = false;
}

void ScreenManager::TurnLiftOn() {
    Log::Info("Gamma turn on");
    if (lift) lift->active = true;
}

void ScreenManager::SetLiftValue(float x, float y, float z, float w) {
    if (lift) lift->lift = Vec4{x, y, z, w};
}

void ScreenManager::ShowerSnow(float spawnRate) {
    if (!snowEffect) return;
    GameObject& snow = snowEffect->gameObject();
    if (!snow.activeSelf()) snow.SetActive(true);
    snowEffect->SetFloat(kSpawnRate, spawnRate);
}

void ScreenManager::ShowerSnowOff() {
    if (snowEffect) snowEffect->gameObject().SetActive(false);
}

ScreenManager& BuildScreenManager(CanvasGroup& mainUI) {
    GameObject& canvasObject = GameObject::Create("FaderCanvas");
    canvasObject.AddComponent<Canvas>().sortOrder = kFaderSortOrder;
    canvasObject.AddComponent<RectTransform>().Stretch();
    GameObject& cover = GameObject::Create("Fader", &canvasObject);
    cover.AddComponent<RectTransform>().Stretch();
    cover.AddComponent<Image>().color = Color::Black();
    CanvasGroup& fader = cover.AddComponent<CanvasGroup>();
    cover.SetActive(false);
    GameObject& guardCanvas = GameObject::Create("FaderTapGuardCanvas");
    guardCanvas.AddComponent<Canvas>().sortOrder = kTapGuardSortOrder;
    guardCanvas.AddComponent<RectTransform>().Stretch();
    GameObject& guard = GameObject::Create("FaderTapGuard", &guardCanvas);
    guard.AddComponent<RectTransform>().Stretch();
    guard.AddComponent<Image>().color = Color::Clear();
    guard.SetActive(false);

    GameObject& post = GameObject::Create("PostProcessVolume");
    Volume& volume = post.AddComponent<Volume>();
    volume.profile->vignette = std::make_unique<Vignette>();
    volume.profile->liftGammaGain = std::make_unique<LiftGammaGain>();
    VisualEffect& snow = GameObject::Create("Snow").AddComponent<VisualEffect>();

    // Made hidden so that Awake finds its references already set.
    GameObject& holder = GameObject::Create("ScreenManager");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<ScreenManager>();
    manager.volume = &volume;
    manager.fader = &fader;
    manager.tapGuard = &guard;
    manager.mainUI = &mainUI;
    manager.snowEffect = &snow;
    holder.SetActive(true);
    return manager;
}

}  // namespace yuki
