#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TapHandler.h"

namespace yuki {

class GameObject;

// The stand the compass part is placed on, engraved with the sign of each
// direction. Placing it is progress of its own, kept as the flag of the
// event CompassPart_Set.
class CompassGimic : public ComponentOf<CompassGimic>, public TapHandler {
  public:
    // Authored: the part lying on the stand, hidden until placed.
    GameObject* compass_part = nullptr;

    void TapObject();
    void OnTap() override { TapObject(); }

  protected:
    void Start() override;

  private:
    static void _ShowEngraving();
};

}  // namespace yuki
