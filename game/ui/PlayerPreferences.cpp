/*
 * Moves the player's settings between the save store and the struct, and passes the sound part on
 * to the mixer. Loading pulls numbers into range; saving writes the fields as they are, so whoever
 * sets them keeps the range.
 */
#include "game/ui/PlayerPreferences.h"

#include <algorithm>
#include <cstdint>

#include "engine/save/SaveStore.h"
#include "engine/scene/SoundMix.h"

namespace yuki {
namespace {

int LoadHeld(const SaveStore& store, std::string_view key, int fallback, int highest) {
    // With highest 10, a stored 14 loads as 10 and -3 as 0; a missing key gives the fallback.
    return std::clamp(static_cast<int>(store.LoadInt(key).value_or(fallback)), 0, highest);
}

void SaveInt(SaveStore& store, std::string_view key, int value) {
    store.Save(key, SaveValue{static_cast<std::int32_t>(value)});
}

// The cast comes before the division, so 7 steps give 0.7 and not 0.
float Level(int steps) { return static_cast<float>(steps) / PlayerPreferences::kVolumeSteps; }

}  // namespace

PlayerPreferences PlayerPreferences::Load(const SaveStore& store) {
    PlayerPreferences p;
    p.effectsVolume = LoadHeld(store, PreferenceKeys::EffectsVolume, kVolumeSteps, kVolumeSteps);
    p.fieldVolume = LoadHeld(store, PreferenceKeys::FieldVolume, kVolumeSteps, kVolumeSteps);
    p.muted = store.LoadBool(PreferenceKeys::SoundMuted).value_or(false);
    // Stored as a plain number: reordering TextSpeed would change what saved choices mean, and a
    // value above instant loads as instant.
    p.textSpeed = static_cast<TextSpeed>(
        LoadHeld(store, PreferenceKeys::TextSpeed, 0, static_cast<int>(TextSpeed::instant)));
    return p;
}

void PlayerPreferences::SaveEffectsVolume(SaveStore& store) const {
    SaveInt(store, PreferenceKeys::EffectsVolume, effectsVolume);
}

void PlayerPreferences::SaveFieldVolume(SaveStore& store) const {
    SaveInt(store, PreferenceKeys::FieldVolume, fieldVolume);
}

void PlayerPreferences::SaveMuted(SaveStore& store) const {
    store.Save(PreferenceKeys::SoundMuted, SaveValue{muted});
}

void PlayerPreferences::SaveTextSpeed(SaveStore& store) const {
    SaveInt(store, PreferenceKeys::TextSpeed, static_cast<int>(textSpeed));
}

void PlayerPreferences::ApplySound() const {
    SoundMix::Set({Level(effectsVolume), Level(fieldVolume), muted});
}

}  // namespace yuki
