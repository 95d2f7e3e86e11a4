#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace yuki {

// GPU copies of shared CPU meshes. An entry lives as long as its data: Sweep drops the copies whose
// data every holder has let go, so a freed and reused address never shows the old shape.
class MeshCache {
  public:
    // The uploaded copy of `data`, made on first use; `dropVertices` then empties its vertex list. Needs
    // the GL context.
    const Mesh* Get(const std::shared_ptr<MeshData>& data, bool dropVertices = false);
    void Sweep();
    std::size_t size() const { return _entries.size(); }

  private:
    struct Entry {
        std::weak_ptr<const MeshData> data;
        std::unique_ptr<Mesh> mesh;
    };
    std::unordered_map<const MeshData*, Entry> _entries;
};

}  // namespace yuki
