/*
 * Keeps the player's preferences in memory and pushes each change outwards. A setter changes one
 * field and saves just that field, then _Apply sends the whole set to the mixer, the dialogue and
 * the panel's colours. LoadPreferences supplies the store, so changes made before it take effect
 * but are not saved.
 */
#include "game/ui/PlayerSettings.h"

#include <algorithm>

#include "game/ui/Dialogue.h"

namespace yuki {
namespace {

constexpr Color kLit{0.55f, 0.78f, 0.98f, 1};
constexpr Color kUnlit{0.20f, 0.24f, 0.32f, 1};
constexpr Color kChosen{0.26f, 0.42f, 0.62f, 1};
constexpr Color kNotChosen{0.16f, 0.19f, 0.26f, 1};

// The − and + buttons ask for one step past either end without checking: 11 comes back as 10, −1
// as 0.
int HeldSteps(int steps) { return std::clamp(steps, 0, PlayerPreferences::kVolumeSteps); }

}  // namespace

void PlayerSettings::LoadPreferences(SaveStore& store) {
    // Only the address is kept, so the store must outlive every later setter call.
    _store = &store;
    _preferences = PlayerPreferences::Load(store);
    _Apply();
}

void PlayerSettings::SetEffectsVolume(int steps) {
    _preferences.effectsVolume = HeldSteps(steps);
    if (_store) _preferences.SaveEffectsVolume(*_store);
    _Apply();
}

void PlayerSettings::SetFieldVolume(int steps) {
    _preferences.fieldVolume = HeldSteps(steps);
    if (_store) _preferences.SaveFieldVolume(*_store);
    _Apply();
}

void PlayerSettings::ToggleMute() {
    _preferences.muted = !_preferences.muted;
    if (_store) _preferences.SaveMuted(*_store);
    _Apply();
}

void PlayerSettings::SetTextSpeed(TextSpeed speed) {
    _preferences.textSpeed = speed;
    if (_store) _preferences.SaveTextSpeed(*_store);
    _Apply();
}

void PlayerSettings::_Apply() {
    _preferences.ApplySound();
    // The dialogue holds its own copy of the speed and is skipped if it does not exist yet.
    if (Dialogue* dialogue = Dialogue::instance()) dialogue->textSpeed = _preferences.textSpeed;
    _Show();
}

void PlayerSettings::_ShowBar(const std::vector<Image*>& steps, int level) const {
    // Level 3 lights indices 0, 1 and 2; level 0 lights none.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i]) steps[i]->color = static_cast<int>(i) < level ? kLit : kUnlit;
}

void PlayerSettings::_Show() const {
    _ShowBar(effectsSteps, _preferences.effectsVolume);
    _ShowBar(fieldSteps, _preferences.fieldVolume);
    if (muteOn) muteOn->color = _preferences.muted ? kChosen : kNotChosen;
    if (muteOff) muteOff->color = _preferences.muted ? kNotChosen : kChosen;
    // Matches a button's index to the enum's number, so speedButtons must stay in TextSpeed's
    // order.
    for (std::size_t i = 0; i < speedButtons.size(); ++i)
        if (speedButtons[i])
            speedButtons[i]->color =
                static_cast<int>(i) == static_cast<int>(_preferences.textSpeed) ? kChosen : kNotChosen;
}

}  // namespace yuki
