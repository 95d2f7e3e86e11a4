#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshCache.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiTextures.h"

namespace yuki {

class Component;
class Font;
class GameObject;
class GlyphAtlas;
class Light;
class SceneEnvironment;
class VisualEffect;
class Volume;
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

    // VisualEffects on objects of this name are the falling snow; the active one with the highest
    // "Spawn Rate" drives it.
    std::string snowEffectName = "Snow";

    // A frame for an output of width x height pixels; the UI is laid out for that size.
    RenderFrame Build(const World& world, int width, int height);
    // The same in two halves: all but the UI, then the UI, so the 3D part can be drawn in between.
    RenderFrame BuildScene(const World& world, int width, int height);
    void AddUi(const World& world, RenderFrame& frame);

    UiTextures& textures() { return _textures; }
    MeshCache& meshes() { return _meshes; }
    GlyphAtlas* atlas() { return _atlas.get(); }

  private:
    void applyCamera(RenderFrame& frame) const;
    // The scene-wide pieces a frame takes the first of, in scene order.
    struct Found {
        bool sun = false;
        const SceneEnvironment* environment = nullptr;
        const Volume* volume = nullptr;
        const VisualEffect* snow = nullptr;
    };
    void gather(const World& world, RenderFrame& frame);
    void gatherBelow(const GameObject& object, const Mat4& parentWorld, Found& found, RenderFrame& frame);
    void take(const Component& component, const Mat4& world, Found& found, RenderFrame& frame);
    static void addLight(const Light& light, Found& found, RenderFrame& frame);
    static void applyEnvironment(const Found& found, RenderFrame& frame);
    static void applyPost(const Found& found, RenderFrame& frame);
    static void applySnow(const Found& found, RenderFrame& frame);

    std::unique_ptr<Font> _font;
    std::unique_ptr<GlyphAtlas> _atlas;
    UiTextures _textures;
    MeshCache _meshes;
};

}  // namespace yuki
