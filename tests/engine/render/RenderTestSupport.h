#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SdlBackend.h"
#include "engine/render/Renderer.h"

namespace yuki {

// Keeps every library loaded so far (the GL driver among them) to the end of the process. Once the
// driver is unloaded, the memory its globals pointed to would look leaked to the sanitizer.
inline void PinLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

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
