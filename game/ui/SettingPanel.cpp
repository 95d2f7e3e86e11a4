/*
 * Shows and hides the settings panel and runs its two exits, each of which loads a scene once the
 * screen has faded to black. Opening the panel first closes the checklist and the zoom panel where
 * they exist. The restart passes through the alert dialogue, whose callback starts the fade.
 */
#include "game/ui/SettingPanel.h"

#include "engine/core/World.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/Texts.h"
#include "game/ui/AlertDialogue.h"
#include "game/world/ScreenManager.h"

namespace yuki {
namespace {

// Fades to black, then runs `then`; at once when the scene has no screen manager.
void AfterFadeOut(ReceiveMethod then) {
    if (auto* screen = ScreenManager::instance()) {
        screen->StartFadeOut(Constants::fadeTime, std::move(then));
        return;
    }
    then();
}

}  // namespace

void SettingPanel::ShowSettingPanel() {
    if (auto* checklist = ChecklistCalls::instance()) checklist->CloseRequiredItemsPanel();
    if (auto* zoom = ZoomPanelCalls::instance()) zoom->ClosePanel();
    if (settingPanel) settingPanel->SetActive(true);
}

void SettingPanel::CloseSettingPanel() {
    if (settingPanel) settingPanel->SetActive(false);
}

void SettingPanel::GotoTitleScene() {
    AfterFadeOut([] { World::Current().LoadScene("TitleScene"); });
}

void SettingPanel::StartFromFirst() {
    auto* alert = AlertDialogue::instance();
    if (!alert) return;
    alert->ShowAlertDialogue(TextOf("settings.startFromFirstQuestion"), [] {
        AfterFadeOut([] {
            // The data goes only after the player has agreed and the screen is black, and before
            // the load, so GameScene does not start with the old progress.
            if (auto* save = SaveDataManager::instance()) save->RemoveAllData();
            World::Current().LoadScene("GameScene");
        });
    });
}

}  // namespace yuki
