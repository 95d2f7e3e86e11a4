#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/AnswerDialogue.h"
#include "game/ui/ExplainDialogue.h"
#include "game/ui/ExplainPages.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SimpleDialogue.h"

namespace yuki {

// Each pop-up under `canvas` with its tap guard, panel and buttons, wired to a new component.
AlertDialogue& BuildAlertDialogue(GameObject& canvas);
AnswerDialogue& BuildAnswerDialogue(GameObject& canvas);
ExplainDialogue& BuildExplainDialogue(GameObject& canvas, const std::vector<ExplainPage>& pages);
SimpleDialogue& BuildSimpleDialogue(GameObject& canvas);
// The panel under `canvas`, and the settings button that opens it under `buttonParent`.
SettingPanel& BuildSettingPanel(GameObject& canvas, GameObject& buttonParent);
// All four pop-ups and the settings panel on `canvas`, the settings button at the top left of
// `mainCanvas` (so that it goes with the main interface).
void BuildPopUps(GameObject& canvas, GameObject& mainCanvas, const std::vector<ExplainPage>& pages);

}  // namespace yuki
