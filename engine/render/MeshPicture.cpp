/*
 * Turns a GPU mesh into a small picture with a see-through background. One frame is drawn over
 * black and over white at twice the wanted size, CutOut recovers colour and coverage from the
 * pair, Outlined adds a rim if asked, and Halved brings it down to size. Halving comes last so
 * that it smooths the rim along with the shape. Colours between steps are not multiplied by alpha,
 * so the later steps weight them by alpha before mixing and divide afterwards.
 */
#include "engine/render/MeshPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace yuki {

namespace {

// The camera on the mesh's -Z side, far enough that the bounds' front face fills the view but for the margin.
RenderCamera FramingCamera(const Bounds& bounds, const MeshPictureLook& look) {
    Vec3 size = bounds.size();
    // Half the view's extent at the front face, with the margin taken off both sides: a size of 2
    // and a margin of 0.08 give 1 / 0.84 = 1.19. The floors keep a flat or empty mesh, or a margin
    // near one half, from giving zero or a division by it.
    float half = std::max({size.x, size.y, 1e-3f}) * 0.5f / std::max(1.0f - 2.0f * look.margin, 0.1f);
    // The first term reaches the front face, and half the depth moves the measure back to the
    // centre. At 20 degrees, 1.19 / tan(10) is about 6.75, so a mesh 2 deep gets 7.75.
    float distance = half / std::tan(look.fieldOfView * 0.5f * kDegToRad) + size.z * 0.5f;
    RenderCamera camera;
    Vec3 centre = bounds.Center();
    camera.position = {centre.x, centre.y, centre.z - distance};
    camera.rotation = Quat::Identity();
    camera.fieldOfView = look.fieldOfView;
    // For that mesh the clip planes fall at about 2.9 and 10.75, around faces at 6.75 and 8.75.
    // The floor keeps the near plane above zero when the mesh is deeper than the distance.
    camera.nearClip = std::max(distance - size.z, 0.01f) * 0.5f;
    camera.farClip = distance + size.z + 1.0f;
    return camera;
}

PixelImage DrawOver(Renderer& renderer, RenderFrame& frame, Color background) {
    // Only the clear colour changes between the two drawings; CutOut relies on all else being the
    // same.
    frame.camera.clearColor = background;
    return renderer.RenderPicture(frame);
}

std::uint8_t Byte(float v) {
    // Rounds to the nearest step, so 0.5 becomes 128; the clamp keeps the cast in range.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float Channel(const PixelImage& image, int x, int y, int c) {
    return static_cast<float>(
               image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(x)) *
                              4 +
                          static_cast<std::size_t>(c)]) /
           255.0f;
}

}  // namespace

PixelImage RenderMeshPicture(Renderer& renderer, const Mesh& mesh, const MeshPictureLook& look) {
    RenderFrame frame;
    // A size below 1 counts as 1, so there is at least one 2 x 2 block to halve.
    frame.width = frame.height = frame.maxRenderHeight = 2 * std::max(look.size, 1);
    frame.camera = FramingCamera(mesh.localBounds(), look);
    frame.sun = look.sun;
    frame.ambient = look.ambient;
    frame.items.push_back({&mesh, Mat4::Identity(), Color::White()});
    PixelImage overBlack = DrawOver(renderer, frame, Color::Black());
    PixelImage overWhite = DrawOver(renderer, frame, Color::White());
    PixelImage picture = CutOut(overBlack, overWhite);
    // Drawn at twice the size, so the rim is twice as wide before the halving.
    if (look.outline > 0) picture = Outlined(picture, 2 * look.outline, look.outlineColor);
    return Halved(picture);
}

PixelImage CutOut(const PixelImage& overBlack, const PixelImage& overWhite) {
    PixelImage picture;
    if (overBlack.width != overWhite.width || overBlack.height != overWhite.height ||
        overBlack.rgba.size() != overWhite.rgba.size())
        return picture;
    picture.width = overBlack.width;
    picture.height = overBlack.height;
    picture.rgba.resize(overBlack.rgba.size());
    for (std::size_t i = 0; i + 3 < overBlack.rgba.size(); i += 4) {
        // Over black a pixel is coverage x colour, over white that plus (1 - coverage).
        float spread = 0;
        for (std::size_t c = 0; c < 3; ++c)
            spread += static_cast<float>(overWhite.rgba[i + c]) - static_cast<float>(overBlack.rgba[i + c]);
        // The spread summed over three channels runs from 0 for solid to 765 for bare background.
        // A spread of 191 gives a coverage of about 0.75, and a channel of 96 over black then
        // becomes 128.
        float coverage = std::clamp(1.0f - spread / (3.0f * 255.0f), 0.0f, 1.0f);
        for (std::size_t c = 0; c < 3; ++c)
            picture.rgba[i + c] =
                coverage > 0 ? Byte(static_cast<float>(overBlack.rgba[i + c]) / 255.0f / coverage) : 0;
        picture.rgba[i + 3] = Byte(coverage);
    }
    return picture;
}

// The most solid alpha within `reach` pixels along one axis (0 = x, 1 = y) of each pixel.
std::vector<float> SpreadAlong(const std::vector<float>& alpha, int width, int height, int reach, int axis) {
    std::vector<float> spread(alpha.size(), 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float most = 0;
            for (int d = -reach; d <= reach; ++d) {
                int sx = axis == 0 ? x + d : x, sy = axis == 0 ? y : y + d;
                // Positions outside the picture are skipped, so the shape's rim simply stops at
                // the border.
                if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                most = std::max(most, alpha[static_cast<std::size_t>(sy * width + sx)]);
            }
            spread[static_cast<std::size_t>(y * width + x)] = most;
        }
    return spread;
}

PixelImage Outlined(const PixelImage& picture, float radius, Color color) {
    std::vector<float> alpha(static_cast<std::size_t>(picture.width) *
                             static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            alpha[static_cast<std::size_t>(y * picture.width + x)] = Channel(picture, x, y, 3);
    // A square rim, spread along x then y: as good as a round one at a few pixels, and cheap.
    int reach = static_cast<int>(std::lround(radius));
    // Two passes read 2 * (2 * reach + 1) pixels for each one, 18 at a reach of 4, where a full
    // square would read 81.
    std::vector<float> rim = SpreadAlong(SpreadAlong(alpha, picture.width, picture.height, reach, 0),
                                         picture.width, picture.height, reach, 1);
    PixelImage out = picture;
    const float rimColour[3] = {color.r, color.g, color.b};
    for (std::size_t p = 0; p < alpha.size(); ++p) {
        // The rim shows only through what the picture leaves uncovered. An edge pixel with alpha
        // 0.5 beside solid ones gets r = 0.5, so it turns solid with an even mix of both colours.
        float a = alpha[p], r = rim[p] * (1 - a), total = a + r;
        for (std::size_t c = 0; c < 3; ++c) {
            float mixed = static_cast<float>(picture.rgba[p * 4 + c]) / 255.0f * a + rimColour[c] * r;
            out.rgba[p * 4 + c] = total > 0 ? Byte(mixed / total) : 0;
        }
        out.rgba[p * 4 + 3] = Byte(total);
    }
    return out;
}

PixelImage Halved(const PixelImage& picture) {
    PixelImage half;
    half.width = picture.width / 2;
    // Whole-number division: an odd last row or column is left out.
    half.height = picture.height / 2;
    half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
    std::size_t out = 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += 4) {
            float colour[3] = {0, 0, 0};
            float coverage = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // One solid red pixel beside three clear ones stays full red, with alpha 64, a
                    // quarter of 255 rounded.
                    float a = Channel(picture, 2 * x + dx, 2 * y + dy, 3);
                    for (int c = 0; c < 3; ++c) colour[c] += Channel(picture, 2 * x + dx, 2 * y + dy, c) * a;
                    coverage += a;
                }
            }
            for (std::size_t c = 0; c < 3; ++c)
                half.rgba[out + c] = coverage > 0 ? Byte(colour[c] / coverage) : 0;
            half.rgba[out + 3] = Byte(coverage / 4);
        }
    }
    return half;
}

}  // namespace yuki
