/*
 * Turns the calls made to the shared audio output into text that a test can search. The overrides
 * go through _Note, which adds to calls and bySource together, so an entry has the same index in
 * both. One-shot clips also go to clips, the list Played and Count search, so loops do not show up
 * there.
 */
#include "tests/support/AudioRecorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace yuki::test {

AudioRecorder::AudioRecorder() { AudioSource::SetOutput(this); }

// Withdraws only if this recorder is still the output, so one that has taken over since stays in
// place.
AudioRecorder::~AudioRecorder() {
    // A source that outlives the recorder must not call into it.
    if (AudioSource::output() == this) AudioSource::SetOutput(nullptr);
}

bool AudioRecorder::Played(const std::string& clip) const {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

int AudioRecorder::Count(const std::string& clip) const {
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

void AudioRecorder::Clear() {
    clips.clear();
    calls.clear();
    bySource.clear();
    loopStops = 0;
}

void AudioRecorder::PlayOneShot(const AudioSource& source, const std::string& clip, float) {
    clips.push_back(clip);
    _Note(source, "shot " + clip);
}

void AudioRecorder::StopOneShots(const AudioSource& source) { _Note(source, "stop shots"); }

void AudioRecorder::StartLoop(const AudioSource& source, const std::string& clip, float) {
    _Note(source, "loop " + clip);
}

// std::to_string writes six decimals, so 0.5 is noted as "volume 0.500000".
void AudioRecorder::SetLoopVolume(const AudioSource& source, float volume) {
    _Note(source, "volume " + std::to_string(volume));
}

void AudioRecorder::SetLoopPaused(const AudioSource& source, bool paused) {
    _Note(source, paused ? "pause" : "resume");
}

void AudioRecorder::StopLoop(const AudioSource& source) {
    ++loopStops;
    _Note(source, "stop loop");
}

void AudioRecorder::_Note(const AudioSource& source, const std::string& what) {
    calls.push_back(what);
    bySource.push_back(source.gameObject().name() + ": " + what);
}

}  // namespace yuki::test
