/*
 * Turns a RenderFrame into GL calls in two halves that share the targets chosen by prepareTargets.
 * DrawScene picks a size, sorts the meshes in view, draws opaque meshes, sky, see-through meshes
 * and snow in that order, then copies the result to the output. Present lays the UI and the fade
 * over it and, when frames are kept, copies it to the window. Present relies on the output size
 * and the ready flag left by the last DrawScene, so it must come second. The draw steps also lean
 * on GL state set by earlier ones, which makes their order matter.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Grade.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"
#include "engine/render/ViewFrustum.h"

namespace yuki {

namespace {

Vec3 Rgb(Color c, float scale = 1.0f) { return {c.r * scale, c.g * scale, c.b * scale}; }

// The inverse transpose keeps normals at right angles to surfaces under uneven scaling: a model
// stretched by 2 along x has its normals' x multiplied by 0.5.
Mat4 NormalMatrix(const Mat4& model) {
    Mat4 inverse = model.Inverse();
    Mat4 transposed;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) transposed.At(r, c) = inverse.At(c, r);
    return transposed;
}

// Negated because the light travels along the rotation's forward axis, while the shaders are given
// the direction back to the sun.
Vec3 TowardsSun(const SunLight& sun) { return -(sun.rotation * Vec3::Forward()).Normalized(); }

float Aspect(const RenderFrame& frame) {
    return static_cast<float>(std::max(frame.width, 1)) / static_cast<float>(std::max(frame.height, 1));
}

// The sphere must overlap the light's range: with range 10 and radius 2, a centre 11.9 away is
// reached and one at 12 is not. drawLit repeats this test, so the two must stay in step.
bool Reaches(const std::vector<PointLight>& lights, const BoundingSphere& sphere) {
    return std::any_of(lights.begin(), lights.end(), [&](const PointLight& light) {
        return Distance(light.position, sphere.center) < light.range + sphere.radius;
    });
}

// Matches known software drivers by a part of their name. A null name counts as empty and gives
// false.
bool IsSoftwareRasteriser(const char* name) {
    std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

// The mesh shader for a number of point lights (0: none).
std::unique_ptr<Shader> MeshShader(int pointLights) {
    // The define heads both stages, so vertex and fragment code are built for the same number of
    // lights.
    std::string prefix = pointLights > 0 ? "#define POINT_LIGHTS " + std::to_string(pointLights) + "\n" : "";
    prefix += shaders::kLift;
    return Shader::Create(pointLights > 0 ? "mesh with point lights" : "mesh", prefix + shaders::kMeshVertex,
                          prefix + shaders::kVignette + shaders::kMeshFragment);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create() {
    int version = gl::Version();
    // Versions are compared as two digits, major then minor, so 33 is 3.3. Desktop GL and GL ES
    // number their versions separately and need separate minimums.
    if (gl::IsDesktop() ? version < 33 : version < 30) {
        Log::Error("renderer needs OpenGL 3.3 or OpenGL ES 3.0; the context has " + std::to_string(version));
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->_mesh = MeshShader(0);
    r->_sky = Shader::Create("sky", std::string(shaders::kSkyVertex),
                             std::string(shaders::kLift) + shaders::kVignette + shaders::kSkyFragment);
    r->_snow = SnowField::Create();
    r->_ui = UiBatch::Create();
    // Returning here destroys the half-built renderer. Its destructor then passes vertex array 0,
    // which GL ignores.
    if (!r->_mesh || !r->_sky || !r->_snow || !r->_ui) return nullptr;
    glGenVertexArrays(1, &r->_emptyVao);
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Drains errors left by earlier calls, so the check after the query below can only see the
    // query's own.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &depthBits);
    // A failed query counts as no depth buffer; the scene then goes offscreen whenever no frame is
    // kept.
    r->_windowHasDepth = glGetError() == GL_NO_ERROR && depthBits > 0;
    glGetIntegerv(GL_MAX_SAMPLES, &r->_maxSamples);
    r->_software = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return r;
}

// Deletes a GL object, so the context must still be current when the renderer goes.
Renderer::~Renderer() { glDeleteVertexArrays(1, &_emptyVao); }

// Chooses where the scene is drawn and makes just the targets that route needs. For a 1440x2560
// output limited to 1080 rows with 4 samples, the scene is drawn multisampled at 608x1080,
// resolved at that size, then stretched to the output.
bool Renderer::prepareTargets(const RenderFrame& frame, RenderSize size) {
    int samples = std::clamp(frame.msaaSamples, 0, _maxSamples);
    // If the multisampled target can't be made, the frame goes on without multisampling instead of
    // failing.
    if (samples > 0 && !_multisampled.Ensure(size.width, size.height, samples, true)) samples = 0;
    _samples = samples;
    _outputWidth = std::max(frame.width, 1);
    _outputHeight = std::max(frame.height, 1);
    bool fullSize = size.width == _outputWidth && size.height == _outputHeight;
    // Straight into the output when nothing has to be resolved or scaled on the way, and it has a depth
    // buffer.
    _sceneInOutput = samples == 0 && fullSize && (_keepsFrame || _windowHasDepth);
    bool ok = true;
    // Here _resolved is what the scene is drawn into, so it asks for the same last argument as the
    // multisampled target.
    if (samples == 0 && !_sceneInOutput) ok = _resolved.Ensure(size.width, size.height, 0, true);
    // Here _resolved only receives the resolved colours, as GL can't resolve and scale in one
    // blit.
    if (samples > 0 && !fullSize) ok = _resolved.Ensure(size.width, size.height, 0, false);
    // The kept output gets the scene target's last argument only when the scene is drawn straight
    // into it.
    if (_keepsFrame) ok = ok && _output.Ensure(_outputWidth, _outputHeight, 0, _sceneInOutput);
    if (!ok) Log::Error("renderer: no framebuffer for this frame");
    return ok;
}

// The output is the kept framebuffer or the window's own, framebuffer 0. The window needs its
// viewport set here because the scene may have been drawn at another size.
void Renderer::bindOutput() const {
    if (_keepsFrame) {
        _output.Bind();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _outputWidth, _outputHeight);
}

void Renderer::bindSceneTarget() const {
    if (_samples > 0)
        _multisampled.Bind();
    else if (_sceneInOutput)
        bindOutput();
    else
        _resolved.Bind();
}

// The scene's picture into the output, where it was drawn elsewhere: resolved, scaled, or both.
void Renderer::copySceneToOutput() const {
    // Handle 0 names the window's framebuffer, the output when no frame is kept.
    unsigned output = _keepsFrame ? _output.handle() : 0;
    if (_samples > 0) {
        bool fullSize = _multisampled.width() == _outputWidth && _multisampled.height() == _outputHeight;
        if (fullSize) {
            _multisampled.BlitTo(output, _outputWidth, _outputHeight);
            return;
        }
        // Resolved at its own size first; the line after this block then scales it, since
        // _sceneInOutput is false whenever samples are in use.
        _multisampled.BlitTo(_resolved.handle(), _resolved.width(), _resolved.height());
    }
    if (!_sceneInOutput) _resolved.BlitTo(output, _outputWidth, _outputHeight);
}

void Renderer::Render(const RenderFrame& frame) {
    DrawScene(frame);
    Present(frame);
}

void Renderer::DrawScene(const RenderFrame& frame) {
    RenderSize size = FitRenderSize(frame.width, frame.height, frame.maxRenderHeight);
    _sceneSize = size;
    // On failure the flag makes Present return at once, so neither half draws with missing
    // targets.
    _sceneReady = prepareTargets(frame, size);
    if (!_sceneReady) return;
    bindSceneTarget();
    glClearColor(0, 0, 0, 1);
    // glClear leaves depth alone while depth writes are off, so they must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The aspect comes from the output, not the rounded scene size: 1440x2560 gives 0.5625, while
    // 608x1080 would give about 0.563 and a slight stretch.
    Mat4 viewProjection = frame.camera.ViewProjection(Aspect(frame));
    SortedItems sorted = sort(frame, viewProjection);
    drawOpaque(sorted, frame, viewProjection);
    drawSky(frame, viewProjection, size);
    drawTranslucent(sorted, frame, viewProjection);
    // A software GL draws nothing until it is handed the work: the meshes are drawn on its threads
    // while this one works out the snow.
    glFlush();
    // Flakes are small and bright; they catch more of the ambient than a flat face does.
    Vec3 snowLight = Rgb(frame.ambient, 1.25f) + Rgb(frame.sun.color, frame.sun.intensity * 0.5f);
    // Each channel is capped at 1. With the default ambient and a sun of intensity 0 the flakes
    // get (0.5625, 0.625, 0.75); the default sun lifts all three past 1, so they are lit pure
    // white.
    _snow->Draw(frame.snow, frame.camera, viewProjection,
                {std::min(snowLight.x, 1.0f), std::min(snowLight.y, 1.0f), std::min(snowLight.z, 1.0f), 1.0f},
                frame.post, size);
    copySceneToOutput();
    glFlush();
}

void Renderer::Present(const RenderFrame& frame) {
    if (!_sceneReady) return;
    bindOutput();
    _ui->Draw(frame.ui, _outputWidth, _outputHeight, frame.uiSize);
    if (frame.post.fade.alpha > 0) {
        // The cover is a UI quad in output pixels, so it is drawn with an empty UI size and not
        // the frame's, whose units may differ. It comes after the UI to lie over it.
        UiQuad cover;
        cover.rect = {0, 0, static_cast<float>(_outputWidth), static_cast<float>(_outputHeight)};
        cover.color = frame.post.fade.color;
        cover.color.a = Clamp01(frame.post.fade.alpha);
        _ui->Draw({cover}, _outputWidth, _outputHeight, {});
    }
    // Copied only after UI and fade are in, so the window and a later ReadPixels show the same
    // finished picture.
    if (_keepsFrame) _output.BlitTo(0, _outputWidth, _outputHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Shader* Renderer::litShader(int pointLights) {
    // Slot 0 holds the shader for one light, so the count must lie between 1 and kMaxPointLights.
    // A shader that failed to build stays null and is tried again at the next request.
    auto& shader = _meshLit[static_cast<std::size_t>(pointLights - 1)];
    if (!shader) shader = MeshShader(pointLights);
    return shader.get();
}

void Renderer::drawFullScreen() const {
    // Core profile GL refuses to draw without a bound vertex array, even when no vertex data is
    // fed in. The empty one serves for that.
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Sets what stays the same for all meshes of a frame. It must run before drawItem, which adds only
// the values of one mesh and relies on this shader being in use.
void Renderer::useMeshShader(Shader& shader, const RenderFrame& frame, const Mat4& viewProjection) {
    shader.Use();
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uSunDirection", TowardsSun(frame.sun));
    shader.Set("uSunColor", Rgb(frame.sun.color, frame.sun.intensity));
    shader.Set("uAmbient", Rgb(frame.ambient));
    shader.Set("uCameraPosition", frame.camera.position);
    shader.Set("uFogColor", Rgb(frame.fog.color));
    // Negative densities count as 0. A density of 2 gives the scale 1 / (1 - 0.135), about 1.16;
    // near 0 that division would blow up, so the scale is fixed at 1.
    float density = std::max(frame.fog.density, 0.0f);
    // The fog curve's scale, 1 / (1 - e^-density), is the same for every pixel.
    float scale = density < 1e-4f ? 1.0f : 1.0f / (1.0f - std::exp(-density));
    shader.Set("uFog",
               Vec4{frame.fog.enabled ? 1.0f : 0.0f, density, std::max(frame.camera.farClip, 1e-3f), scale});
    SetGrade(shader, frame.post, _sceneSize);
}

// The entries point into frame.items, so the frame must outlive the result and its items must not
// change meanwhile.
Renderer::SortedItems Renderer::sort(const RenderFrame& frame, const Mat4& viewProjection) {
    // Meshes out of view are skipped. Opaque ones go nearest first, so the depth test spares the
    // shading of what they hide; see-through ones after them, farthest first, blended over them.
    ViewFrustum frustum(viewProjection);
    SortedItems sorted;
    for (const DrawItem& item : frame.items) {
        if (!item.mesh || item.mesh->vertexCount() == 0) continue;
        BoundingSphere sphere = ViewFrustum::WorldSphere(item.mesh->localBounds(), item.model);
        if (!frustum.Sees(sphere)) continue;
        Placed placed{Distance(frame.camera.position, sphere.center), sphere, &item};
        if (item.tint.a < 1.0f)
            sorted.translucent.push_back(placed);
        else
            (Reaches(frame.pointLights, sphere) ? sorted.lit : sorted.plain).push_back(placed);
    }
    // Opaque ones by their far side: a wide piece of ground goes after the trees standing on it.
    auto nearer = [](const Placed& a, const Placed& b) {
        // Ground 20 away with radius 50 gets 70 and a tree 30 away with radius 3 gets 33, so the
        // tree is drawn first and hides part of the ground.
        return a.distance + a.sphere.radius < b.distance + b.sphere.radius;
    };
    std::stable_sort(sorted.plain.begin(), sorted.plain.end(), nearer);
    std::stable_sort(sorted.lit.begin(), sorted.lit.end(), nearer);
    // Stable, so items at equal distance keep the frame's order and their blending doesn't change
    // between frames.
    std::stable_sort(sorted.translucent.begin(), sorted.translucent.end(),
                     [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
    return sorted;
}

void Renderer::drawOpaque(const SortedItems& sorted, const RenderFrame& frame, const Mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes keep Unity's winding: fronts are clockwise on screen.
    glFrontFace(GL_CW);
    // These meshes share one shader, so its frame-wide values are set once for the whole list.
    useMeshShader(*_mesh, frame, viewProjection);
    for (const Placed& p : sorted.plain) drawItem(*_mesh, *p.item);
    drawLit(sorted.lit, frame, viewProjection);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

// The culled side, the winding and the depth comparison are not set here: they carry over from
// drawOpaque and drawSky, which must run first.
void Renderer::drawTranslucent(const SortedItems& sorted, const RenderFrame& frame,
                               const Mat4& viewProjection) {
    if (sorted.translucent.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.25 over 1 gives 0.25 +
    // 0.75 = 1, where the colour factors would leave 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are still hidden by opaque ones but write no depth, so they can't cut out
    // what is blended after them.
    glDepthMask(GL_FALSE);
    drawLit(sorted.translucent, frame, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

void Renderer::drawLit(const std::vector<Placed>& items, const RenderFrame& frame,
                       const Mat4& viewProjection) {
    const Shader* current = nullptr;
    for (const Placed& p : items) {
        // The lights that reach this mesh, up to the shader's limit.
        Vec4 positions[RenderFrame::kMaxPointLights];
        Vec4 colors[RenderFrame::kMaxPointLights];
        int count = 0;
        for (const PointLight& light : frame.pointLights) {
            // When more lights reach a mesh than the shader takes, the first ones in the frame's
            // list win, not the nearest or brightest.
            if (count == RenderFrame::kMaxPointLights) break;
            if (Distance(light.position, p.sphere.center) >= light.range + p.sphere.radius) continue;
            positions[count] = {light.position.x, light.position.y, light.position.z, light.range};
            colors[count] = {light.color.r * light.intensity, light.color.g * light.intensity,
                             light.color.b * light.intensity, 1};
            ++count;
        }
        // See-through meshes come here whether lit or not, so a count of 0 falls back to the plain
        // shader.
        Shader* shader = count == 0 ? _mesh.get() : litShader(count);
        if (!shader) continue;
        // Frame-wide values are set again only on a change of shader: light counts of 2, 2, 0, 2
        // cause three setups. The light arrays differ by mesh and are sent each time.
        if (shader != current) useMeshShader(*shader, frame, viewProjection);
        current = shader;
        if (count > 0) {
            shader->SetArray("uLightPositionRange", positions, count);
            shader->SetArray("uLightColor", colors, count);
        }
        drawItem(*shader, *p.item);
    }
}

void Renderer::drawItem(Shader& shader, const DrawItem& item) {
    shader.Set("uModel", item.model);
    shader.Set("uNormalMatrix", NormalMatrix(item.model));
    shader.Set("uTint", item.tint);
    shader.Set("uGlow", item.glow);
    item.mesh->Draw();
}

void Renderer::drawSky(const RenderFrame& frame, const Mat4& viewProjection, RenderSize size) {
    // On the far plane, behind the opaque meshes: only the pixels they left uncovered pay for the sky.
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a sky at the far plane pass against the cleared depth, which is that same
    // value; a strict less would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _sky->Use();
    _sky->Set("uInverseViewProjection", viewProjection.Inverse());
    _sky->Set("uCameraPosition", frame.camera.position);
    _sky->Set("uSkyOn", frame.sky.gradient ? 1 : 0);
    _sky->Set("uBackground", Rgb(frame.camera.clearColor));
    // Passed whether or not fog is enabled, so the gradient keeps its horizon colour in a scene
    // without fog.
    _sky->Set("uHorizon", Rgb(frame.fog.color));
    _sky->Set("uZenith", Rgb(frame.sky.zenith));
    _sky->Set("uSunDirection", TowardsSun(frame.sun));
    _sky->Set("uSunColor", Rgb(frame.sun.color, frame.sun.intensity));
    _sky->Set("uSunGlow", frame.sky.sunGlow);
    SetGrade(*_sky, frame.post, size);
    drawFullScreen();
    glDepthMask(GL_TRUE);
}

// Turns frame keeping on for one full Render, then restores the setting. The picture takes the
// place of the last kept frame, changes sceneSize and is also copied to the window's framebuffer.
PixelImage Renderer::RenderPicture(const RenderFrame& frame) {
    bool keeps = _keepsFrame;
    _keepsFrame = true;
    Render(frame);
    PixelImage picture = ReadPixels();
    _keepsFrame = keeps;
    return picture;
}

PixelImage Renderer::ReadPixels() const {
    PixelImage image;
    // An image of width 0 means there is nothing to read; SaveScreenshot tests for that.
    if (!_keepsFrame || !_output.handle()) return image;
    image.width = _output.width();
    image.height = _output.height();
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _output.handle());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    // GL returns the bottom row first, so rows are copied in reverse: at height 960, row 0 comes
    // from row 959.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rowBytes],
                    &bottomUp[static_cast<std::size_t>(image.height - 1 - y) * rowBytes], rowBytes);
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    PixelImage image = ReadPixels();
    if (image.width == 0) {
        Log::Error(_keepsFrame ? "screenshot: nothing has been rendered yet"
                               : "screenshot: this run draws straight to the window and keeps no frame");
        return false;
    }
    bool ok = WritePng(path, image);
    if (ok)
        Log::Info("screenshot " + path + " " + std::to_string(image.width) + "x" +
                  std::to_string(image.height));
    return ok;
}

}  // namespace yuki
