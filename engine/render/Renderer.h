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

// Draws a RenderFrame: meshes with sun, ambient, point lights and fog, snow, then the post pass (the sky
// behind them, lift, vignette), the UI layer and the fade. The 3D part goes to an offscreen picture of at
// most maxRenderHeight rows that is scaled to the output; the UI is drawn at the output's own resolution. The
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
    // The last finished frame, top row first; empty when the renderer keeps no frame.
    PixelImage ReadPixels() const;
    bool SaveScreenshot(const std::string& path) const;
    // The size the last frame's 3D picture was drawn at.
    RenderSize SceneSize() const { return {_resolved.Width(), _resolved.Height()}; }
    // Whether the GL driver draws on the processor (llvmpipe, softpipe, SwiftShader), where every extra
    // sample of multisampling costs as much as a pixel.
    bool DrawsInSoftware() const { return _software; }

  private:
    Renderer() = default;
    bool _PrepareTargets(const RenderFrame& frame, RenderSize size);
    struct Placed {
        float distance;
        BoundingSphere sphere;
        const DrawItem* item;
    };
    void _UseMeshShader(Shader& shader, const RenderFrame& frame, const Mat4& viewProjection);
    void _DrawItems(const RenderFrame& frame, const Mat4& viewProjection);
    // Each with the point lights that reach it.
    void _DrawLit(const std::vector<Placed>& items, const RenderFrame& frame, const Mat4& viewProjection);
    static void _DrawItem(Shader& shader, const DrawItem& item);
    // The sky goes behind the scene in the post pass, where it is shaded once a pixel, not once a sample.
    void _SetSky(const RenderFrame& frame, const Mat4& viewProjection);
    void _DrawPost(const RenderFrame& frame, const Mat4& viewProjection);
    void _DrawFullScreen() const;

    // Meshes no point light reaches take the plain shader; the others one made for their number of
    // lights, as per-pixel lighting is costly.
    std::unique_ptr<Shader> _mesh, _post;
    std::array<std::unique_ptr<Shader>, RenderFrame::kMaxPointLights> _meshLit;
    std::unique_ptr<SnowField> _snow;
    std::unique_ptr<UiBatch> _ui;
    Framebuffer _multisampled, _resolved, _output;
    unsigned _emptyVao = 0;
    int _maxSamples = 0;
    int _samples = 0;
    int _outputWidth = 0, _outputHeight = 0;
    bool _keepsFrame = true;
    bool _software = false;
    bool _sceneReady = false;
};

}  // namespace yuki
