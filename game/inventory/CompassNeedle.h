#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace yuki {

// The compass's needle in the zoomed view: every frame it turns on its dial to the world's north (+Z, the
// north the sun's path and the direction stand keep), however the camera faces and the item is turned.
class CompassNeedle : public ComponentOf<CompassNeedle> {
  public:
    static constexpr Vec3 kNorth{0, 0, 1};

    // The dial's turn in its parent's frame: the needle turns about this turn's Y axis, its north half
    // along this turn's Z axis at angle 0.
    Quat faceRotation = Quat::Identity();

    // Degrees from the dial's north mark, clockwise as the dial is seen, that the needle shows now.
    float angle() const { return _angle; }

  protected:
    void Update() override { Point(); }
    void OnEnable() override { Point(); }

  private:
    void Point();

    float _angle = 0;
};

}  // namespace yuki
