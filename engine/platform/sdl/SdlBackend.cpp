/*
 * Turns an SDL2 window and its GL context into the frame loop's clock, input source and drawing
 * surface. Create comes first: it starts SDL video, tries desktop GL and then ES, and hands back a
 * backend only once window and context both exist, which the other methods rely on. BeginFrame
 * drains the SDL queue through translate, which passes window and finger events to helpers, then
 * measures the time since the previous call. Focus flags and the finger table outlive a frame, so
 * a press and its release may arrive in different ones.
 */
#include "engine/platform/sdl/SdlBackend.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlKeys.h"
#include "engine/render/Gl.h"

namespace yuki {

namespace {

// After a stall (a dragged window, a debugger) the clock moves on by at most this much.
constexpr double kLongestFrame = 0.25;
// The first frame has no frame before it to measure; it counts as one of the game's 30 a second.
constexpr double kFirstFrame = 1.0 / 30.0;

// SDL keeps these attributes globally and reads them while making the window and context, so they
// must be set before each try. The reset keeps a failed desktop try from leaving its
// forward-compatible flag behind for the ES one.
void SetContextAttributes(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws the 3D straight into the window when it can, depth and all.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
}

// With no display to open a window on, SDL falls back to drawing offscreen: the game runs, unseen. Said
// once, unless offscreen was asked for (the tests, the screenshots).
void SayWhenOffscreenUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") != 0) return;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint may hold a comma-separated list of drivers, so the name is searched for rather than
    // compared.
    if (asked && std::strstr(asked, "offscreen")) return;
    Log::Error("video: no display to open the window on, running offscreen: nothing is shown");
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    // Touch and mouse stay apart: a tap must not also arrive as a mouse click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    SayWhenOffscreenUnasked();
    // From here on a failed return destroys the backend, and its destructor gives back the
    // subsystems started above. The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    bool made = !options.preferGles && backend->createWindowAndContext(options, false);
    if (!made) made = backend->createWindowAndContext(options, true);
    if (!made) return nullptr;
    // Acts on the current context; SDL_GL_CreateContext has just made the new one current, which
    // glGetString below needs too.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    Log::Info(std::string("GL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", video " +
              SDL_GetCurrentVideoDriver());
    return backend;
}

// Makes one try with a fresh window, since the pixel format is settled with the window and cannot
// be changed for another profile. After a failure both members are null, ready for the next try or
// the destructor.
bool SdlBackend::createWindowAndContext(const SdlBackendOptions& options, bool gles) {
    SetContextAttributes(gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (_window && _context) {
        _gles = gles;
        return true;
    }
    Log::Error(std::string(gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
               " context failed: " + SDL_GetError());
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    return false;
}

// The context goes before the window it was made for; the null checks cover a backend whose tries
// all failed.
SdlBackend::~SdlBackend() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlBackend::BeginFrame(std::vector<InputEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, events);
    double now = seconds();
    // A negative _lastBegin marks the first frame. Later ones are measured: 0.016 s passes
    // unchanged, while a 2 s stall counts as 0.25 s.
    double dt = _lastBegin < 0 ? kFirstFrame : std::clamp(now - _lastBegin, 0.0, kLongestFrame);
    _lastBegin = now;
    return dt;
}

void SdlBackend::EndFrame() { SDL_GL_SwapWindow(_window); }

int SdlBackend::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return h;
}

int SdlBackend::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int SdlBackend::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

bool SdlBackend::isFullscreen() const {
    // This constant holds the plain fullscreen bit plus one of its own, so the test is true for
    // either kind of full screen.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::ToggleFullscreen() {
    // Desktop full screen keeps the display mode; the renderer scales its own framebuffer instead.
    SDL_SetWindowFullscreen(_window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Appends at most one event per SDL event: a break leads to the push at the end, a return drops
// the event or follows a helper that does its own push.
void SdlBackend::translate(const SDL_Event& e, std::vector<InputEvent>& events) {
    InputEvent out;
    switch (e.type) {
        case SDL_QUIT:
            out.type = InputEvent::Type::Quit;
            break;
        case SDL_WINDOWEVENT:
            translateWindowEvent(e.window, events);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            out.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            out.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            out.type = InputEvent::Type::PointerMove;
            out.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(e.tfinger, events);
            return;
        case SDL_KEYDOWN:
            // Repeats are dropped before the F11 test, so holding the key toggles once instead of
            // flipping back and forth.
            if (e.key.repeat) return;
            if (e.key.keysym.sym == SDLK_F11) {
                ToggleFullscreen();
                return;
            }
            if (auto key = KeyFromSdl(e.key.keysym.sym)) {
                out.type = InputEvent::Type::Key;
                out.key = *key;
                break;
            }
            return;
        default:
            return;
    }
    events.push_back(out);
}

void SdlBackend::translateWindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& events) {
    if (trackFocus(e.event)) {
        InputEvent out;
        out.type = InputEvent::Type::Focus;
        out.focused = _focused && !_minimised;
        events.push_back(out);
        return;
    }
    if (e.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
    InputEvent out;
    out.type = InputEvent::Type::Resize;
    out.width = e.data1;
    out.height = e.data2;
    events.push_back(out);
}

// Focus and minimising are tracked apart because one user action may report both. If MINIMIZED and
// then FOCUS_LOST arrive, the first changes the combined state and answers true, the second
// answers false, so a single Focus event goes out.
bool SdlBackend::trackFocus(Uint8 event) {
    bool before = _focused && !_minimised;
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            break;
        default:
            return false;
    }
    return before != (_focused && !_minimised);
}

void SdlBackend::translateFinger(const SDL_TouchFingerEvent& e, std::vector<InputEvent>& events) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    InputEvent out;
    out.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
               : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                        : InputEvent::Type::PointerMove;
    out.pointerId = pointerIdFor(e.fingerId, e.type == SDL_FINGERDOWN);
    if (out.pointerId == 0) return;  // a finger we never saw go down
    // SDL gives finger positions in [0, 1] of the window.
    out.position = {e.x * static_cast<float>(width()), e.y * static_cast<float>(height())};
    // Erased only after the id was looked up, so the release carries the same id as the press; the
    // id is then free for the next finger.
    if (e.type == SDL_FINGERUP) _fingers.erase(e.fingerId);
    events.push_back(out);
}

// Ids start at 1, which leaves 0 to say that an unknown finger was given none. With fingers 1 and
// 2 down, lifting the first frees 1, and the next finger gets 1 while the other keeps 2.
int SdlBackend::pointerIdFor(SDL_FingerID finger, bool allocate) {
    auto found = _fingers.find(finger);
    if (found != _fingers.end()) return found->second;
    if (!allocate) return 0;
    // The lowest id no live finger holds, so two-finger gestures see ids 1 and 2.
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    _fingers[finger] = id;
    return id;
}

}  // namespace yuki
