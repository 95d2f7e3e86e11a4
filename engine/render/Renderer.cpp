#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"

namespace yuki {

namespace {

Vec3 Rgb(Color c, float scale = 1.0f) { return {c.r * scale, c.g * scale, c.b * scale}; }

Mat4 NormalMatrix(const Mat4& model) {
    Mat4 inverse = model.Inverse();
    Mat4 transposed;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) transposed.At(r, c) = inverse.At(c, r);
    return transposed;
}

Vec3 TowardsSun(const SunLight& sun) { return -(sun.rotation * Vec3::Forward()).Normalized(); }

float Aspect(const RenderFrame& frame) {
    return static_cast<float>(std::max(frame.width, 1)) / static_cast<float>(std::max(frame.height, 1));
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create() {
    int version = epoxy_gl_version();
    if (epoxy_is_desktop_gl() ? version < 33 : version < 30) {
        Log::Error("renderer needs OpenGL 3.3 or OpenGL ES 3.0; the context has " + std::to_string(version));
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->_mesh = Shader::Create("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    r->_sky = Shader::Create("sky", shaders::kFullScreenVertex, shaders::kSkyFragment);
    r->_post = Shader::Create("post", shaders::kFullScreenVertex, shaders::kPostFragment);
    r->_snow = SnowField::Create();
    r->_ui = UiBatch::Create();
    if (!r->_mesh || !r->_sky || !r->_post || !r->_snow || !r->_ui) return nullptr;
    glGenVertexArrays(1, &r->_emptyVao);
    glGetIntegerv(GL_MAX_SAMPLES, &r->_maxSamples);
    return r;
}

Renderer::~Renderer() { glDeleteVertexArrays(1, &_emptyVao); }

bool Renderer::_PrepareTargets(const RenderFrame& frame, RenderSize size) {
    int samples = std::clamp(frame.msaaSamples, 0, _maxSamples);
    if (samples > 0 && !_multisampled.Ensure(size.width, size.height, samples, true)) samples = 0;
    _samples = samples;
    bool ok = _resolved.Ensure(size.width, size.height, 0, samples == 0) &&
              _output.Ensure(std::max(frame.width, 1), std::max(frame.height, 1), 0, false);
    if (!ok) Log::Error("renderer: no framebuffer for this frame");
    return ok;
}

void Renderer::Render(const RenderFrame& frame) {
    RenderSize size = FitRenderSize(frame.width, frame.height, frame.maxRenderHeight);
    if (!_PrepareTargets(frame, size)) return;
    (_samples > 0 ? _multisampled : _resolved).Bind();
    const Color& clear = frame.camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Mat4 viewProjection = frame.camera.ViewProjection(Aspect(frame));
    if (frame.sky.gradient) _DrawSky(frame, viewProjection);
    _DrawItems(frame, viewProjection);
    // Flakes are small and bright; they catch more of the ambient than a flat face does.
    Vec3 snowLight = Rgb(frame.ambient, 1.25f) + Rgb(frame.sun.color, frame.sun.intensity * 0.5f);
    _snow->Draw(
        frame.snow, frame.camera, viewProjection,
        {std::min(snowLight.x, 1.0f), std::min(snowLight.y, 1.0f), std::min(snowLight.z, 1.0f), 1.0f});
    if (_samples > 0) _multisampled.BlitTo(_resolved.Handle(), _resolved.Width(), _resolved.Height());

    _output.Bind();
    _DrawPost(frame);
    _ui->Draw(frame.ui, _output.Width(), _output.Height(), frame.uiSize);
    if (frame.post.fade.alpha > 0) {
        UiQuad cover;
        cover.rect = {0, 0, static_cast<float>(_output.Width()), static_cast<float>(_output.Height())};
        cover.color = frame.post.fade.color;
        cover.color.a = Clamp01(frame.post.fade.alpha);
        _ui->Draw({cover}, _output.Width(), _output.Height(), {});
    }
    _output.BlitTo(0, _output.Width(), _output.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::_DrawFullScreen() const {
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void Renderer::_DrawSky(const RenderFrame& frame, const Mat4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _sky->Use();
    _sky->Set("uInverseViewProjection", viewProjection.Inverse());
    _sky->Set("uCameraPosition", frame.camera.position);
    _sky->Set("uHorizon", Rgb(frame.fog.color));
    _sky->Set("uZenith", Rgb(frame.sky.zenith));
    _sky->Set("uSunDirection", TowardsSun(frame.sun));
    _sky->Set("uSunColor", Rgb(frame.sun.color, frame.sun.intensity));
    _sky->Set("uSunGlow", frame.sky.sunGlow);
    _DrawFullScreen();
}

void Renderer::_SetLights(const RenderFrame& frame) {
    int count = std::min(static_cast<int>(frame.pointLights.size()), RenderFrame::kMaxPointLights);
    Vec4 positions[RenderFrame::kMaxPointLights];
    Vec4 colors[RenderFrame::kMaxPointLights];
    for (int i = 0; i < count; ++i) {
        const PointLight& light = frame.pointLights[static_cast<std::size_t>(i)];
        positions[i] = {light.position.x, light.position.y, light.position.z, light.range};
        colors[i] = {light.color.r * light.intensity, light.color.g * light.intensity,
                     light.color.b * light.intensity, 1};
    }
    _mesh->Set("uLightCount", count);
    _mesh->SetArray("uLightPositionRange", positions, count);
    _mesh->SetArray("uLightColor", colors, count);
}

void Renderer::_DrawItems(const RenderFrame& frame, const Mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes keep Unity's winding: fronts are clockwise on screen.
    glFrontFace(GL_CW);
    _mesh->Use();
    _mesh->Set("uViewProjection", viewProjection);
    _mesh->Set("uSunDirection", TowardsSun(frame.sun));
    _mesh->Set("uSunColor", Rgb(frame.sun.color, frame.sun.intensity));
    _mesh->Set("uAmbient", Rgb(frame.ambient));
    _mesh->Set("uCameraPosition", frame.camera.position);
    _mesh->Set("uFogColor", Rgb(frame.fog.color));
    _mesh->Set("uFog", Vec3{frame.fog.enabled ? 1.0f : 0.0f, std::max(frame.fog.density, 0.0f),
                            std::max(frame.camera.farClip, 1e-3f)});
    _SetLights(frame);
    // Opaque things first; see-through ones after them, farthest first, blended over what is behind.
    std::vector<const DrawItem*> translucent;
    for (const DrawItem& item : frame.items) {
        if (!item.mesh) continue;
        if (item.tint.a < 1.0f) {
            translucent.push_back(&item);
            continue;
        }
        _DrawItem(item);
    }
    auto distance = [&](const DrawItem* item) {
        return Distance(frame.camera.position, {item->model.m[12], item->model.m[13], item->model.m[14]});
    };
    std::stable_sort(translucent.begin(), translucent.end(),
                     [&](const DrawItem* a, const DrawItem* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem* item : translucent) _DrawItem(*item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

void Renderer::_DrawItem(const DrawItem& item) {
    _mesh->Set("uModel", item.model);
    _mesh->Set("uNormalMatrix", NormalMatrix(item.model));
    _mesh->Set("uTint", item.tint);
    item.mesh->Draw();
}

void Renderer::_DrawPost(const RenderFrame& frame) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const PostSettings& post = frame.post;
    _post->Use();
    _post->Set("uScene", 0);
    _post->Set("uLiftOn", post.lift.enabled ? 1 : 0);
    _post->Set("uLift", post.lift.lift);
    _post->Set("uVignetteOn", post.vignette.enabled ? 1 : 0);
    _post->Set("uVignetteIntensity", std::max(post.vignette.intensity, 0.0f));
    _post->Set("uVignetteSmoothness", post.vignette.smoothness);
    _post->Set("uVignetteColor", Rgb(post.vignette.color));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _resolved.ColorTexture());
    _DrawFullScreen();
}

PixelImage Renderer::ReadPixels() const {
    PixelImage image;
    if (!_output.Handle()) return image;
    image.width = _output.Width();
    image.height = _output.Height();
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _output.Handle());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rowBytes],
                    &bottomUp[static_cast<std::size_t>(image.height - 1 - y) * rowBytes], rowBytes);
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    PixelImage image = ReadPixels();
    if (image.width == 0) {
        Log::Error("screenshot: nothing has been rendered yet");
        return false;
    }
    bool ok = WritePng(path, image);
    if (ok)
        Log::Info("screenshot " + path + " " + std::to_string(image.width) + "x" +
                  std::to_string(image.height));
    return ok;
}

}  // namespace yuki
