#include "engine/platform/web/WebBackend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace yuki {
namespace {

constexpr const char* kCanvas = "#screen";

// Whether the page has a card over the game that it must hold for (a phone held sideways); a page
// without one never holds it.
// clang-format off
EM_JS(int, PageHoldsGame, (), { return (window.yukiTurn && window.yukiTurn.holds()) ? 1 : 0; });
// clang-format on

std::optional<Key> KeyFromBrowser(const EmscriptenKeyboardEvent& e) {
    // Both Enter keys report the key name "Enter", so the keypad's is told apart by its physical
    // code before the table would answer Return.
    if (std::strcmp(e.code, "NumpadEnter") == 0) return Key::KeypadEnter;
    struct Name {
        const char* browser;
        Key key;
    };
    // F11 is left to the browser, which makes the page full screen itself.
    static const Name names[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},    {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down}, {"Backspace", Key::Backspace}, {"Enter", Key::Return},
        {" ", Key::Space},        {"Escape", Key::Escape}};
    for (const Name& n : names)
        if (std::strcmp(e.key, n.browser) == 0) return n.key;
    return std::nullopt;
}

InputEvent Pointer(InputEvent::Type type, int id, double x, double y) {
    return InputEvent::Pointer(type, {static_cast<float>(x), static_cast<float>(y)}, id);
}

// Serves all four touch events; a cancelled touch ends as PointerUp, so its finger does not stay
// down. The list can also hold fingers that did not change, and those are passed over.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto& backend = *static_cast<WebBackend*>(data);
    InputEvent::Type kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? InputEvent::Type::PointerDown
                            : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Type::PointerMove
                                                                 : InputEvent::Type::PointerUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // Fingers count from 1; the browser's identifiers may start at 0.
        if (t.isChanged)
            backend.Push(Pointer(kind, static_cast<int>(t.identifier) + 1, t.targetX, t.targetY));
    }
    // Handled here: no page scroll, no zoom, and no mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto& backend = *static_cast<WebBackend*>(data);
    // Only the left button presses and releases; a move is let through here because its button
    // field names no change.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    // Bit 0 of buttons is the left button, so a move counts only as a drag.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && (event->buttons & 1) == 0) return EM_FALSE;
    InputEvent::Type kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? InputEvent::Type::PointerDown
                            : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? InputEvent::Type::PointerMove
                                                                 : InputEvent::Type::PointerUp;
    // The mouse is pointer 0, which cannot clash with fingers counted from 1.
    backend.Push(Pointer(kind, 0, event->targetX, event->targetY));
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* data) {
    // Holding a key down gives one event, not a stream of repeats.
    if (event->repeat) return EM_FALSE;
    std::optional<Key> key = KeyFromBrowser(*event);
    if (!key) return EM_FALSE;
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = *key;
    static_cast<WebBackend*>(data)->Push(e);
    // True keeps the browser from acting on the key itself, such as scrolling on an arrow or
    // space.
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebBackend*>(data)->Resized();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    static_cast<WebBackend*>(data)->Visible(!event->hidden);
    return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* data) {
    static_cast<WebBackend*>(data)->Focused(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

}  // namespace

WebBackend::WebBackend() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The renderer draws into its own targets and copies the picture out: the page's buffer needs
    // neither depth nor samples of its own.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.antialias = EM_FALSE;
    _context = emscripten_webgl_create_context(kCanvas, &attributes);
    // A handle of 0 or less means failure; the listeners are still registered, and hasContext then
    // answers false.
    if (_context > 0) emscripten_webgl_make_context_current(_context);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    Resized();
}

WebBackend::~WebBackend() {
    // Drops every listener set through this API, not just this object's. They go first because the
    // callbacks hold this object's pointer.
    emscripten_html5_remove_all_event_listeners();
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebBackend::Resized() {
    double cssWidth = 1, cssHeight = 1;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    _cssWidth = std::max(1, static_cast<int>(std::lround(cssWidth)));
    _cssHeight = std::max(1, static_cast<int>(std::lround(cssHeight)));
    _pixelWidth = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    _pixelHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    emscripten_set_canvas_element_size(kCanvas, _pixelWidth, _pixelHeight);
    InputEvent e;
    e.type = InputEvent::Type::Resize;
    e.width = _cssWidth;
    e.height = _cssHeight;
    Push(e);
    // A turn of the phone comes as a resize: the page's card may have come or gone with it.
    Focused(_focused);
}

void WebBackend::Visible(bool visible) {
    _visible = visible;
    // Runs the shared check again with the focus unchanged. If hiding the page is followed by a
    // blur, the first queues focused = false and the second adds nothing.
    Focused(_focused);
}

// The game holds while the page is hidden or another window has the focus, as the desktop does
// when its window is minimised or behind, and while the page holds it behind a card.
void WebBackend::Focused(bool focused) {
    _focused = focused;
    bool shown = _visible && _focused && !PageHoldsGame();
    if (shown == _reportedShown) return;
    _reportedShown = shown;
    InputEvent e;
    e.type = InputEvent::Type::Focus;
    e.focused = shown;
    Push(e);
}

double WebBackend::BeginFrame(std::vector<InputEvent>& events) {
    // Added behind whatever the caller already has in the list.
    events.insert(events.end(), _queued.begin(), _queued.end());
    _queued.clear();
    return _step;
}

}  // namespace yuki
