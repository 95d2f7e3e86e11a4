#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/Records.h"
#include "game/hints/HintDialogues.h"

namespace yuki {

class GameObject;
class HintContainer;
class Transform;

// The hint list: one row per authored hint, built once at start-up; which rows show is decided
// each time the panel opens, from the stage the play has reached.
class HintPanel : public ComponentOf<HintPanel>, public SingleInstance<HintPanel> {
  public:
    // Authored.
    HintDataBase hintDataBase;
    GameObject* hintPanel = nullptr;
    // The hidden template of one row, and the container that lays the rows out in child order.
    GameObject* hintContainerTemplate = nullptr;
    Transform* hintContainerParent = nullptr;
    HintDialogues dialogues;
    // The one line shown instead of the rows when no hint applies now.
    GameObject* noHintLine = nullptr;

    void CreateHintContainerPrefab();
    void ShowHintPanel();
    void CloseHintPanel();

    const std::vector<HintContainer*>& hintContainers() const { return _hintContainers; }
    // Whether the stage of `name` is open now.
    static bool IsHintOpen(HintName name);

  private:
    void UpdateHintContainerState();
    void HideAllHintContainer();
    void ShowHint(HintName _hintName);
    void _SetGeneratedAnswers();
    void _ReSetAnswer(HintName name, const std::string& content);

    std::vector<HintContainer*> _hintContainers;
};

}  // namespace yuki
