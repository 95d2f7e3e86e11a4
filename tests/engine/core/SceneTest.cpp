/*
 * Checks how the world replaces one scene with another. Each scene is registered as a function
 * that creates its objects; LoadSceneNow runs it at once, while LoadScene only notes the request
 * until the end of the next Step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;

TEST(Scenes, LoadSwapsAtEndOfFrameAndKeepsPersistentRoots) {
    // Declared before the world, whose teardown still writes to it through the Recorders.
    std::vector<std::string> j;
    World world;
    world.RegisterScene("TitleScene",
                        [&] { GameObject::Create("Title").AddComponent<test::Recorder>(j, "title"); });
    world.RegisterScene("GameScene",
                        [&] { GameObject::Create("Game").AddComponent<test::Recorder>(j, "game"); });
    world.LoadSceneNow("TitleScene");
    GameObject& sound = GameObject::Create("SoundManager");
    DontDestroyOnLoad(sound);
    world.Step(kFrame);
    j.clear();

    world.LoadScene("GameScene");
    EXPECT_EQ(world.sceneName(), "TitleScene");
    world.Step(kFrame);
    EXPECT_EQ(world.sceneName(), "GameScene");
    // The old scene gets a last Update and is torn down before the new one is built. Game's Start
    // and Update are absent because they wait for the following frame.
    EXPECT_EQ(j, (std::vector<std::string>{"title:Update", "title:OnDisable", "title:OnDestroy", "game:Awake",
                                           "game:OnEnable"}));
    EXPECT_EQ(world.Find("Title"), nullptr);
    EXPECT_EQ(world.Find("SoundManager"), &sound);
    ASSERT_NE(world.Find("Game"), nullptr);
}

TEST(Scenes, UnknownSceneLeavesCurrentOneAndLogs) {
    World world;
    world.RegisterScene("A", [] { GameObject::Create("a"); });
    world.LoadSceneNow("A");
    // The name is looked up before anything is removed, so scene A survives.
    world.LoadSceneNow("Nowhere");
    EXPECT_EQ(world.sceneName(), "A");
    EXPECT_NE(world.Find("a"), nullptr);
    EXPECT_TRUE(Log::Contains("scene not found: Nowhere"));
}

}  // namespace
}  // namespace yuki
