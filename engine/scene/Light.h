#pragma once

#include "engine/core/GameObject.h"

namespace yuki {

// A directional light shines along its object's +Z; a point light falls off to nothing at `range`.
class Light : public ComponentOf<Light> {
  public:
    enum class Type { Directional, Point };
    Type type = Type::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace yuki
