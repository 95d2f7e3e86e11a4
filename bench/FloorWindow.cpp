// The floor of a frame alone: an SDL2 window with an OpenGL 3.3 core context and, each frame, the floor
// pass (a clear, one full-screen triangle that samples a picture of the window's size and darkens its
// edges), a swap and a finish. The game's --bench measures the same pass in turns with its own frames;
// this program shows what it costs with nothing else in the process.
//   yuki_floor_window [--seconds S] [--size WxH]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/window/FloorPass.h"
#include "app/window/FrameStats.h"
#include "bench/CoreGlWindow.h"
#include "engine/render/Gl.h"

namespace {

struct Options {
    double seconds = 10;
    int width = 540, height = 960;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) {
            options.seconds = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--size") == 0) {
            if (std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) != 2) return false;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.seconds > 0 && options.width > 0 && options.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: yuki_floor_window [--seconds S] [--size WxH]\n");
        return 2;
    }
    auto opened = yuki::bench::OpenCoreGlWindow("floor", options.width, options.height, SDL_WINDOW_SHOWN);
    if (!opened.context) return 1;
    SDL_GL_SetSwapInterval(0);
    yuki::FrameStats stats;
    {
        auto floor = yuki::FloorPass::Create(options.width, options.height);
        if (!floor) return 1;
        auto frame = [&] {
            auto start = std::chrono::steady_clock::now();
            floor->Draw();
            SDL_GL_SwapWindow(opened.window);
            glFinish();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        };
        // Warm-up: the first frames pay for compiling the draw.
        for (int i = 0; i < 30; ++i) frame();
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
        while (std::chrono::steady_clock::now() < until) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            stats.Add(frame());
        }
    }
    std::printf("%s\n", stats.Line("floor").c_str());
    yuki::bench::CloseCoreGlWindow(opened);
    return 0;
}
