#include "engine/render/MeshCache.h"

#include <iterator>

namespace yuki {

const Mesh* MeshCache::Get(const std::shared_ptr<const MeshData>& data) {
    if (!data || data->vertices.empty()) return nullptr;
    Entry& entry = _entries[data.get()];
    if (!entry.mesh || entry.data.lock() != data) {
        entry.data = data;
        entry.mesh = std::make_unique<Mesh>(*data);
    }
    return entry.mesh.get();
}

void MeshCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();)
        it = it->second.data.expired() ? _entries.erase(it) : std::next(it);
}

}  // namespace yuki
