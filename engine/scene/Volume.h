#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace yuki {

struct Vignette {
    bool active = true;
    float intensity = 0.0f;
    float smoothness = 0.2f;
    Color color = Color::Black();
};

// Lift/gamma/gain's lift: xyz tint the shadows, w moves every channel; negative w darkens.
struct LiftGammaGain {
    bool active = true;
    Vec4 lift{0, 0, 0, 0};
};

// The post-processing overrides a volume carries. An override that is absent
// (no vignette in the profile) is simply not applied.
struct VolumeProfile {
    std::unique_ptr<Vignette> vignette;
    std::unique_ptr<LiftGammaGain> liftGammaGain;

    Vignette* TryGetVignette() const { return vignette.get(); }
    LiftGammaGain* TryGetLiftGammaGain() const { return liftGammaGain.get(); }
};

// A global post-processing volume: the renderer applies the profile of the active one.
class Volume : public ComponentOf<Volume> {
  public:
    // Shared so that copies of a volume speak of the same profile, as an authored asset does.
    std::shared_ptr<VolumeProfile> profile = std::make_shared<VolumeProfile>();
};

}  // namespace yuki
