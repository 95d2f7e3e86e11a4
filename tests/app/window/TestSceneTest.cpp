/*
 * Loads the test scene into a world and taps it through a TapRouter, checking what each tap
 * changes and which clip it plays. The fixture wires the router to the main camera, and Tap turns
 * a scene path into a window point, so a test fails if its object cannot be reached on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SceneCamera.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Light.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/Text.h"
#include "tests/support/AudioRecorder.h"
#include "tools/shots/TestScene.h"

namespace yuki {
namespace {

// The test scene in a 540 x 960 window, tapped the way the windowed run taps it.
class TestSceneTaps : public testing::Test {
  protected:
    TestSceneTaps() {
        Time::Reset();
        LoadTestScene(world);
        router.SetWindowSize(kWindow);
        // Both directions use the same window size, so a point projected from the world leads back
        // through the ray to the same place.
        router.SetCamera([](Vec2 p) { return MainCameraRay(p, kWindow); },
                         [](Vec3 w) { return MainCameraWorldToScreen(w, kWindow); });
    }
    // Taps the target of this scene path where the router says it can be reached.
    void Tap(const std::string& path) {
        // Targets are asked for again at every tap, so the point fits the scene as it now stands.
        for (const TapTarget& target : router.Targets()) {
            if (target.path != path) continue;
            router.TapAt(target.point);
            return;
        }
        ADD_FAILURE() << path << " cannot be tapped";
    }

    static constexpr Vec2 kWindow{540, 960};
    // Declared before the world, so it is there when the scene loads and outlives it.
    test::AudioRecorder output;
    World world;
    TapRouter router{world};
};

TEST_F(TestSceneTaps, ButtonCountsTapsWithAClick) {
    Text* label = world.Find(test_scene::kButtonLabel)->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    std::string before = label->text;
    Tap(test_scene::kButton);
    Tap(test_scene::kButton);
    EXPECT_NE(label->text, before);
    EXPECT_NE(label->text.find("2"), std::string::npos) << label->text;
    EXPECT_EQ(output.clips, (std::vector<std::string>{"button", "button"}));
}

TEST_F(TestSceneTaps, RockSwitchesTheLanternThroughTheCameraRay) {
    Light* lantern = world.Find(test_scene::kLantern)->GetComponent<Light>();
    ASSERT_NE(lantern, nullptr);
    ASSERT_TRUE(lantern->enabled());
    Tap(test_scene::kRock);
    EXPECT_FALSE(lantern->enabled());
    // The lantern starts lit: one tap puts it out, the second lights it again.
    Tap(test_scene::kRock);
    EXPECT_TRUE(lantern->enabled());
    EXPECT_EQ(output.clips, (std::vector<std::string>{"dig", "dig"}));
}

}  // namespace
}  // namespace yuki
