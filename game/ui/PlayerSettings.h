#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PlayerPreferences.h"

namespace yuki {

class SaveStore;

// The rows of the settings panel that set the player's comforts: two volume bars, mute and the typing
// speed. Every change is heard or seen at once and saved at once.
class PlayerSettings : public ComponentOf<PlayerSettings>, public SingleInstance<PlayerSettings> {
  public:
    // The bars' steps in order (step k lit while the volume is at least k + 1), the mute switch and the
    // three speed buttons (normal, fast, instant), as the builder made them.
    std::vector<Image*> effectsSteps;
    std::vector<Image*> fieldSteps;
    // The mute switch's two sides, オン and オフ: the side the switch is at is lit.
    Image* muteOn = nullptr;
    Image* muteOff = nullptr;
    std::array<Image*, 3> speedButtons{};

    const PlayerPreferences& preferences() const { return _preferences; }

    // Reads what the player chose last time and applies it.
    void LoadPreferences(SaveStore& store);
    // Volumes in steps, held to 0..PlayerPreferences::kVolumeSteps.
    void SetEffectsVolume(int steps);
    void SetFieldVolume(int steps);
    void ToggleMute();
    void SetTextSpeed(TextSpeed speed);

  private:
    void _Apply();
    void _ShowBar(const std::vector<Image*>& steps, int level) const;
    void _Show() const;

    PlayerPreferences _preferences;
    SaveStore* _store = nullptr;
};

// The rows under `box`, top to bottom from `top` (reference units inside the box), wired to a new
// component on `holder`.
PlayerSettings& BuildPlayerSettings(GameObject& holder, GameObject& box, float top);

}  // namespace yuki
