// The least a game must do before its first frame: open an SDL2 window with an OpenGL 3.3 core
// context, clear it, swap, wait for the frame to be done, and quit. The start-up bench (startup.py)
// holds the game's start-up against this program's.
//   yuki_bare_window [--hidden]

#include <cstring>

#include "bench/CoreGlWindow.h"
#include "engine/render/Gl.h"

int main(int argc, char** argv) {
    bool hidden = argc > 1 && std::strcmp(argv[1], "--hidden") == 0;
    auto opened =
        yuki::bench::OpenCoreGlWindow("bare", 540, 960, hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (!opened.context) return 1;
    glViewport(0, 0, 540, 960);
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(opened.window);
    glFinish();
    yuki::bench::CloseCoreGlWindow(opened);
    return 0;
}
