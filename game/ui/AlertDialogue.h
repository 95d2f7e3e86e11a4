#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Text.h"

namespace yuki {

// What the alert runs when the player confirms.
using AlertDialogueMethod = std::function<void()>;

// Asks the player to confirm: the first button runs the held callbacks, the second only closes.
class AlertDialogue : public ComponentOf<AlertDialogue>, public SingleInstance<AlertDialogue> {
  public:
    GameObject* alertDialoguePanel = nullptr;
    // Full screen behind the panel, so nothing else reacts while the alert is open.
    GameObject* rayCastGuard = nullptr;
    Text* text = nullptr;

    void ShowAlertDialogue(const std::string& _contets, AlertDialogueMethod _yesMethod);
    void PushYesButton();
    void PushNoButton();
    void CloseAlertDialogue();

  protected:
    void Start() override;

  private:
    std::vector<AlertDialogueMethod> _cacheMethod;
};

}  // namespace yuki
