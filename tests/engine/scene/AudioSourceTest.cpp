/*
 * Checks which calls an AudioSource makes, and in what order, as its object is hidden, shown,
 * paused and finally ended with its world. AudioRecorder keeps each call as text, so the test
 * compares whole call lists.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/AudioSource.h"
#include "tests/support/AudioRecorder.h"

namespace yuki {
namespace {

using test::AudioRecorder;

TEST(AudioSource, HidingStopsAndShowingRestartsThePlayOnAwakeLoop) {
    AudioRecorder out;
    {
        // The inner block ends the world while the recorder is still alive, so the calls made
        // during teardown can be checked too.
        World world;
        GameObject& field = GameObject::Create("field");
        // Inactive while the fields are set, so the loop starts at SetActive(true) with clip and
        // loop already in place.
        field.SetActive(false);
        auto& source = field.AddComponent<AudioSource>();
        source.clip = "wind";
        source.loop = true;
        source.playOnAwake = true;
        field.SetActive(true);
        source.Pause();
        source.PlayOneShot("get");
        source.UnPause();
        field.SetActive(false);
        source.PlayOneShot("get");  // a hidden source is silent
        field.SetActive(true);
        EXPECT_EQ(out.calls, (std::vector<std::string>{"loop wind", "pause", "shot get", "resume",
                                                       "stop shots", "stop loop", "loop wind"}));
        out.calls.clear();
    }
    EXPECT_EQ(out.calls, (std::vector<std::string>{"stop shots", "stop loop"})) << "the scene's end stops it";
}

}  // namespace
}  // namespace yuki
