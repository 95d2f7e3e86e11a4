#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Backend.h"

namespace yuki {

struct SdlBackendOptions {
    std::string title = "yukiyama";
    int width = 540;  // window pixels; portrait by default
    int height = 960;
    bool vsync = true;
    bool hidden = false;      // no visible window (tests, screenshots)
    bool preferGles = false;  // skip desktop GL and ask for OpenGL ES 3.0 straight away
};

// The real platform: an SDL2 window with an OpenGL context, mouse, touch and keys.
class SdlBackend final : public Backend {
  public:
    // Answers nothing (with a log line) when SDL, the window or the GL context cannot be made.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    double BeginFrame(std::vector<InputEvent>& events) override;
    void EndFrame() override;
    int width() const override;
    int height() const override;
    bool hasWindow() const override { return true; }

    // Size of the GL drawable in pixels; larger than width() x height() on high-DPI screens.
    int drawableWidth() const override;
    int drawableHeight() const override;
    bool isGles() const { return _gles; }
    void ToggleFullscreen();
    bool isFullscreen() const;
    SDL_Window* window() const { return _window; }

  private:
    SdlBackend() = default;
    bool createWindowAndContext(const SdlBackendOptions& options, bool gles);
    void translate(const SDL_Event& e, std::vector<InputEvent>& events);
    void translateWindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& events);
    // Follows focus and minimising; true when the window's being in front changed with this event.
    bool trackFocus(Uint8 event);
    void translateFinger(const SDL_TouchFingerEvent& e, std::vector<InputEvent>& events);
    int pointerIdFor(SDL_FingerID finger, bool allocate);
    double seconds() const;

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _gles = false;
    double _lastBegin = -1;
    // A window counts as in front until told otherwise: a hidden one (tests, screenshots) never gains focus.
    bool _focused = true;
    bool _minimised = false;
    std::map<SDL_FingerID, int> _fingers;  // live touch fingers and the pointer id each was given
};

}  // namespace yuki
