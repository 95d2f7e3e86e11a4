/*
 * Prepares a world for frame-time measuring and reports on what it draws. One function switches on
 * the costly effects, one builds a frame and counts the meshes inside its view, and one turns
 * camera positions into callables to run later. The last ignores its argument and asks the camera
 * controller's instance, so it gives an empty list until that controller exists.
 */
#include "app/BenchScene.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/VisualEffect.h"
#include "engine/scene/Volume.h"
#include "game/world/CameraController.h"

namespace yuki {
namespace {
constexpr float kTopSnowRate = 6000;
}  // namespace

void ShowBenchLook(World& world, const std::string& snowEffectName) {
    Volume* volume = nullptr;
    for (const auto& root : world.roots()) {
        for (VisualEffect* effect : root->GetComponentsInChildren<VisualEffect>(true)) {
            if (effect->gameObject().name() != snowEffectName) continue;
            effect->SetFloat("Spawn Rate", kTopSnowRate);
            effect->SetEnabled(true);
            // Climbs to the root because an object is active in the hierarchy only when every
            // ancestor is too.
            for (GameObject* o = &effect->gameObject(); o; o = o->parent()) o->SetActive(true);
        }
        // The first enabled volume in root order wins; later ones are left alone.
        for (Volume* v : root->GetComponentsInChildren<Volume>())
            if (!volume && v->enabled()) volume = v;
    }
    if (!volume) volume = &GameObject::Create("Bench Volume").AddComponent<Volume>();
    if (!volume->profile) volume->profile = std::make_shared<VolumeProfile>();
    VolumeProfile& profile = *volume->profile;
    // A vignette already there keeps its own intensity; only a newly made one gets 0.2.
    if (!profile.vignette) {
        profile.vignette = std::make_unique<Vignette>();
        profile.vignette->intensity = 0.2f;
    }
    if (!profile.liftGammaGain) profile.liftGammaGain = std::make_unique<LiftGammaGain>();
    profile.vignette->active = profile.liftGammaGain->active = true;
}

std::size_t MeshesInView(SceneRenderer& scene, const World& world, int width, int height) {
    RenderFrame frame = scene.Build(world, width, height);
    ViewFrustum frustum(
        frame.camera.ViewProjection(static_cast<float>(frame.width) / std::max(frame.height, 1)));
    return static_cast<std::size_t>(
        std::count_if(frame.items.begin(), frame.items.end(), [&](const DrawItem& item) {
            // The null and empty checks come first, so bounds are read only from a mesh with
            // vertices.
            return item.mesh && item.mesh->vertexCount() > 0 &&
                   frustum.Sees(ViewFrustum::WorldSphere(item.mesh->localBounds(), item.model));
        }));
}

std::vector<std::function<void()>> CameraViews(World&) {
    std::vector<std::function<void()>> views;
    CameraController* camera = CameraController::instance();
    if (!camera) return views;
    // Directions are probed from 0 up to the first one missing. Two directions in scene 0 and one
    // in scene 1 give (0,0), (0,1), (1,0). Each callable holds the raw controller pointer, so run
    // it only while the controller lives.
    for (int scene = 0; scene < camera->SceneCount(); ++scene)
        for (int direction = 0; camera->HasSceneDirection(scene, direction); ++direction)
            views.push_back([camera, scene, direction] { camera->SetSceneState(scene, direction); });
    return views;
}

}  // namespace yuki
