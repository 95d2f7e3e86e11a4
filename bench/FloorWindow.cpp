// The floor of a frame: what any full-screen game pays a frame before it draws a thing of its own. An
// SDL2 window with an OpenGL 3.3 core context; each frame one clear, one full-screen triangle that samples
// a picture of the window's size and darkens its edges, a swap and a finish. The frame-time bench
// (frame-floor.py) holds the game's busiest view against it.
//   yuki_floor_window [--seconds S] [--size WxH]
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/window/FrameStats.h"
#include "bench/CoreGlWindow.h"

namespace {

const char* kVertex = R"(#version 330 core
out vec2 uv;
void main() {
    // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
void main() {
    vec2 centred = uv - 0.5;
    float edge = smoothstep(0.8, 0.2, dot(centred, centred) * 2.0);
    colour = vec4(texture(picture, uv).rgb * mix(0.6, 1.0, edge), 1.0);
})";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
        std::exit(1);
    }
    return shader;
}

GLuint Program() {
    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "program did not link\n");
        std::exit(1);
    }
    return program;
}

// A picture with detail in it, so that sampling it costs what sampling a real frame costs.
GLuint Picture(int width, int height) {
    std::vector<unsigned char> texels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* t = &texels[(static_cast<std::size_t>(y) * width + x) * 4];
            t[0] = static_cast<unsigned char>(x * 255 / width);
            t[1] = static_cast<unsigned char>(y * 255 / height);
            t[2] = static_cast<unsigned char>(((x / 16 + y / 16) % 2) * 200 + 40);
            t[3] = 255;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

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
    GLuint program = Program();
    GLuint texture = Picture(options.width, options.height);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glViewport(0, 0, options.width, options.height);
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);

    auto frame = [&] {
        auto start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(opened.window);
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // Warm-up: the first frames pay for compiling the draw.
    for (int i = 0; i < 30; ++i) frame();
    yuki::FrameStats stats;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    while (std::chrono::steady_clock::now() < until) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        stats.Add(frame());
    }
    std::printf("%s\n", stats.Line("floor").c_str());
    yuki::bench::CloseCoreGlWindow(opened);
    return 0;
}
