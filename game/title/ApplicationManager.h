#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace yuki {

// The title screen: fades in, starts the game normally or in bonus mode (open once a survival
// ending has been reached), shows the credits and quits. The chosen mode reaches the game scene
// through "TitleSceneButton".
class ApplicationManager : public ComponentOf<ApplicationManager>, public SingleInstance<ApplicationManager> {
  public:
    // Set by the scene builder.
    SaveStore* store = nullptr;
    // Full-screen cover for the fades; while shown it also stops taps.
    CanvasGroup* fader = nullptr;
    GameObject* cresit = nullptr;
    GameObject* mainMenu = nullptr;
    Button* omakeButton = nullptr;
    // The question before a new day over a play in progress, with its tap guard; none without a play.
    GameObject* newGameQuestion = nullptr;
    AudioSource* opSound = nullptr;

    void GoToGameScene();
    // Asks before a new day ends the play in progress (newGameQuestion); the answers close it again.
    void AskNewGame();
    void CloseNewGameQuestion();
    // Ends the play in progress (its keys, as a restart deletes them) and begins a new day.
    void StartNewGame();
    // Whether the store holds a play that was begun and has not ended.
    static bool PlayInProgress(const SaveStore& store);
    void GoToOmakeScene();
    void ShowCresit();
    void ShowMainMenu();
    void Quit();
    void StartFadeIn(float duration);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void _Leave(int titleSceneButton, bool newDay = false);
    void _Fade(float from, float to, float duration, std::function<void()> done);
    void _PlayButtonSound();
    void _HideFader();
    void _UnHideFader();

    bool _buttonEnable = true;
};

}  // namespace yuki
