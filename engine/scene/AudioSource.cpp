/*
 * Keeps one source's volume and its playing and paused flags, and passes changes on to the shared
 * output, which may be null: the flags still change then.
 */
#include "engine/scene/AudioSource.h"

#include <algorithm>

namespace yuki {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_playing && _output) _output->SetLoopVolume(*this, _volume);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    // A second Play ends the running loop first, so the clip starts over and also leaves a pause.
    if (_playing && _output) _output->StopLoop(*this);
    _playing = true;
    _paused = false;
    if (_output) _output->StartLoop(*this, clip, _volume);
}

void AudioSource::Stop() {
    if (_output) {
        // _playing does not cover one-shots, so they are stopped whether or not the clip plays.
        _output->StopOneShots(*this);
        if (_playing) _output->StopLoop(*this);
    }
    _playing = false;
    _paused = false;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    if (_output) _output->SetLoopPaused(*this, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (_output) _output->SetLoopPaused(*this, false);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled() || oneShotClip.empty()) return;
    // Volume 0.5 with scale 3 gives 1.5, held to 1.
    if (_output) _output->PlayOneShot(*this, oneShotClip, std::clamp(_volume * volumeScale, 0.0f, 1.0f));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace yuki
