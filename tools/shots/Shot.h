#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

namespace yuki {
class World;
}

namespace yuki::shots {

// The portrait window the pictures are taken in.
inline constexpr Vec2 kPortrait{540, 960};

struct ShotWindow {
    Vec2 size = kPortrait;
    bool hidden = true;  // a picture alone needs no window on the screen
    std::string title = "yukiyama shot";
};

// A window with the renderer and the game's own path from a world to a frame: the picture
// programs put a frame together here and write it to a PNG.
class Shot {
  public:
    // False when SDL, the window or the GL context cannot be made. The game's log stays quiet from here
    // on, so that a program prints only what it means to, and the generator is seeded, so that the
    // generated puzzles are the same on every run.
    bool Open(const ShotWindow& window = {});

    SdlBackend& Backend() { return *_backend; }
    Renderer& Gl() { return *_renderer; }
    SceneRenderer& Scene() { return *_scene; }
    int width() const { return frame.width; }
    int height() const { return frame.height; }

    // The world as the game draws it: camera, lights, meshes and the UI with its texts.
    void Take(const World& world);
    // The world's 3D part only.
    void TakeScene(const World& world);
    // The world's UI over what the frame holds.
    void AddUi(const World& world);
    // A mesh of the picture's own; the frame keeps it alive.
    void AddMesh(const MeshData& data, const Mat4& model);
    // Draws the frame and writes it to `path`.
    bool Save(const std::string& path);
    // Takes the world as the game draws it and writes it to `path`.
    bool Save(const World& world, const std::string& path);

    RenderFrame frame;

  private:
    std::unique_ptr<SdlBackend> _backend;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SceneRenderer> _scene;
    std::vector<std::unique_ptr<Mesh>> _meshes;
};

// Steps the world on the game's fixed clock.
void Steps(World& world, int frames);

}  // namespace yuki::shots
