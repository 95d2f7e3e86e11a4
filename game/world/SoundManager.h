#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/scene/AudioSource.h"
#include "game/foundation/Enums.h"

namespace yuki {

// The game's sound effects and the looping wind of the field. The first one
// made outlives scene loads, so the title scene can still silence it.
class SoundManager : public ComponentOf<SoundManager>, public SingleInstance<SoundManager> {
  public:
    // Clip names indexed by OneShotAudioName.
    std::vector<std::string> oneShotAudioClips;
    AudioSource* oneShotAudioSource = nullptr;
    // Loops by itself whenever its object is shown.
    AudioSource* fieldAudioSource = nullptr;

    void PlayOnShotAudio(OneShotAudioName name);
    // For authored button bindings; numbers outside the enumeration are ignored.
    void PlayOnShotAudio(int name);
    void WalkSound();
    void StopOneShotAudio();
    void StopFieldAudio();
    void ChangeFieldSoundVolume(float volume);
    // Only the field sound pauses; one-shots play on.
    void PauseAllSounds();
    void UnpauseAllSounds();
    // Shows or hides this manager's object and with it both sources.
    void TurnAudioSwitch(bool on);

  protected:
    void Awake() override;
};

// The sound manager on a root object of its own (it may be kept across loads),
// with the one-shot source and the looping field source (clip "field", the wind) below it.
SoundManager& BuildSoundManager();

}  // namespace yuki
