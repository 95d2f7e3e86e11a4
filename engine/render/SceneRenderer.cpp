/*
 * Builds a RenderFrame from the world's objects. BuildScene sets the size and camera, then walks
 * the tree once, adding meshes and point lights to the frame as it meets them and noting the sun,
 * environment, volume and snow in a Found record. Settings from that record are applied after the
 * walk, when the choice among candidates is final. AddUi fills the UI layer separately and needs
 * only the frame's size, so it can run later than the scene part.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/VisualEffect.h"
#include "engine/scene/Volume.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"

namespace yuki {

namespace {

constexpr const char* kSpawnRate = "Spawn Rate";

UiRect ToUiRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// Without a font there is no atlas, and AddUi then leaves text out.
SceneRenderer::SceneRenderer(std::unique_ptr<Font> font) : _font(std::move(font)) {
    if (_font) _atlas = std::make_unique<GlyphAtlas>(*_font);
}

SceneRenderer::~SceneRenderer() = default;

RenderFrame SceneRenderer::Build(const World& world, int width, int height) {
    RenderFrame frame = BuildScene(world, width, height);
    AddUi(world, frame);
    return frame;
}

RenderFrame SceneRenderer::BuildScene(const World& world, int width, int height) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    applyCamera(frame);
    gather(world, frame);
    return frame;
}

void SceneRenderer::applyCamera(RenderFrame& frame) const {
    const Camera* camera = Camera::main();
    // With no live main camera the frame keeps RenderCamera's defaults.
    if (camera && camera->isActiveAndEnabled()) frame.camera = RenderCameraOf(*camera);
}

// One walk down the tree finds all the frame needs; every walk over the whole scene is time the software
// rasteriser waits for before it can start drawing.
void SceneRenderer::gather(const World& world, RenderFrame& frame) {
    Found found;
    for (const auto& root : world.roots()) gatherBelow(*root, Mat4::Identity(), found, frame);
    // Runs after the walk, once every mesh in use this frame has been asked for through Get.
    _meshes.Sweep();
    // A fresh frame has a sun of intensity 1, so a scene without a directional light would
    // otherwise be lit by it.
    if (!found.sun) frame.sun.intensity = 0;
    applyEnvironment(found, frame);
    applyPost(found, frame);
    applySnow(found, frame);
}

// Each parent's world matrix is in hand on the way down: asking every mesh for its own would multiply out
// the whole chain of its parents again, frame after frame.
void SceneRenderer::gatherBelow(const GameObject& object, const Mat4& parentWorld, Found& found,
                                RenderFrame& frame) {
    // An inactive object ends the walk for its whole branch, so its children are left out even if
    // they are active themselves.
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    // The parent goes on the left: under an unrotated, unscaled parent at x = 5, a child at local
    // x = 2 lands at x = 7.
    Mat4 world = parentWorld * Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
    for (const auto& component : object.components())
        if (component->enabled()) take(*component, world, found, frame);
    for (const auto& child : object.children()) gatherBelow(*child, world, found, frame);
}

// Sorts one enabled component into the frame or the record. Where a single one is wanted, the
// first met wins, parents before children and siblings in order.
void SceneRenderer::take(const Component& component, const Mat4& world, Found& found, RenderFrame& frame) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
        // A renderer for which the cache has no mesh adds no item.
        if (const Mesh* mesh = _meshes.Get(renderer->mesh, renderer->dropVerticesOnceUploaded))
            frame.items.push_back({mesh, world, renderer->tint, renderer->glow});
    } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
        addLight(*light, found, frame);
    } else if (const auto* environment = dynamic_cast<const SceneEnvironment*>(&component)) {
        if (!found.environment) found.environment = environment;
    } else if (const auto* volume = dynamic_cast<const Volume*>(&component)) {
        if (!found.volume) found.volume = volume;
    } else if (const auto* effect = dynamic_cast<const VisualEffect*>(&component)) {
        // Of several snowfalls at once (the day's and a storm's), the thickest is what falls.
        if (effect->gameObject().name() == snowEffectName &&
            (!found.snow || effect->GetFloat(kSpawnRate) > found.snow->GetFloat(kSpawnRate)))
            found.snow = effect;
    }
}

void SceneRenderer::addLight(const Light& light, Found& found, RenderFrame& frame) {
    if (light.type == Light::Type::Directional) {
        // One sun: the first directional light in the scene.
        if (found.sun) return;
        // Set even when the sun's intensity is 0, so a dark first sun still keeps later
        // directional lights out.
        found.sun = true;
        frame.sun = {light.transform().rotation(), light.color, light.intensity};
        return;
    }
    // Any type other than directional is treated as a point light. The list has no limit here; the
    // renderer picks for each mesh.
    frame.pointLights.push_back({light.transform().position(), light.color, light.range, light.intensity});
}

// The environment replaces all three settings together; its fields are not merged with the frame's
// defaults.
void SceneRenderer::applyEnvironment(const Found& found, RenderFrame& frame) {
    if (!found.environment) return;
    frame.ambient = found.environment->ambient;
    frame.fog = found.environment->fog;
    frame.sky = found.environment->sky;
}

void SceneRenderer::applyPost(const Found& found, RenderFrame& frame) {
    if (!found.volume || !found.volume->profile) return;
    const VolumeProfile& profile = *found.volume->profile;
    // A missing or inactive effect leaves the frame's own setting, which is disabled by default.
    if (const Vignette* v = profile.TryGetVignette(); v && v->active)
        frame.post.vignette = {true, v->intensity, v->smoothness, v->color};
    if (const LiftGammaGain* l = profile.TryGetLiftGammaGain(); l && l->active)
        frame.post.lift = {true, l->lift};
}

void SceneRenderer::applySnow(const Found& found, RenderFrame& frame) {
    if (found.snow) {
        frame.snow.visible = true;
        // Only the rate comes from the effect; the lifetime stays at 4 seconds, so a rate of 200
        // means 800 flakes.
        frame.snow.spawnRate = found.snow->GetFloat(kSpawnRate);
    }
    frame.snow.time = static_cast<float>(Time::time());
}

void SceneRenderer::AddUi(const World& world, RenderFrame& frame) {
    // Laid out over the output's pixel size. The frame's uiSize is left at zero, which means the
    // same units, so the quads need no scaling.
    UiDrawList list =
        UiDrawList::Build(world, {static_cast<float>(frame.width), static_cast<float>(frame.height)});
    std::vector<UiDrawList::Quad> quads;
    if (_atlas) {
        // Flattening turns text into quads that name atlas pages by handle. The upload follows it
        // so the textures match the atlas as Flatten leaves it, and both precede the lookups
        // below.
        quads = UiTextGlyphs::Flatten(list, *_atlas, [this](int page) { return _textures.PageHandle(page); });
        _textures.Upload(*_atlas);
    } else {
        // Only items that are already quads are kept, in their original order, since that is the
        // drawing order.
        for (const UiDrawList::Item& item : list.items)
            if (const auto* quad = std::get_if<UiDrawList::Quad>(&item)) quads.push_back(*quad);
    }
    frame.ui.reserve(quads.size());
    for (const UiDrawList::Quad& q : quads) {
        // Handle 0 stands for a plain coloured quad, which is kept with a null texture.
        const Texture* texture = _textures.Find(q.texture);
        // A sprite whose texture is gone draws nothing rather than a flat block.
        if (q.texture != 0 && !texture) continue;
        frame.ui.push_back({ToUiRect(q.rect), ToUiRect(q.uv), q.color, texture, true, ToUiRect(q.clip)});
    }
}

}  // namespace yuki
