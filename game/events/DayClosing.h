#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace yuki {

class Light;

// The closing picture of the day: over the seconds before the fade to black the light goes out over the
// field, a dusk veil deepens and the wind rises, driving the snow, so the end reads as the evening
// closing in rather than a frozen screen.
class DayClosing : public ComponentOf<DayClosing> {
  public:
    static constexpr double kSeconds = 3.0;
    Image* veil = nullptr;

    void OnCloned(const CloneMap& map) override { veil = map.Remap(veil); }

  protected:
    void OnEnable() override;
    // The sun's own strength comes back with the picture gone: the morning scenes need it.
    void OnDisable() override;

  private:
    Light* _sun = nullptr;
    float _sunIntensity = 1;
};

}  // namespace yuki
