#include "engine/platform/FrameLoop.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/save/SaveStore.h"

namespace yuki {

bool FrameLoop::RunFrame() {
    if (Application::quitRequested()) return false;
    _events.clear();
    double seconds = _backend.BeginFrame(_events);
    Screen::SetWindowSize(_backend.drawableWidth(), _backend.drawableHeight());
    for (const InputEvent& e : _events) {
        if (e.type == InputEvent::Type::Quit) Application::Quit();
        if (e.type == InputEvent::Type::Focus) setPaused(!e.focused);
    }
    if (_paused) {
        // Only the focus changes go on, so that presses held when the window went away can be dropped.
        std::erase_if(_events, [](const InputEvent& e) { return e.type != InputEvent::Type::Focus; });
        if (_onInput && !_events.empty()) _onInput(_events);
        if (_onRender) _onRender();
        commitSaves();
        _backend.EndFrame();
        return !Application::quitRequested();
    }
    _world.BeginFrame(seconds);
    if (_onInput) _onInput(_events);
    _world.Update();
    if (_onRender) _onRender();
    _world.EndOfFrame();
    commitSaves();
    _backend.EndFrame();
    return !Application::quitRequested();
}

// Everything the frame saved (a tap and all it ran, a routine's step) lands in one transaction before the
// player sees the frame; a scene loaded since the last commit (here or between frames) also folds the
// store's log into its file.
void FrameLoop::commitSaves() {
    bool sceneChanged = _world.sceneLoads() != _sceneLoadsCommitted;
    _sceneLoadsCommitted = _world.sceneLoads();
    SaveStore::CommitOpenStores(sceneChanged);
}

void FrameLoop::setPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (_onPause) _onPause(paused);
}

int FrameLoop::RunFor(double seconds) {
    double until = Time::time() + seconds;
    int frames = 0;
    while (!Time::Reached(until) && RunFrame()) {
        ++frames;
        // Headless nothing gives the focus back, so a paused loop would wait for ever.
        if (_paused) break;
    }
    return frames;
}

}  // namespace yuki
