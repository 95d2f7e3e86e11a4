#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/Enums.h"

namespace yuki {

class Text;

// One row of the survival checklist: a need, ticked for the rest of the play once met.
class RequiredItemSlot : public ComponentOf<RequiredItemSlot> {
  public:
    ItemName itemName = ItemName::NONE;
    // The first text on the row's object or below it; it shows the tick.
    Text* _text = nullptr;
    // Told when the row is tapped before and after it is ticked.
    std::vector<std::string> itemDescriptinHide;
    std::vector<std::string> itemDescriptinUnHide;
    bool HasItem = false;

    void SetItemToSlot();
    void TapSlot();
    bool GetHasItemFlag() const { return HasItem; }
    void SetHasItemFlag(bool hasItem) { HasItem = hasItem; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _FindText();
};

}  // namespace yuki
