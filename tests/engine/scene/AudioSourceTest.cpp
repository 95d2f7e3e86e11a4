#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/AudioSource.h"

namespace yuki {
namespace {

class RecordingOutput : public AudioOutput {
  public:
    std::vector<std::string> calls;
    void PlayOneShot(const AudioSource&, const std::string& clip, float) override {
        calls.push_back("shot " + clip);
    }
    void StopOneShots(const AudioSource&) override { calls.push_back("stop shots"); }
    void StartLoop(const AudioSource&, const std::string& clip, float) override {
        calls.push_back("loop " + clip);
    }
    void SetLoopVolume(const AudioSource&, float v) override {
        calls.push_back("volume " + std::to_string(v));
    }
    void SetLoopPaused(const AudioSource&, bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void StopLoop(const AudioSource&) override { calls.push_back("stop loop"); }
};

TEST(AudioSource, HidingStopsAndShowingRestartsThePlayOnAwakeLoop) {
    RecordingOutput out;
    AudioSource::SetOutput(&out);
    {
        World world;
        GameObject& field = GameObject::Create("field");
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
    AudioSource::SetOutput(nullptr);
}

}  // namespace
}  // namespace yuki
