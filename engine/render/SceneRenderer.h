#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshCache.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiTextures.h"

namespace yuki {

class Font;
class GameObject;
class GlyphAtlas;
class World;

// Turns a world into the frame the renderer draws: the main camera, the lights (the first directional
// one is the sun; without one there is no sunlight), the first active SceneEnvironment, the mesh
// renderers of active objects, the first active Volume's post-processing, the snow effect and the UI
// with its text as glyph quads. Needs the GL context for meshes and textures.
class SceneRenderer {
  public:
    // Without a font the UI's texts are left out (the font says why in the log).
    explicit SceneRenderer(std::unique_ptr<Font> font);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The VisualEffect on the object of this name is the falling snow; its "Spawn Rate" drives it.
    std::string snowEffectName = "Snow";

    // A frame for an output of width x height pixels; the UI is laid out for that size.
    RenderFrame Build(const World& world, int width, int height);

    UiTextures& Textures() { return _textures; }
    MeshCache& Meshes() { return _meshes; }
    GlyphAtlas* Atlas() { return _atlas.get(); }

  private:
    void _Camera(RenderFrame& frame) const;
    void _Lights(const World& world, RenderFrame& frame) const;
    void _Environment(const World& world, RenderFrame& frame) const;
    void _Items(const World& world, RenderFrame& frame);
    void _ItemsBelow(const GameObject& object, const Mat4& parentWorld, RenderFrame& frame);
    void _Post(const World& world, RenderFrame& frame) const;
    void _Snow(const World& world, RenderFrame& frame) const;
    void _Ui(const World& world, RenderFrame& frame);

    std::unique_ptr<Font> _font;
    std::unique_ptr<GlyphAtlas> _atlas;
    UiTextures _textures;
    MeshCache _meshes;
};

}  // namespace yuki
