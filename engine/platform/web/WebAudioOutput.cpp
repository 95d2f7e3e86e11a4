/*
 * Hands the audio calls straight to the page's yukiAudio object through small JavaScript bridges,
 * keeping no playing state on the C++ side. Sources cross over as integer ids, clip names as C
 * strings that are turned into JavaScript strings, and flags as 0 or 1. The player's mix travels
 * separately from the source volumes: it is sent once at construction and again on each change.
 * Clips are added by name with AddClip, and the play calls refer to them by name.
 */
#include "engine/platform/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include <cstdint>

#include "engine/scene/SoundMix.h"

// WebAudio.js, which the program's script carries.
// The JavaScript inside EM_JS is not C++: left as written.
// clang-format off
EM_JS(void, YukiAudioClip, (const char* name, int channels, int rate, const float* samples, int frames), {
    yukiAudio.addClip(UTF8ToString(name), channels, rate, HEAPF32.subarray(samples >> 2, (samples >> 2) + channels * frames), frames);
});
EM_JS(void, YukiAudioMix, (double effects, double loops), { yukiAudio.mix(effects, loops); });
EM_JS(void, YukiAudioSuspend, (int suspended), { yukiAudio.suspend(suspended !== 0); });
EM_JS(void, YukiAudioOneShot, (int source, const char* clip, double volume), {
    yukiAudio.oneShot(source, UTF8ToString(clip), volume);
});
EM_JS(void, YukiAudioStopOneShots, (int source), { yukiAudio.stopOneShots(source); });
EM_JS(void, YukiAudioStartLoop, (int source, const char* clip, double volume), {
    yukiAudio.startLoop(source, UTF8ToString(clip), volume);
});
EM_JS(void, YukiAudioLoopVolume, (int source, double volume), { yukiAudio.loopVolume(source, volume); });
EM_JS(void, YukiAudioLoopPaused, (int source, int paused), { yukiAudio.loopPaused(source, paused !== 0); });
EM_JS(void, YukiAudioStopLoop, (int source), { yukiAudio.stopLoop(source); });
// clang-format on

namespace yuki {
namespace {

// A source is known to the page by its address, which is unique while it lives.
int Id(const AudioSource& source) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(&source)); }

}  // namespace

WebAudioOutput::WebAudioOutput() {
    applyMix();
    // applyMix is static and uses no member, so it can be registered without capturing the object.
    SoundMix::OnChange(applyMix);
}

WebAudioOutput::~WebAudioOutput() { SoundMix::OnChange(nullptr); }

void WebAudioOutput::applyMix() {
    const SoundMix::Levels& mix = SoundMix::Current();
    YukiAudioMix(mix.effectsGain(), mix.loopsGain());
}

// The bridge passes a view into the program's memory, counted in floats, not bytes: samples at
// address 4096 begin at index 1024, and 2 channels of 100 frames end before index 1224. The buffer
// must therefore hold channels * frames floats.
void WebAudioOutput::AddClip(const std::string& name, int channels, int sampleRate, const float* samples,
                             std::size_t frames) {
    YukiAudioClip(name.c_str(), channels, sampleRate, samples, static_cast<int>(frames));
}

void WebAudioOutput::SetSuspended(bool suspended) { YukiAudioSuspend(suspended ? 1 : 0); }

void WebAudioOutput::PlayOneShot(const AudioSource& source, const std::string& clip, float volume) {
    // The volume goes as the source asked, with no mix gain multiplied in here.
    YukiAudioOneShot(Id(source), clip.c_str(), volume);
}

void WebAudioOutput::StopOneShots(const AudioSource& source) { YukiAudioStopOneShots(Id(source)); }

void WebAudioOutput::StartLoop(const AudioSource& source, const std::string& clip, float volume) {
    YukiAudioStartLoop(Id(source), clip.c_str(), volume);
}

void WebAudioOutput::SetLoopVolume(const AudioSource& source, float volume) {
    YukiAudioLoopVolume(Id(source), volume);
}

void WebAudioOutput::SetLoopPaused(const AudioSource& source, bool paused) {
    YukiAudioLoopPaused(Id(source), paused ? 1 : 0);
}

void WebAudioOutput::StopLoop(const AudioSource& source) { YukiAudioStopLoop(Id(source)); }

}  // namespace yuki
