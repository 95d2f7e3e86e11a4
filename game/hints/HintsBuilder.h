#pragma once

#include "game/foundation/Records.h"
#include "game/hints/HintDialogues.h"

namespace yuki {

class Button;
class GameObject;
class HintPanel;

// The hint list over the whole screen: a scrolling column of rows (title, "ヒント1", "ヒント2" and the
// answer button), made from one hidden row template, and a close button. It starts closed; the rows
// are made by CreateHintContainerPrefab at start-up. The rows open their pop-ups through `dialogues`
// (the game's own: LinkHintDialogues()).
HintPanel& BuildHintPanel(GameObject& canvas, HintDataBase hintDataBase, HintDialogues dialogues);

// The button that opens the hint list, made for the strip of UpperUIButton like the checklist's.
Button& BuildHintButton(GameObject& parent, HintPanel& panel);

}  // namespace yuki
