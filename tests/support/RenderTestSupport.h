#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/DriverPin.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Renderer.h"

namespace yuki {

// A hidden SDL window with a real GL context and a renderer on it. A machine without a usable
// context fails these tests rather than skipping them.
class GlTest : public testing::Test {
  protected:
    void SetUp() override { Open(false); }

    void Open(bool gles) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SdlBackendOptions options;
        options.hidden = true;
        options.vsync = false;
        options.preferGles = gles;
        backend = SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr) << "no OpenGL context could be made";
        PinLoadedLibraries();
        renderer = Renderer::Create();
        ASSERT_NE(renderer, nullptr) << "the renderer did not start";
    }

    void TearDown() override {
        renderer.reset();
        backend.reset();
    }

    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Renderer> renderer;
};

inline bool Near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

inline float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

}  // namespace yuki
