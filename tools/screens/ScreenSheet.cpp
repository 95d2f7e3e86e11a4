// yuki_screensheet OUT.png HEIGHT MANIFEST
//
// Lays the screenshots a manifest names out as one sheet: one row per paragraph of the manifest, each
// line "FILE LABEL" (the label may have spaces), each picture shrunk to HEIGHT pixels high with its label
// under it. Exits 1 when a picture cannot be read or the sheet cannot be written.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetFolder.h"
#include "engine/font/Font.h"
#include "engine/font/Utf8.h"
#include "engine/render/PixelImage.h"

namespace {

using namespace yuki;

// The strip under a picture is 22 + 14 = 36 pixels high: main puts the baseline 26 below the
// picture, which leaves 10 for the parts of letters that hang under it.
constexpr int kGap = 12;
constexpr int kLabelPixels = 22;
constexpr int kLabelHeight = kLabelPixels + 14;
constexpr std::uint8_t kBackground = 34;

struct Cell {
    PixelImage picture;
    std::string label;
};

// Box filter: each pixel of the result is the mean of the source pixels it covers.
PixelImage Shrink(const PixelImage& source, int height) {
    PixelImage out;
    // A picture lower than the height asked for is not enlarged. The width keeps the ratio: 1080 x
    // 1920 at height 480 gives 270 x 480, each pixel the mean of a 4 x 4 block.
    out.height = std::min(height, source.height);
    out.width = std::max(1, source.width * out.height / source.height);
    out.rgba.resize(static_cast<std::size_t>(out.width * out.height * 4));
    for (int y = 0; y < out.height; ++y) {
        // One block ends where the next starts, so an uneven ratio neither skips a source row nor
        // counts it twice: 5 rows to 2 give rows 0-1 and 2-4. The max keeps a block from being
        // empty, which would make n zero.
        int y0 = y * source.height / out.height, y1 = std::max(y0 + 1, (y + 1) * source.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            int x0 = x * source.width / out.width, x1 = std::max(x0 + 1, (x + 1) * source.width / out.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += source.rgba[static_cast<std::size_t>((sy * source.width + sx) * 4 + c)];
            unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out.rgba[static_cast<std::size_t>((y * out.width + x) * 4 + c)] =
                    static_cast<std::uint8_t>(sum[c] / n);
        }
    }
    return out;
}

// Copies whole rows, alpha included, without clipping: the sheet must be sized beforehand so that
// the picture fits at this place.
void Blit(PixelImage& sheet, const PixelImage& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.rgba[static_cast<std::size_t>(y * picture.width * 4)], picture.width * 4,
                    &sheet.rgba[static_cast<std::size_t>(((top + y) * sheet.width + left) * 4)]);
}

// Light text on the sheet's background, its baseline at `baseline`.
void Label(PixelImage& sheet, Font* font, const std::string& text, int left, int baseline, int width) {
    if (!font) return;
    float pen = static_cast<float>(left);
    for (char32_t cp : DecodeUtf8(text)) {
        GlyphImage glyph = font->Rasterise(cp, kLabelPixels);
        // A long label ends before the first glyph that would pass the picture's width, so it does
        // not run under the neighbouring picture.
        if (pen + glyph.advance > static_cast<float>(left + width)) break;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                // The pen keeps its fraction and is cut to a whole pixel only here, so rounding
                // does not add up along the label.
                int px = static_cast<int>(pen) + glyph.bearingX + x, py = baseline - glyph.bearingY + y;
                if (px < 0 || py < 0 || px >= sheet.width || py >= sheet.height) continue;
                std::uint8_t* p = &sheet.rgba[static_cast<std::size_t>((py * sheet.width + px) * 4)];
                int a = glyph.pixels[static_cast<std::size_t>(y * glyph.width + x)];
                // The glyph's coverage mixes grey 235 over what is there: on the background of 34,
                // a coverage of 128 gives 134. Alpha is left alone.
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint8_t>((p[c] * (255 - a) + 235 * a) / 255);
            }
        pen += glyph.advance;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: yuki_screensheet OUT.png HEIGHT MANIFEST\n";
        return 2;
    }
    // Text that is not a number reads as 0 and so becomes the least height, 16.
    const int height = std::max(16, std::atoi(argv[2]));
    std::ifstream manifest(argv[3]);
    if (!manifest) {
        std::cerr << "yuki_screensheet: cannot read " << argv[3] << "\n";
        return 1;
    }
    std::vector<std::vector<Cell>> rows(1);
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty()) {
            // A row is added only after a filled one, so several blank lines together count as
            // one.
            if (!rows.back().empty()) rows.emplace_back();
            continue;
        }
        auto space = line.find(' ');
        // With no space in the line, the whole of it is the file name and the label stays empty.
        std::string file = line.substr(0, space);
        auto picture = ReadPng(file);
        if (!picture) {
            std::cerr << "yuki_screensheet: cannot read " << file << "\n";
            return 1;
        }
        rows.back().push_back(
            {Shrink(*picture, height), space == std::string::npos ? "" : line.substr(space + 1)});
    }
    if (rows.back().empty()) rows.pop_back();

    PixelImage sheet;
    for (const auto& row : rows) {
        // Two pictures 270 wide need 12 + 2 * 282 = 576; the widest row sets the sheet's width.
        int width = kGap;
        for (const Cell& cell : row) width += cell.picture.width + kGap;
        sheet.width = std::max(sheet.width, width);
    }
    // Rows are spaced by the height asked for, even where their pictures are lower: two rows at
    // 480 need 12 + 2 * 528 = 1068.
    sheet.height = kGap + static_cast<int>(rows.size()) * (height + kLabelHeight + kGap);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height * 4), kBackground);
    // The fill above gave alpha the background's 34 too; this makes the sheet opaque.
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    std::unique_ptr<Font> font = Font::OpenDefault(AssetFolder::Current().fonts());
    int top = kGap;
    for (const auto& row : rows) {
        int left = kGap;
        for (const Cell& cell : row) {
            Blit(sheet, cell.picture, left, top);
            Label(sheet, font.get(), cell.label, left, top + cell.picture.height + kLabelPixels + 4,
                  cell.picture.width);
            left += cell.picture.width + kGap;
        }
        top += height + kLabelHeight + kGap;
    }
    if (!WritePng(argv[1], sheet)) return 1;
    std::printf("%s: %d x %d, %zu rows\n", argv[1], sheet.width, sheet.height, rows.size());
    return 0;
}
