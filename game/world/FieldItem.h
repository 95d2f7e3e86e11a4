#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TapHandler.h"
#include "game/foundation/Enums.h"

namespace yuki {

// An item lying in the field. A tap on its collider picks it up: ordinary
// items go into the bar, important ones tick the checklist instead.
class FieldItem : public ComponentOf<FieldItem>, public TapHandler {
  public:
    ItemName itemName = ItemName::NONE;

    void ClickObject();
    ItemName GetItemName() const { return itemName; }
    void OnTap() override { ClickObject(); }
    // A field object that is no item (the fallen tree, the ice, the ground) only stands in the way.
    bool AnswersTap() const override;
};

}  // namespace yuki
