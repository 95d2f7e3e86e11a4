// The home-screen icon of the browser build, drawn by our renderer: a snowy peak with two pines on
// the night-blue of the loading screen, the full square filled so that a phone may round or cut it.
// yuki_icon DIR writes DIR/icon-512.png and DIR/icon-192.png.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/sdl/DriverPin.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/Renderer.h"

namespace {

using namespace yuki;

MeshData Peak() {
    MeshData scene = MeshBuilder::Cone(1.0f, 1.2f, 7, Color{0.42f, 0.50f, 0.62f, 1});
    scene.Append(MeshBuilder::Cone(0.46f, 0.56f, 7, Color{0.97f, 0.98f, 1.0f, 1}),
                 Mat4::Translation({0, 0.645f, 0}));
    for (float x : {-0.62f, 0.70f}) {
        float s = x < 0 ? 1.0f : 0.8f;
        scene.Append(MeshBuilder::Cylinder(0.03f * s, 0.12f * s, 5, Color{0.35f, 0.24f, 0.16f, 1}),
                     Mat4::Translation({x, 0, -0.75f}));
        scene.Append(MeshBuilder::Cone(0.16f * s, 0.42f * s, 6, Color{0.16f, 0.36f, 0.26f, 1}),
                     Mat4::Translation({x, 0.1f * s, -0.75f}));
    }
    return scene;
}

// The picture over the background, by its coverage.
PixelImage OnBackground(const PixelImage& picture, Color background) {
    PixelImage out = picture;
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        float a = picture.rgba[i + 3] / 255.0f;
        const float bg[3] = {background.r, background.g, background.b};
        for (int c = 0; c < 3; ++c)
            out.rgba[i + c] =
                static_cast<std::uint8_t>(picture.rgba[i + c] * a + bg[c] * 255.0f * (1 - a) + 0.5f);
        out.rgba[i + 3] = 255;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: yuki_icon DIR\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlBackendOptions options;
    options.hidden = true;
    options.vsync = false;
    auto backend = SdlBackend::Create(options);
    if (!backend) return 1;
    PinLoadedLibraries();
    auto renderer = Renderer::Create();
    if (!renderer) return 1;
    Mesh peak(Peak());
    for (int size : {512, 192}) {
        MeshPictureLook look;
        look.size = size;
        // A maskable icon keeps its subject inside the middle four fifths.
        look.margin = 0.16f;
        PixelImage icon =
            OnBackground(RenderMeshPicture(*renderer, peak, look), Color{0.11f, 0.15f, 0.2f, 1});
        if (!WritePng(std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png", icon)) return 1;
    }
    return 0;
}
