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

// Enabled components of type T on objects active in the hierarchy, in scene order.
template <class T, class F>
void ForEachLive(const World& world, F&& visit) {
    for (const auto& root : world.roots())
        for (T* component : root->GetComponentsInChildren<T>())
            if (component->enabled()) visit(*component);
}

template <class T>
const T* FirstLive(const World& world) {
    const T* found = nullptr;
    ForEachLive<T>(world, [&](const T& c) {
        if (!found) found = &c;
    });
    return found;
}

UiRect ToUiRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

SceneRenderer::SceneRenderer(std::unique_ptr<Font> font) : _font(std::move(font)) {
    if (_font) _atlas = std::make_unique<GlyphAtlas>(*_font);
}

SceneRenderer::~SceneRenderer() = default;

RenderFrame SceneRenderer::Build(const World& world, int width, int height) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    _Camera(frame);
    _Lights(world, frame);
    _Environment(world, frame);
    _Items(world, frame);
    _Post(world, frame);
    _Snow(world, frame);
    _Ui(world, frame);
    return frame;
}

void SceneRenderer::_Camera(RenderFrame& frame) const {
    const Camera* camera = Camera::main();
    if (camera && camera->isActiveAndEnabled()) frame.camera = RenderCameraOf(*camera);
}

void SceneRenderer::_Lights(const World& world, RenderFrame& frame) const {
    bool haveSun = false;
    ForEachLive<Light>(world, [&](const Light& light) {
        if (light.type == Light::Type::Directional) {
            // One sun: the first directional light in the scene.
            if (haveSun) return;
            haveSun = true;
            frame.sun = {light.transform().rotation(), light.color, light.intensity};
            return;
        }
        frame.pointLights.push_back(
            {light.transform().position(), light.color, light.range, light.intensity});
    });
    if (!haveSun) frame.sun.intensity = 0;
}

void SceneRenderer::_Environment(const World& world, RenderFrame& frame) const {
    const SceneEnvironment* environment = FirstLive<SceneEnvironment>(world);
    if (!environment) return;
    frame.ambient = environment->ambient;
    frame.fog = environment->fog;
    frame.sky = environment->sky;
}

void SceneRenderer::_Items(const World& world, RenderFrame& frame) {
    for (const auto& root : world.roots()) _ItemsBelow(*root, Mat4::Identity(), frame);
    _meshes.Sweep();
}

// Down the tree with each parent's world matrix in hand: asking every mesh for its own would multiply out
// the whole chain of its parents again, frame after frame.
void SceneRenderer::_ItemsBelow(const GameObject& object, const Mat4& parentWorld, RenderFrame& frame) {
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    Mat4 world = parentWorld * Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
    for (const auto& component : object.components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->enabled()) continue;
        if (const Mesh* mesh = _meshes.Get(renderer->mesh)) frame.items.push_back({mesh, world, renderer->tint});
    }
    for (const auto& child : object.children()) _ItemsBelow(*child, world, frame);
}

void SceneRenderer::_Post(const World& world, RenderFrame& frame) const {
    const Volume* volume = FirstLive<Volume>(world);
    if (!volume || !volume->profile) return;
    if (const Vignette* v = volume->profile->TryGetVignette(); v && v->active)
        frame.post.vignette = {true, v->intensity, v->smoothness, v->color};
    if (const LiftGammaGain* l = volume->profile->TryGetLiftGammaGain(); l && l->active)
        frame.post.lift = {true, l->lift};
}

void SceneRenderer::_Snow(const World& world, RenderFrame& frame) const {
    ForEachLive<VisualEffect>(world, [&](const VisualEffect& effect) {
        if (frame.snow.visible || effect.gameObject().name() != snowEffectName) return;
        frame.snow.visible = true;
        frame.snow.spawnRate = effect.GetFloat(kSpawnRate);
    });
    frame.snow.time = static_cast<float>(Time::time());
}

void SceneRenderer::_Ui(const World& world, RenderFrame& frame) {
    UiDrawList list =
        UiDrawList::Build(world, {static_cast<float>(frame.width), static_cast<float>(frame.height)});
    std::vector<UiDrawList::Quad> quads;
    if (_atlas) {
        quads = UiTextGlyphs::Flatten(list, *_atlas, [this](int page) { return _textures.PageHandle(page); });
        _textures.Upload(*_atlas);
    } else {
        for (const UiDrawList::Item& item : list.items)
            if (const auto* quad = std::get_if<UiDrawList::Quad>(&item)) quads.push_back(*quad);
    }
    frame.ui.reserve(quads.size());
    for (const UiDrawList::Quad& q : quads) {
        const Texture* texture = _textures.Find(q.texture);
        // A sprite whose texture is gone draws nothing rather than a flat block.
        if (q.texture != 0 && !texture) continue;
        frame.ui.push_back({ToUiRect(q.rect), ToUiRect(q.uv), q.color, texture, true, ToUiRect(q.clip)});
    }
}

}  // namespace yuki
