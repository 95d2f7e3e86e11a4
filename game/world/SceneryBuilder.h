#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
    // Draws one line of writing `height` metres tall, centred on the origin and facing -Z; without one, props
    // are built without their writing.
    using Writer = std::function<MeshData(std::string_view line, float height)>;
    Writer writer;

    // The ground and the props of one scene, under `parent` (at the world's origin).
    void BuildScenery(GameObject& parent, const WorldScenery& scenery);
    // An item's model under its own object.
    void BuildModel(GameObject& item, const std::vector<WorldProp>& props);

    static MeshData PropMesh(const std::string& kind, std::uint32_t seed);
    // The prop's writing laid on its kind's faces by `writer`; nothing for a kind that carries none.
    static MeshData WritingMesh(const std::string& kind, const std::vector<std::string>& writing,
                                const Writer& writer);

  private:
    std::shared_ptr<MeshData> _Mesh(const WorldProp& prop);
    void _Prop(GameObject& parent, const WorldProp& prop, Vec3 position);

    std::map<std::pair<std::string, std::uint32_t>, std::shared_ptr<MeshData>> _meshes;
};

// Winter air on `root`: blue shade, and a haze that swallows the far hills so that one scene is all
// the camera sees.
SceneEnvironment& BuildAir(GameObject& root);

}  // namespace yuki
