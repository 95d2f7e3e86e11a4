/*
 * Opens a window with its renderer, turns a world into a frame and saves the drawn frame as a
 * picture. Open must succeed before the other methods are used, as they go through the pointers it
 * fills. Take and TakeScene replace the whole public frame, while AddUi and AddMesh add to it and
 * so must come after them.
 */
#include "tools/shots/Shot.h"

#include "engine/content/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace yuki::shots {

bool Shot::Open(const ShotWindow& window) {
    Log::SetEcho(false);
    Random::Seed(20261223);
    SdlBackendOptions options;
    options.title = window.title;
    options.width = static_cast<int>(window.size.x);
    options.height = static_cast<int>(window.size.y);
    options.hidden = window.hidden;
    options.vsync = !window.hidden;
    _backend = SdlBackend::Create(options);
    // Without a backend no renderer is tried, so one test covers both failures.
    _renderer = _backend ? Renderer::Create() : nullptr;
    if (!_renderer) return false;
    _scene = std::make_unique<SceneRenderer>(Font::OpenDefault(AssetFolder::Current().fonts()));
    frame.width = options.width;
    frame.height = options.height;
    return true;
}

// The old frame's size is handed on, so the size set by Open or by the caller lasts.
void Shot::Take(const World& world) { frame = _scene->Build(world, frame.width, frame.height); }

void Shot::TakeScene(const World& world) { frame = _scene->BuildScene(world, frame.width, frame.height); }

void Shot::AddUi(const World& world) { _scene->AddUi(world, frame); }

void Shot::AddMesh(const MeshData& data, const Mat4& model) {
    // The frame item holds a bare pointer; _meshes owns the mesh, whose address stays the same
    // when the vector grows.
    _meshes.push_back(std::make_unique<Mesh>(data));
    frame.items.push_back({_meshes.back().get(), model, Color::White()});
}

bool Shot::Save(const std::string& path) {
    _renderer->Render(frame);
    return _renderer->SaveScreenshot(path);
}

bool Shot::Save(const World& world, const std::string& path) {
    Take(world);
    return Save(path);
}

void Steps(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(HeadlessBackend::kFrameSeconds);
}

}  // namespace yuki::shots
