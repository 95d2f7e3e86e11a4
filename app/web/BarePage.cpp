// The benchmarks' floor: a page of ours from the same toolchain that makes a WebGL2 canvas, clears
// it once and reports its first frame the way the game does. The game's start-up and frame times
// are read against this page's.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

// The JavaScript inside EM_JS is not C++: left as written.
// clang-format off
EM_JS(void, PageFail, (), { yukiPage.fail('webgl2'); });
EM_JS(void, PageFirstFrameDrawn, (), { yukiPage.firstFrameDrawn(); });
EM_JS(void, PageFrameTime, (double ms), { yukiPage.frameTime(ms); });
// clang-format on

namespace {

void Frame(void*) {
    static int frames = 0;
    static double last = emscripten_get_now();
    // The time from the last animation frame, as the game's bench page reports it.
    double now = emscripten_get_now();
    PageFrameTime(now - last);
    last = now;
    glClearColor(0.78f, 0.84f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (++frames == 1) PageFirstFrameDrawn();
}

}  // namespace

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.antialias = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#screen", &attributes);
    if (context <= 0) {
        PageFail();
        return 1;
    }
    emscripten_webgl_make_context_current(context);
    // Every frame, as the game does, so that the frame-time benchmark can measure this page too.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}
