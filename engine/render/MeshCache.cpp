/*
 * Uploads a CPU mesh on first request and returns the same GPU copy while that data lives.
 */
#include "engine/render/MeshCache.h"

#include <iterator>
#include <vector>

namespace yuki {

const Mesh* MeshCache::Get(const std::shared_ptr<MeshData>& data, bool dropVertices) {
    if (!data) return nullptr;
    auto found = _entries.find(data.get());
    if (found != _entries.end() && found->second.mesh && found->second.data.lock() == data)
        return found->second.mesh.get();
    // This test must follow the lookup: a mesh whose vertices were dropped is empty too, yet its
    // upload is still good.
    if (data->vertices.empty()) return nullptr;
    Entry& entry = _entries[data.get()];
    entry.data = data;
    entry.mesh = std::make_unique<Mesh>(*data);
    if (dropVertices) std::vector<MeshVertex>().swap(data->vertices);
    return entry.mesh.get();
}

void MeshCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();)
        it = it->second.data.expired() ? _entries.erase(it) : std::next(it);
}

}  // namespace yuki
