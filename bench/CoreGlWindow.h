#pragma once
// The window both bare programs open: SDL2 with an OpenGL 3.3 core context, as the game's window has.
#include <SDL.h>

#include <cstdio>

namespace yuki::bench {

struct CoreGlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Prints why and returns an empty window when SDL, the window or its context cannot be had.
inline CoreGlWindow OpenCoreGlWindow(const char* title, int width, int height, Uint32 flags) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return {};
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    CoreGlWindow opened;
    opened.window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                     SDL_WINDOW_OPENGL | flags);
    opened.context = opened.window ? SDL_GL_CreateContext(opened.window) : nullptr;
    if (!opened.context) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return {};
    }
    return opened;
}

inline void CloseCoreGlWindow(CoreGlWindow& opened) {
    SDL_GL_DeleteContext(opened.context);
    SDL_DestroyWindow(opened.window);
    SDL_Quit();
}

}  // namespace yuki::bench
