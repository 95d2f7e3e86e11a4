#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/TapRouter.h"

namespace yuki {

class Image;
class RectTransform;

// The field's answer to a tap that reached nothing: a little puff of snow kicked up at the finger, a
// ring of flakes that spreads and melts away. It never catches a tap itself, and a tap that a panel, a
// guard or the fader took never reaches it, so it shows over the open view only.
class TapPuff : public ComponentOf<TapPuff>, public SingleInstance<TapPuff>, public MissedTapHandler {
  public:
    static constexpr int kFlakes = 10;
    static constexpr int kPuffs = 3;  // quick taps each get their own
    static constexpr double kSeconds = 0.45;

    struct Puff {
        GameObject* root = nullptr;
        std::vector<RectTransform*> flakes;
        std::vector<Image*> images;
        // A soft blue shadow under each flake, so the puff reads on white snow as on the sky.
        std::vector<RectTransform*> shadows;
        std::vector<Image*> shadowImages;
        double since = -1;  // when it began; below 0 while idle
    };

    void OnMissedTap(Vec2 referencePoint) override;
    // The puffs in their pool, for a look at them.
    const std::vector<Puff>& puffs() const { return _puffs; }
    void AddPuff(Puff puff) { _puffs.push_back(std::move(puff)); }

  protected:
    void Update() override;

  private:
    void _Draw(Puff& puff, float progress);

    std::vector<Puff> _puffs;
    int _next = 0;
};

// A canvas of its own over the 3D view and the field's interface, under the day's fades.
TapPuff& BuildTapPuff();

}  // namespace yuki
