#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace yuki {

class SceneRenderer;
class World;

// What the frame-time benches of the window and the page share: the scene at its heaviest.

// Snow at its top rate and the post pass with both of its effects at work, whatever the scene has.
void ShowBenchLook(World& world, const std::string& snowEffectName);
// The meshes of the frame at `width` x `height` that its camera sees.
std::size_t MeshesInView(SceneRenderer& scene, const World& world, int width, int height);
// A way to each viewpoint of every scene of the game's camera.
std::vector<std::function<void()>> CameraViews(World& world);

}  // namespace yuki
