/*
 * Assembles the title's view from one scene of the world content plus its own sun, snow and
 * camera. Only the air and scenery go under the "TitleBackdrop" root; the sun, snow and camera are
 * roots themselves, so moving or hiding that root does not affect them. The world content is
 * loaded on first use and then kept.
 */
#include "game/title/TitleBackdrop.h"

#include "engine/content/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/VisualEffect.h"
#include "game/world/SceneryBuilder.h"
#include "game/world/WorldBuilder.h"

namespace yuki {
namespace {

// A few flakes a second: enough to see the snow fall, not enough to hide the mountain.
constexpr float kSnowRate = 260;
// As far as the game's camera reaches on the ridge and the snowfield.
constexpr float kFarClip = 120;
constexpr Vec3 kMorningSun{24, -35, 0};
constexpr Color kMorningLight{1.0f, 0.96f, 0.90f, 1};

void BuildSun() {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().localRotation = Quat::Euler(kMorningSun);
    auto& light = sun.AddComponent<Light>();
    light.type = Light::Type::Directional;
    light.color = kMorningLight;
}

void BuildSnow() {
    auto& snow = GameObject::Create("Snow").AddComponent<VisualEffect>();
    snow.SetFloat("Spawn Rate", kSnowRate);
}

}  // namespace

// Scene index 1, with the camera pitched by 2 degrees and turned 180 about the vertical axis.
TitleBackdropView DefaultTitleBackdropView() { return {1, {200, 3, 30}, {2, 180, 0}}; }

Camera& BuildTitleBackdrop(const WorldContent& world, const TitleBackdropView& view) {
    GameObject& root = GameObject::Create("TitleBackdrop");
    BuildAir(root);
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // An index out of range leaves out the scenery but still gives a working camera.
    if (view.scene >= 0 && static_cast<std::size_t>(view.scene) < world.scenes.size())
        SceneryBuilder().BuildScenery(root, world.scenes[static_cast<std::size_t>(view.scene)].scenery);
    BuildSun();
    BuildSnow();
    GameObject& eye = GameObject::Create("TitleCamera");
    eye.transform().localPosition = view.position;
    eye.transform().localRotation = Quat::Euler(view.rotation);
    Camera& camera = eye.AddComponent<Camera>();
    camera.farClipPlane = kFarClip;
    return camera;
}

const WorldContent& ShippedWorldContent() {
    static const WorldContent world =
        LoadWorldContent((AssetFolder::Current().content() / "world.json").string());
    return world;
}

}  // namespace yuki
