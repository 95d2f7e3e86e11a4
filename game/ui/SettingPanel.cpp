/*
 * Opens and closes the settings panel and carries out its two ways of leaving the current play.
 * Both go through AfterFadeOut, so the scene changes once the screen is dark. Restarting first
 * passes through the AlertDialogue, and the saved data is removed only inside its callback.
 */
#include "game/ui/SettingPanel.h"

#include "engine/core/World.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/SaveDataManager.h"
#include "game/ui/AlertDialogue.h"
#include "game/world/ScreenManager.h"

namespace yuki {
namespace {

constexpr const char* kStartFromFirstText = "現在プレイ中のデータを上書きして、最初から始めます";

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
    // The checklist and the zoom panel are closed first, so neither stays open along with the
    // settings.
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
    // Without a dialogue to confirm in, nothing is erased or restarted.
    if (!alert) return;
    alert->ShowAlertDialogue(kStartFromFirstText, [] {
        AfterFadeOut([] {
            // The data has to go before GameScene loads, so that the new scene does not start from
            // the old progress.
            if (auto* save = SaveDataManager::instance()) save->RemoveAllData();
            World::Current().LoadScene("GameScene");
        });
    });
}

}  // namespace yuki
