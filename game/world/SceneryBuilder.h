#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/MeshData.h"
#include "game/world/Scenery.h"

namespace yuki {

class GameObject;
class SceneEnvironment;

// Makes the mesh renderers of the scenery. Props of one kind and seed share
// one mesh, so a forest uploads its tree once.
class SceneryBuilder {
  public:
    // The ground and the props of one scene, under `parent` (at the world's origin).
    void BuildScenery(GameObject& parent, const WorldScenery& scenery);
    // An item's model under its own object.
    void BuildModel(GameObject& item, const std::vector<WorldProp>& props);

    static MeshData PropMesh(const std::string& kind, std::uint32_t seed);

  private:
    std::shared_ptr<MeshData> _Mesh(const WorldProp& prop);
    void _Prop(GameObject& parent, const WorldProp& prop, Vec3 position);

    std::map<std::pair<std::string, std::uint32_t>, std::shared_ptr<MeshData>> _meshes;
};

// Winter air on `root`: blue shade, and a haze that swallows the far hills so that one scene is all
// the camera sees.
SceneEnvironment& BuildAir(GameObject& root);

}  // namespace yuki
