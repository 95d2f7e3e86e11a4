#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/scene/VisualEffect.h"
#include "engine/scene/Volume.h"
#include "engine/ui/CanvasGroup.h"

namespace yuki {

// Called once a fade to black has finished.
using ReceiveMethod = std::function<void()>;

// Fades to and from black behind a cover that stops taps, fades the main
// interface, and drives the picture's post-processing and the falling snow.
class ScreenManager : public ComponentOf<ScreenManager>, public SingleInstance<ScreenManager> {
  public:
    Volume* volume = nullptr;
    // Shown, it covers the screen and swallows every tap, whatever its alpha.
    CanvasGroup* fader = nullptr;
    // A clear cover over every canvas of the game, the message window and the pop-ups included,
    // shown with the fader (see _UpdateTapGuard).
    GameObject* tapGuard = nullptr;
    CanvasGroup* mainUI = nullptr;
    VisualEffect* snowEffect = nullptr;
    // Found in the volume's profile when the manager is made.
    Vignette* vig = nullptr;
    LiftGammaGain* lift = nullptr;

    void StartFadeIn(float seconds);
    void StartFadeOut(float seconds, ReceiveMethod receive = nullptr);
    void RaycastBlock();
    void RaycastUnBlock();
    void FadeOutMainUI();
    void FadeInMainUI();
    void TurnDarkModeOn();
    void TurnDarkModeOff();
    void ChangeVignetteIntensity(float intensity);
    void TurnLiftOff();
    void TurnLiftOn();
    void SetLiftValue(float x, float y, float z, float w);
    void ShowerSnow(float spawnRate);
    void ShowerSnowOff();

    // A fade to or from black is running.
    bool Fading() const { return _fading; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void _UpdateTapGuard();
    void _HideFader();
    void _UnHideFader();
    void _FadeFader(float from, float to, float seconds, ReceiveMethod done);
    void _FadeMainUI(float to);
    void _SetVignette(float intensity);

    bool _fading = false;
    // Which fade is the newest: an older one finishing does not end the hold of a newer one.
    int _fadeSerial = 0;
};

// The fader on a canvas of its own above every other, the post-processing
// volume (vignette and lift) and the snow, wired to a new screen manager.
ScreenManager& BuildScreenManager(CanvasGroup& mainUI);

}  // namespace yuki
