#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Framebuffer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderScale.h"
#include "engine/render/Shader.h"
#include "engine/render/SnowField.h"
#include "engine/render/UiBatch.h"
#include "engine/render/ViewFrustum.h"

namespace yuki {

// Draws a RenderFrame: opaque meshes with sun, ambient, point lights and fog, the sky in what they leave
// uncovered, see-through meshes, snow, then the UI layer and the fade. Every 3D shader applies the lift and
// the vignette to its own colours. The 3D part is drawn at most maxRenderHeight rows tall: straight into the
// output when it is the output's size, else offscreen and scaled to it (so it is when multisampled, resolved
// on the way); the UI is drawn at the output's own resolution. The
// finished frame stays readable until the next one is presented, and is copied to the window's framebuffer,
// unless the renderer is told to keep no frame: then it is drawn straight into the window's framebuffer,
// which spares a copy of the whole screen every frame.
class Renderer {
  public:
    // Needs a current GL 3.3 core or GL ES 3.0 context; nothing (with a log line) otherwise.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Both halves below, one after the other.
    void Render(const RenderFrame& frame);
    // The 3D part of the frame, into the offscreen picture. A software GL goes on drawing it after this
    // returns, so the UI can be laid out meanwhile.
    void DrawScene(const RenderFrame& frame);
    // The post pass, the UI and the fade over the last DrawScene's picture, then the copy to the window.
    void Present(const RenderFrame& frame);
    // Whether the finished frame stays readable (ReadPixels, screenshots); on unless told otherwise.
    void SetKeepsFrame(bool keeps) { _keepsFrame = keeps; }
    // Draws `frame` and reads it back, whether the renderer keeps its frames or not: pictures the game
    // draws for itself (item icons, the gallery's moments).
    PixelImage RenderPicture(const RenderFrame& frame);
    // The last finished frame, top row first; empty when the renderer keeps no frame.
    PixelImage ReadPixels() const;
    bool SaveScreenshot(const std::string& path) const;
    // The size the last frame's 3D picture was drawn at.
    RenderSize sceneSize() const { return _sceneSize; }
    // Whether the GL driver draws on the processor (llvmpipe, softpipe, SwiftShader), where every extra
    // sample of multisampling costs as much as a pixel.
    bool drawsInSoftware() const { return _software; }

  private:
    Renderer() = default;
    bool prepareTargets(const RenderFrame& frame, RenderSize size);
    void bindOutput() const;
    void bindSceneTarget() const;
    void copySceneToOutput() const;
    struct Placed {
        float distance;
        BoundingSphere sphere;
        const DrawItem* item;
    };
    // The meshes in view: opaque ones nearest first, apart by whether a point light reaches them, and
    // see-through ones farthest first.
    struct SortedItems {
        std::vector<Placed> plain, lit, translucent;
    };
    static SortedItems sort(const RenderFrame& frame, const Mat4& viewProjection);
    void useMeshShader(Shader& shader, const RenderFrame& frame, const Mat4& viewProjection);
    void drawOpaque(const SortedItems& sorted, const RenderFrame& frame, const Mat4& viewProjection);
    void drawTranslucent(const SortedItems& sorted, const RenderFrame& frame, const Mat4& viewProjection);
    // Each with the point lights that reach it.
    void drawLit(const std::vector<Placed>& items, const RenderFrame& frame, const Mat4& viewProjection);
    static void drawItem(Shader& shader, const DrawItem& item);
    void drawSky(const RenderFrame& frame, const Mat4& viewProjection, RenderSize size);
    void drawFullScreen() const;
    // The shader for that many point lights, built when first asked for: a play meets one or two counts
    // of the eight, and each program built costs start-up time and, on a software GL, megabytes.
    Shader* litShader(int pointLights);

    // Meshes no point light reaches take the plain shader; the others one made for their number of
    // lights, as per-pixel lighting is costly. Only the plain one is built before the first frame.
    std::unique_ptr<Shader> _mesh, _sky;
    std::array<std::unique_ptr<Shader>, RenderFrame::kMaxPointLights> _meshLit;
    std::unique_ptr<SnowField> _snow;
    std::unique_ptr<UiBatch> _ui;
    Framebuffer _multisampled, _resolved, _output;
    unsigned _emptyVao = 0;
    int _maxSamples = 0;
    int _samples = 0;
    int _outputWidth = 0, _outputHeight = 0;
    RenderSize _sceneSize;
    bool _sceneInOutput = false;
    bool _windowHasDepth = false;
    bool _keepsFrame = true;
    bool _software = false;
    bool _sceneReady = false;
};

}  // namespace yuki
