#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"
#include "game/world/Scenery.h"

namespace yuki {

class Light;
class MeshRenderer;

// The lit fire: its flames stretch and sway on their own beats and the light it throws on the cave
// breathes, slowly brighter and dimmer with a quick flutter on top.
class FireFlicker : public ComponentOf<FireFlicker> {
  public:
    std::vector<GameObject*> flames;
    Light* light = nullptr;
    float baseIntensity = 1.6f;
    float baseRange = 7.0f;

    void OnCloned(const CloneMap& map) override;

  protected:
    void Update() override;

  private:
    float _time = 0;
};

// The sun over the ridge: high and pale at midday, low and orange as the day runs out, following the
// game clock.
class SunDisc : public ComponentOf<SunDisc> {
  public:
    MeshRenderer* disc = nullptr;
    Vec3 home;  // where it stands at the horizon; it rises above that point

    // Height above `home` and colour at a share of the day (0 morning, 1 the day's end).
    static float HeightAt(float dayShare);
    static Color ColorAt(float dayShare);

    void OnCloned(const CloneMap& map) override;

  protected:
    void Start() override;
    void Update() override;
};

// Kinds of prop that are more than a mesh: each is its own object with its behaviour, never merged into
// the ground. Answers false for any other kind, leaving `object` as it was.
bool IsLiveProp(const std::string& kind);
bool BuildLiveProp(GameObject& object, const WorldProp& prop);
// The parts of a live prop in one still mesh, as it stands when nothing moves; empty for other kinds.
MeshData LivePropMesh(const std::string& kind);

}  // namespace yuki
