#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace yuki {

// A particle effect steered by named float parameters ("Spawn Rate" for the snow).
class VisualEffect : public ComponentOf<VisualEffect> {
  public:
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }

  private:
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace yuki
