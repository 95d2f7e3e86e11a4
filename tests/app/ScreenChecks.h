#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"

// Checks of a screenshot of the game's window: a drawn frame, and lines of text drawn as glyphs.
namespace yuki::test {

// The window is half the 1080 x 1920 reference canvas.
constexpr float kWindowScale = 0.5f;
constexpr int kInkGrid = 8;

inline float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

struct Box {
    int x0, y0, x1, y1;
};

// The brightness behind a caption: the median along the box's edge, which text keeps clear of. (The most
// common brightness inside would be the glyphs' own when they are big and the fill is a gradient.)
inline float FillBrightness(const PixelImage& image, const Box& b) {
    std::vector<float> edge;
    for (int x = b.x0; x < b.x1; ++x)
        for (int y : {b.y0, b.y1 - 1}) edge.push_back(Brightness(image.At(x, y)));
    for (int y = b.y0; y < b.y1; ++y)
        for (int x : {b.x0, b.x1 - 1}) edge.push_back(Brightness(image.At(x, y)));
    std::nth_element(edge.begin(), edge.begin() + edge.size() / 2, edge.end());
    return edge[edge.size() / 2];
}

inline bool Ink(const PixelImage& image, int x, int y, float fill) {
    return std::abs(Brightness(image.At(x, y)) - fill) > 0.3f;
}

// Which cells of a kInkGrid x kInkGrid grid over the box hold ink.
inline std::vector<bool> InkMask(const PixelImage& image, const Box& b, float fill) {
    std::vector<bool> mask;
    for (int gy = 0; gy < kInkGrid; ++gy)
        for (int gx = 0; gx < kInkGrid; ++gx) {
            int inked = 0, pixels = 0;
            for (int y = b.y0 + (b.y1 - b.y0) * gy / kInkGrid; y < b.y0 + (b.y1 - b.y0) * (gy + 1) / kInkGrid;
                 ++y)
                for (int x = b.x0 + (b.x1 - b.x0) * gx / kInkGrid;
                     x < b.x0 + (b.x1 - b.x0) * (gx + 1) / kInkGrid; ++x, ++pixels)
                    inked += Ink(image, x, y, fill);
            mask.push_back(pixels > 0 && inked * 4 >= pixels);
        }
    return mask;
}

// The characters of a UTF-8 text, each as its own bytes.
inline std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80 && !points.empty())
            points.back() += static_cast<char>(c);
        else
            points.emplace_back(1, static_cast<char>(c));
    }
    return points;
}

// A line of full-width glyphs centred at `at` (window pixels), inside a search box
// `halfWidth` x `halfHeight` about it: every glyph has ink, none is a solid block, and no two look
// alike (unless they are the same character), as boxes drawn for missing glyphs would.
inline void ExpectTextLine(const PixelImage& image, Vec2 at, const std::string& text, int halfWidth,
                           int halfHeight) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    SCOPED_TRACE(text);
    const std::vector<std::string> glyphs = CodePoints(text);
    const int characters = static_cast<int>(glyphs.size());
    Box search{std::max(0, x - halfWidth), std::max(0, y - halfHeight), std::min(image.width, x + halfWidth),
               std::min(image.height, y + halfHeight)};
    float fill = FillBrightness(image, search);
    Box ink{search.x1, search.y1, search.x0, search.y0};
    for (int py = search.y0; py < search.y1; ++py)
        for (int px = search.x0; px < search.x1; ++px)
            if (Ink(image, px, py, fill)) {
                ink = {std::min(ink.x0, px), std::min(ink.y0, py), std::max(ink.x1, px + 1),
                       std::max(ink.y1, py + 1)};
            }
    ASSERT_LT(ink.x0, ink.x1) << "no ink at all";
    ASSERT_GE(ink.x1 - ink.x0, characters * 8) << "too narrow for " << characters << " glyphs";
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < characters; ++i) {
        int left = ink.x0 + (ink.x1 - ink.x0) * i / characters;
        int right = ink.x0 + (ink.x1 - ink.x0) * (i + 1) / characters;
        masks.push_back(InkMask(image, {left, ink.y0, right, ink.y1}, fill));
        long inked = std::count(masks.back().begin(), masks.back().end(), true);
        EXPECT_GT(inked, 0) << "glyph " << i << " drew nothing";
        EXPECT_LT(inked, kInkGrid * kInkGrid * 9 / 10) << "glyph " << i << " is a solid block";
    }
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j) {
            if (glyphs[i] == glyphs[j]) continue;
            int differences = 0;
            for (std::size_t k = 0; k < masks[i].size(); ++k) differences += masks[i][k] != masks[j][k];
            EXPECT_GE(differences, 4) << "glyphs " << i << " and " << j << " look the same";
        }
}

// A drawn frame, not a cleared one: at least `leastColours` colours inside the rows from `top` to
// `bottom`, and not one colour over all but a sliver of the frame.
inline void ExpectPicture(const PixelImage& image, std::size_t leastColours, const std::string& what,
                          int top = 0, int bottom = 960) {
    SCOPED_TRACE(what);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    std::map<std::uint32_t, int> colours, inRows;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            std::uint32_t colour = p[0] | p[1] << 8 | p[2] << 16;
            ++colours[colour];
            if (y >= top && y < bottom) ++inRows[colour];
        }
    EXPECT_GT(inRows.size(), leastColours);
    int most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    EXPECT_LT(most, image.width * image.height * 99 / 100);
}

inline std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
}

}  // namespace yuki::test
