#pragma once

#include "engine/core/GameObject.h"

namespace yuki {

// The eye of the 3D view; its object's transform places it, looking along +Z.
class Camera : public ComponentOf<Camera> {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.75f, 0.8f, 0.88f, 1.0f};

    // The camera the game looks through: the last main camera enabled.
    static Camera* main() { return _main; }

  protected:
    void OnEnable() override { _main = this; }
    void OnDisable() override {
        if (_main == this) _main = nullptr;
    }

  private:
    static inline Camera* _main = nullptr;
};

}  // namespace yuki
