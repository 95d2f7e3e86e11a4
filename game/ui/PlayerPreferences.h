#pragma once

#include <array>
#include <string_view>

#include "game/ui/TextSpeed.h"

namespace yuki {

class SaveStore;

// The player's comforts: sound levels, mute and the typing speed. They belong to the player, not to a
// play-through, so they sit under keys of their own that no restart deletes.
struct PlayerPreferences {
    static constexpr int kVolumeSteps = 10;

    int effectsVolume = kVolumeSteps;  // 0..kVolumeSteps
    int fieldVolume = kVolumeSteps;    // the field's wind and the title music
    bool muted = false;
    TextSpeed textSpeed = TextSpeed::normal;

    // Missing keys read as the defaults, numbers out of range as the nearest allowed.
    static PlayerPreferences Load(const SaveStore& store);
    // Each field under its own key, so one change writes one row.
    void SaveEffectsVolume(SaveStore& store) const;
    void SaveFieldVolume(SaveStore& store) const;
    void SaveMuted(SaveStore& store) const;
    void SaveTextSpeed(SaveStore& store) const;
    // Sets the mixer's levels and mute.
    void ApplySound() const;
};

// Their strings are stored on players' devices: never rename them.
namespace PreferenceKeys {
inline constexpr std::string_view EffectsVolume = "PlayerEffectsVolume";
inline constexpr std::string_view FieldVolume = "PlayerFieldVolume";
inline constexpr std::string_view SoundMuted = "PlayerSoundMuted";
inline constexpr std::string_view TextSpeed = "PlayerTextSpeed";
inline constexpr std::array<std::string_view, 4> all = {EffectsVolume, FieldVolume, SoundMuted, TextSpeed};
}  // namespace PreferenceKeys

}  // namespace yuki
