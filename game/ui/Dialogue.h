#pragma once

#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Text.h"
#include "game/foundation/Records.h"
#include "game/ui/TextSpeed.h"

namespace yuki {

// What a dialogue runs for its first option, or once it has closed.
using OrderMethod = std::function<void()>;

// The message window: types sentences out one character a frame (faster if the
// player chose so), advances on
// the next button and may end with two options. A new dialogue always
// replaces the one shown, callbacks and all.
class Dialogue : public ComponentOf<Dialogue>, public SingleInstance<Dialogue> {
  public:
    // Authored: the window (opened and closed by scaling), the full-screen
    // tap guard shown with it, its text, the next button, the option group
    // and the two option captions.
    GameObject* dialogueBox = nullptr;
    GameObject* raycastGuard = nullptr;
    Text* dialogueText = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* optionButtons = nullptr;
    Text* yesButtonText = nullptr;
    Text* noButtonText = nullptr;

    std::queue<std::string> sentences;
    // The player's choice; normal types one character a frame.
    TextSpeed textSpeed = TextSpeed::normal;

    void StartDialogue(const std::vector<std::string>& _sentences, OrderMethod _chainMethod = nullptr);
    void StartDialogueEvent(const Event& _event, OrderMethod _yesMethod = nullptr,
                            OrderMethod _noMethod = nullptr);
    void StartGetItemDialogue(ItemName itemName);
    void DisplayNextSentence();
    void TapYesButton();
    void TapNoButton();
    void EndDialogue();
    // Takes the window away at once, running nothing that waited on it: the ending screen has taken
    // the player on, and its card would show the last line through.
    void Dismiss();

  protected:
    void Awake() override;

  private:
    void InitAllCache();
    void ToggleDialogueUI(bool flag);
    void _Open();
    void _Enqueue(const std::vector<std::string>& lines);
    void _ShowOptions();
    void _OnClosed();
    Routine TypeSentence(std::string sentence);

    OrderMethod _stackedYes;
    OrderMethod _stackedNo;
    std::optional<Event> _eventCache;
    bool _hasBranchEvent = false;
    bool _mainUIHide = false;
};

// The window at the bottom of the portrait screen under `canvas`, with its
// guard, next button and two option buttons, wired to a new dialogue.
Dialogue& BuildDialogue(GameObject& canvas);

}  // namespace yuki
