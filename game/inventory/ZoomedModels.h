#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"

namespace yuki {

// The low-poly 3D look of each item in the zoomed view, made from primitives.
// Every model is centred on its origin, faces the camera (-Z) and fits in a
// cube of kExtent metres, so any item fills the view alike at the placement point.
class ZoomedModels {
  public:
    static constexpr float kExtent = 0.5f;

    // The model named as an item record's zoomedObject names it; nothing for an unknown name.
    static std::optional<MeshData> Mesh(std::string_view zoomedObject);
    static std::vector<std::string_view> Names();
};

}  // namespace yuki
