// Every viewpoint and zoom point of the shipped world through the game's camera, as one contact sheet:
// rows are scenes, columns their directions and then their zoom points; then the scenes whose field items
// the story changes, once more with every hidden item shown and the ones it replaces gone. With
// YUKI_CONTACT_SHEET set the sheet is written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/platform/sdl/DriverPin.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "game/session/WorldBuilder.h"
#include "game/world/FieldItem.h"
#include "game/world/WorldContent.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;

constexpr int kCellWidth = 216;
constexpr int kCellHeight = 384;
constexpr int kColumns = 6;

struct Sheet {
    PixelImage image;

    explicit Sheet(int rows) {
        image.width = kCellWidth * kColumns;
        image.height = kCellHeight * rows;
        image.rgba.assign(static_cast<std::size_t>(image.width * image.height * 4), 40);
    }

    void Put(const PixelImage& cell, int row, int column) {
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                for (int c = 0; c < 4; ++c)
                    image.rgba[static_cast<std::size_t>(
                        ((row * kCellHeight + y) * image.width + column * kCellWidth + x) * 4 + c)] =
                        cell.rgba[static_cast<std::size_t>((y * cell.width + x) * 4 + c)];
    }
};

// Spread of brightness: a camera buried in snow or looking into haze sees none.
float Spread(const PixelImage& cell) {
    float low = 1, high = 0;
    for (int y = 0; y < cell.height; y += 2)
        for (int x = 0; x < cell.width; x += 2) {
            Color c = cell.At(x, y);
            float b = (c.r + c.g + c.b) / 3;
            low = std::min(low, b);
            high = std::max(high, b);
        }
    return high - low;
}

// Where a view shows a walk target, in cell pixels; nothing when it lies outside the picture.
std::optional<Vec2> Seen(const Camera& camera, Vec3 at) {
    const RenderCamera view = RenderCameraOf(camera);
    Vec4 clip = view.ViewProjection(float(kCellWidth) / float(kCellHeight)) * Vec4{at.x, at.y, at.z, 1};
    if (clip.w <= 0) return std::nullopt;
    const Vec2 p{(clip.x / clip.w + 1) * 0.5f * kCellWidth, (1 - clip.y / clip.w) * 0.5f * kCellHeight};
    if (p.x < 0 || p.x >= kCellWidth || p.y < 0 || p.y >= kCellHeight) return std::nullopt;
    return p;
}

// Pixels of a route wand (its pole's wood and its flag's orange, in sun or shade and through the haze)
// near the way from the foot of the picture to `target`: warm where snow, shade, rock and needles are cool
// or grey. A target beyond a brow has its wand on this side of it, so the whole way is looked along.
int WandPixels(const PixelImage& cell, Vec2 target, float reach) {
    const Vec2 foot{kCellWidth * 0.5f, float(kCellHeight)};
    const Vec2 way = target - foot;
    auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };
    int found = 0;
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            const Vec2 p{float(x), float(y)};
            const float t = std::clamp(dot(p - foot, way) / std::max(dot(way, way), 1.0f), 0.0f, 1.0f);
            if ((p - (foot + way * t)).Length() > reach) continue;
            Color c = cell.At(x, y);
            found += c.r - c.b > 0.2f && c.r - c.g > 0.12f;
        }
    return found;
}

// The field as it stands late in a good play: the cave dug, the fire lit, the rock dropped, the tree sawn.
void ShowTheLaterStory(const WorldObjects& objects) {
    const std::set<ItemName> gone{ItemName::Terrain_NoBase, ItemName::EventBivouacCollider,
                                  ItemName::DropRock, ItemName::GimicIce, ItemName::Obstacle_tree};
    for (FieldItem* item : objects.fieldItems) item->gameObject().SetActive(!gone.count(item->itemName));
}

TEST(SceneryLook, EveryViewpointShowsItsSceneAndTheSheetIsDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlBackendOptions options;
    options.width = kCellWidth;
    options.height = kCellHeight;
    options.hidden = true;
    options.vsync = false;
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    PinLoadedLibraries();
    auto renderer = Renderer::Create();
    ASSERT_NE(renderer, nullptr);

    World world;
    WorldContent content = LoadWorldContent(YUKI_WORLD_JSON);
    WorldObjects objects = BuildWorld(content);
    GameObject& cameraObject = GameObject::Create("camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().localRotation = Quat::Euler(38, -50, 0);
    sun.AddComponent<Light>().type = Light::Type::Directional;
    world.Step(kFrame);

    SceneRenderer scene(nullptr);
    std::vector<std::size_t> rows;
    for (std::size_t s = 0; s < objects.cameraPositionsList.size(); ++s) rows.push_back(s);
    for (std::size_t s : {5u, 7u, 8u}) rows.push_back(s);
    Sheet sheet(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::size_t s = rows[row];
        if (row == objects.cameraPositionsList.size()) ShowTheLaterStory(objects);
        const PositionList& points = objects.cameraPositionsList[s];
        std::vector<Transform*> all = points.List;
        all.insert(all.end(), points.ZoomList.begin(), points.ZoomList.end());
        camera.farClipPlane = (s == 2 || s == 3) ? 120.0f : 90.0f;
        for (std::size_t i = 0; i < all.size() && i < kColumns; ++i) {
            cameraObject.transform().localPosition = all[i]->localPosition;
            cameraObject.transform().localRotation = all[i]->localRotation;
            renderer->Render(scene.Build(world, kCellWidth, kCellHeight));
            PixelImage cell = renderer->ReadPixels();
            EXPECT_GT(Spread(cell), 0.1f) << "scene " << s << " view " << i << " shows only haze";
            // Each walk target in sight has its route wand beside it, for the eye to find.
            if (row < objects.cameraPositionsList.size() && i < points.List.size()) {
                for (const WorldMoveTarget& move : content.scenes[s].move) {
                    std::optional<Vec2> at = Seen(camera, move.target.position);
                    if (!at) continue;
                    EXPECT_GT(WandPixels(cell, *at, 60), 3)
                        << "scene " << s << " view " << i << ": the way to " << move.to << " is unmarked";
                }
            }
            sheet.Put(cell, static_cast<int>(row), static_cast<int>(i));
        }
    }
    if (const char* path = std::getenv("YUKI_CONTACT_SHEET")) {
        EXPECT_TRUE(WritePng(path, sheet.image));
    }
}

}  // namespace
}  // namespace yuki
