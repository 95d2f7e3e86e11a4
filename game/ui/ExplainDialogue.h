#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

// Pages through how to play. It remembers the page for the life of the game scene, so opening it
// again goes on where the player left off.
class ExplainDialogue : public ComponentOf<ExplainDialogue>, public SingleInstance<ExplainDialogue> {
  public:
    GameObject* explainDialoguePanel = nullptr;
    GameObject* rayCastGuard = nullptr;
    // The pages in order.
    std::vector<GameObject*> _contents;

    void ShowExplainDialogue();
    void PushNextButton();
    void PushPreviousButton();
    void CloseExplainDialogue();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void _ShowOnlyCurrent();

    std::int32_t _currentContentsOfNum = 0;
};

}  // namespace yuki
