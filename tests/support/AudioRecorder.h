#pragma once

#include <string>
#include <vector>

#include "engine/scene/AudioSource.h"

namespace yuki::test {

// Stands in for the speakers while it lives: notes every call the sound sources make.
// `calls` reads "shot <clip>", "stop shots", "loop <clip>", "volume <v>", "pause", "resume", "stop loop";
// `bySource` is the same, each led by the name of the object the source sits on.
class AudioRecorder : public AudioOutput {
  public:
    AudioRecorder();
    ~AudioRecorder() override;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    std::vector<std::string> clips;  // the one-shot clips, in the order played
    std::vector<std::string> calls;
    std::vector<std::string> bySource;
    int loopStops = 0;

    bool Played(const std::string& clip) const;
    int Count(const std::string& clip) const;
    // Forgets what was heard so far.
    void Clear();

    void PlayOneShot(const AudioSource& source, const std::string& clip, float volume) override;
    void StopOneShots(const AudioSource& source) override;
    void StartLoop(const AudioSource& source, const std::string& clip, float volume) override;
    void SetLoopVolume(const AudioSource& source, float volume) override;
    void SetLoopPaused(const AudioSource& source, bool paused) override;
    void StopLoop(const AudioSource& source) override;

  private:
    void _Note(const AudioSource& source, const std::string& what);
};

}  // namespace yuki::test
