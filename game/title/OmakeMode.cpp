/*
 * Runs bonus mode as a pager over a dawn scene: starting it sets the light, begins a timed easing
 * of snow and wind, and opens the notes at the first page. _currentPage is the one source for
 * which page is active and which arrows can be pressed, so each change to it is followed by
 * _ShowOnlyCurrent. The panel and the button that reopens it are switched as opposites.
 */
#include "game/title/OmakeMode.h"

#include "engine/core/World.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/scene/Light.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Constants.h"
#include "game/world/DayLight.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

// The last of the night's snow, thinning to nothing as the wind drops.
constexpr float kLastSnowRate = 1500;
constexpr float kLastWind = 0.35f;
constexpr double kCalmingSeconds = 12;

}  // namespace

void OmakeMode::Start() {
    _ShowDawn();
    _EaseSnowOff();
    _currentPage = 0;
    _ShowOnlyCurrent();
    _OpenNotes();
}

void OmakeMode::_ShowDawn() { ShowDawnLight(); }

void OmakeMode::_EaseSnowOff() {
    // One falling factor drives both effects so they fade together: after 6 of the 12 seconds it
    // is 0.5, giving a snow rate of 750 and a volume of 0.175.
    Tweens::Current()
        .Float(gameObject(), 1, 0, kCalmingSeconds,
               [](float left) {
                   if (auto* screen = ScreenManager::instance()) screen->ShowerSnow(kLastSnowRate * left);
                   if (auto* sound = SoundManager::instance())
                       sound->ChangeFieldSoundVolume(kLastWind * left);
               })
        .SetEase(Ease::Linear);
}

void OmakeMode::ShowNotes() {
    _PlayButtonSound();
    _OpenNotes();
}

// Kept apart from ShowNotes so that Start can open the panel without a button sound.
void OmakeMode::_OpenNotes() {
    if (notesPanel) notesPanel->SetActive(true);
    if (notesButton) notesButton->SetActive(false);
}

void OmakeMode::CloseNotes() {
    _PlayButtonSound();
    if (notesPanel) notesPanel->SetActive(false);
    if (notesButton) notesButton->SetActive(true);
}

bool OmakeMode::NotesShown() const { return notesPanel && notesPanel->activeSelf(); }

void OmakeMode::PushNextButton() {
    _PlayButtonSound();
    // With no pages the limit is -1, so the index stays 0.
    if (_currentPage < PageCount() - 1) ++_currentPage;
    _ShowOnlyCurrent();
}

void OmakeMode::PushPreviousButton() {
    _PlayButtonSound();
    if (_currentPage > 0) --_currentPage;
    _ShowOnlyCurrent();
}

std::string OmakeMode::CurrentTitle() const {
    auto page = static_cast<std::size_t>(_currentPage);
    // Fewer titles than pages gives an empty string, not a read past the end.
    return page < pageTitles.size() ? pageTitles[page] : std::string();
}

void OmakeMode::_ShowOnlyCurrent() {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == _currentPage);
    if (previousButton) previousButton->interactable = _currentPage > 0;
    if (nextButton) nextButton->interactable = _currentPage < PageCount() - 1;
}

void OmakeMode::GoToTitleScene() {
    _PlayButtonSound();
    // Not reset once set, so repeated taps start only one fade and one load.
    if (_leaving) return;
    _leaving = true;
    auto load = [] { World::Current().LoadScene("TitleScene"); };
    if (auto* screen = ScreenManager::instance()) {
        screen->StartFadeOut(Constants::fadeTime, load);
        return;
    }
    load();
}

void OmakeMode::_PlayButtonSound() {
    if (auto* sound = SoundManager::instance()) sound->PlayOnShotAudio(OneShotAudioName::button);
}

}  // namespace yuki
