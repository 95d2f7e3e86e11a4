#include "game/session/StartUp.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/Application.h"
#include "game/endings/EndingSaves.h"
#include "game/endings/EndingScrollView.h"
#include "game/events/EventManager.h"
#include "game/events/EventSaves.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/InventorySaves.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizSaves.h"
#include "game/ui/CanvasManager.h"
#include "game/world/CameraController.h"
#include "game/world/SoundManager.h"
#include "game/world/WorldSaves.h"

namespace yuki {
namespace {

constexpr int kMaxScreenHeight = 1080;
constexpr int kRefreshRate = 30;
constexpr int kBonusScene = 6;

void ClampResolution() { Screen::ClampResolution(kMaxScreenHeight, kRefreshRate); }

// Nothing plays while the state is restored.
void TurnAudioSwitch(bool on) {
    if (auto* sound = SoundManager::instance()) sound->TurnAudioSwitch(on);
}

// The panels the puzzles, the checklist and the gallery build in were opened for building.
void CloseBuildPanels() {
    if (auto* checklist = RequiredItemBox::instance()) checklist->CloseRequiredItemsPanel();
    if (auto* quiz = QuizPanel::instance()) quiz->CloseQuizPanel();
    if (auto* gallery = EndingScrollView::instance()) gallery->CloseEndingScrollView();
}

void EnterPlay(SaveDataManager& save, bool bonus) {
    auto* canvases = CanvasManager::instance();
    if (!bonus) {
        if (canvases) canvases->SwitchToMainCanvas();
        return;
    }
    // Bonus mode is granted for one start only: a restart from the settings panel plays normally.
    save.Save(SaveKeys::TitleSceneButton, std::int32_t{0});
    if (canvases) canvases->SwitchToOmakeCanvas();
    if (auto* camera = CameraController::instance()) {
        camera->ChangeCameraPositionForOmake(kBonusScene);
        camera->ZoomCameraOnImmediately(0);
    }
}

}  // namespace

void StartUp(SaveDataManager& save) {
    ClampResolution();
    bool bonus = save.Load<std::int32_t>(SaveKeys::TitleSceneButton) == 1;
    TurnAudioSwitch(false);
    InventorySaves::LoadOwnedItems(save);
    WorldSaves::LoadSceneState(save);
    if (auto* quiz = QuizPanel::instance()) quiz->AllQuizOpen();
    QuizSaves::LoadQuizzes(save);
    WorldSaves::LoadCurrentTime(save);
    EventSaves::LoadEventFlagList(save);
    WorldSaves::LoadFieldItemsState(save);
    EndingSaves::LoadEndingState(save);
    // The hint list reads the puzzles' answers, the gallery the ending flags, just restored.
    if (auto* hints = HintPanel::instance()) hints->CreateHintContainerPrefab();
    if (auto* gallery = EndingScrollView::instance()) {
        gallery->ShowEndingScrollView();
        gallery->SetEndingFlagState();
    }
    if (auto* events = EventManager::instance()) {
        // Bonus mode only looks: a scene's opening may not start, nor its flag be spent, behind it.
        if (auto* camera = CameraController::instance(); camera && !bonus)
            events->CheckSceneEvent(camera->GetSceneState());
        events->CheckHaveTorch();
    }
    CloseBuildPanels();
    EnterPlay(save, bonus);
    TurnAudioSwitch(true);
}

}  // namespace yuki
