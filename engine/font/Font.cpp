/*
 * Opens font files through FreeType and turns characters into advances, glyph images and line
 * metrics. A character is first resolved to a face and glyph, by preferred ranges, then by the
 * order of the faces, then by the replacement character; that choice is cached. The glyph is then
 * loaded at the clamped size and measured or rendered. Size and loaded glyph are state of the
 * shared face, so each load sets the size again and its result must be read before the next load.
 */
#include "engine/font/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/font/FontLocator.h"
#include "engine/font/Utf8.h"

namespace yuki {
namespace {

// Outlines only: embedded bitmaps in CJK fonts are 1-bit and only exist at a few sizes.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;

int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, Font::kMaxPixelSize); }

// Pads to at least four digits, and longer code points keep all of theirs: U+266A, U+1F600.
std::string Hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

void CopyBitmap(const FT_Bitmap& bitmap, GlyphImage& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, not width, because FreeType may pad them.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x) {
            // One-bit bitmaps pack eight pixels to a byte, leftmost in the highest bit, and are
            // widened to 0 or 255. Pixel 10 is in byte 1, shifted right by 5.
            std::uint8_t v =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = v;
        }
    }
}

}  // namespace

Font::Font(FT_LibraryRec_* library) : _library(library) {}

Font::~Font() {
    // Faces belong to the library and must be released before it.
    for (auto& f : _faces) FT_Done_Face(f.face);
    FT_Done_FreeType(_library);
}

std::unique_ptr<Font> Font::Open(const std::vector<std::string>& paths) {
    FT_Library library = nullptr;
    // The empty list is tested first, so no library has been started that would need releasing on
    // this return.
    if (paths.empty() || FT_Init_FreeType(&library) != 0) {
        Log::Error("Font: cannot start FreeType or no font file given");
        return nullptr;
    }
    // The font owns the library from here on, so the early return below releases it too.
    std::unique_ptr<Font> font(new Font(library));
    for (const auto& path : paths) {
        // The first file must open, as it becomes face 0, whose metrics set the lines. A later
        // file that fails is logged and skipped, so face indexes count opened files, not paths.
        if (!font->addFace(path) && font->_faces.empty()) return nullptr;
    }
    return font;
}

std::unique_ptr<Font> Font::OpenDefault(const std::filesystem::path& fontsFolder) {
    auto primaryCandidates = FontLocator::IpaGothicCandidates(fontsFolder);
    std::string primary = FontLocator::Find(primaryCandidates);
    if (primary.empty()) {
        Log::Error("Font: IPA Gothic not found (tried " + FontLocator::Joined(primaryCandidates) +
                   "); install fonts-ipafont-gothic and configure the build again");
        return nullptr;
    }
    std::vector<std::string> paths{primary};
    auto fallbackCandidates = FontLocator::DejaVuSansCandidates(fontsFolder);
    std::string fallback = FontLocator::Find(fallbackCandidates);
    if (fallback.empty()) {
        Log::Error("Font: DejaVu Sans not found (tried " + FontLocator::Joined(fallbackCandidates) +
                   "); install fonts-dejavu-core and configure the build again, symbols outside IPA Gothic "
                   "will show as boxes");
    } else {
        paths.push_back(fallback);
    }
    auto font = Open(paths);
    // IPA Gothic's ♮ ♫ ♬ are half-width and smaller than its ♯ ♭ ♪; the note symbols
    // cycle on one button, so all of them come from DejaVu Sans, drawn alike.
    if (font && font->faceCount() > 1) font->PreferFace(U'\u2669', U'\u266F', 1);
    return font;
}

// Answers an empty string when the file is usable. It starts a library of its own, so a path can
// be tested without any Font.
std::string Font::Fault(const std::string& path) {
    if (FontLocator::Find({path}).empty()) return "missing or unreadable";
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return "FreeType did not start";
    FT_Face face = nullptr;
    std::string fault;
    if (FT_Error err = FT_New_Face(library, path.c_str(), 0, &face); err != 0)
        fault = "not a font (FreeType error " + std::to_string(err) + ")";
    else if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        fault = "a font without Unicode characters";
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return fault;
}

void Font::PreferFace(char32_t first, char32_t last, int face) {
    // A face that was not opened is ignored, which lets lookup index _faces without a check.
    if (face < 0 || face >= faceCount()) return;
    _preferences.push_back({first, last, face});
    // Both caches may hold results from the face chosen before, so they are emptied and refilled
    // on demand.
    _mappings.clear();
    _advances.clear();
}

bool Font::addFace(const std::string& path) {
    FT_Face face = nullptr;
    FT_Error err = FT_New_Face(_library, path.c_str(), 0, &face);
    if (err == 0 && FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        // FreeType reported no error here, so -1 marks a face without a Unicode character map and
        // sends it down the same failure path.
        err = -1;
    }
    if (err != 0) {
        Log::Error("Font: cannot open " + path + " (FreeType error " + std::to_string(err) + ")");
        return false;
    }
    // Size 0 is never produced by ClampSize, so the first setSize on this face always takes
    // effect.
    _faces.push_back({face, path, 0});
    return true;
}

Font::Mapping Font::lookup(char32_t cp) const {
    // Preferences are tried in the order they were added, both ends of the range included. Glyph
    // index 0 means the face lacks the character; the search then goes on and finally falls back
    // to all faces in order.
    for (const auto& p : _preferences) {
        if (cp < p.first || cp > p.last) continue;
        if (FT_UInt glyph = FT_Get_Char_Index(_faces[p.face].face, cp); glyph != 0)
            return {p.face, glyph, true};
    }
    for (int i = 0; i < faceCount(); ++i) {
        if (FT_UInt glyph = FT_Get_Char_Index(_faces[i].face, cp); glyph != 0) return {i, glyph, true};
    }
    return {};
}

Font::Mapping Font::resolve(char32_t cp) {
    if (auto it = _mappings.find(cp); it != _mappings.end()) return it->second;
    Mapping m = lookup(cp);
    // The replacement character is excluded, so the recursion below goes one level deep at most,
    // even when no face has it either.
    if (!m.found && cp != kReplacementChar) {
        if (_reportedMissing.insert(cp).second)
            Log::Error("Font: no face has " + Hex(cp) + ", drawn as U+FFFD");
        m = resolve(kReplacementChar);
        // The mapping keeps the replacement's glyph for drawing, but is marked as not found so
        // that FaceFor still answers -1 for this character.
        m.found = false;
    }
    _mappings[cp] = m;
    return m;
}

int Font::FaceFor(char32_t cp) {
    Mapping m = resolve(cp);
    return m.found ? m.face : -1;
}

void Font::setSize(Face& face, int pixelSize) {
    if (face.pixelSize == pixelSize) return;
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
    face.pixelSize = pixelSize;
}

// On success the glyph sits in the face's single slot, where the next load from that face
// overwrites it.
bool Font::load(const Mapping& mapping, int pixelSize) {
    Face& face = _faces[mapping.face];
    setSize(face, pixelSize);
    return FT_Load_Glyph(face.face, mapping.glyph, kLoadFlags) == 0;
}

float Font::Advance(char32_t cp, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // Size in the upper half and character in the lower make one unique key: size 24 with U+0041
    // gives 0x1800000041.
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | cp;
    if (auto it = _advances.find(key); it != _advances.end()) return it->second;
    Mapping m = resolve(cp);
    float advance = 0;
    if (load(m, pixelSize))
        advance = std::round(static_cast<float>(_faces[m.face].face->glyph->advance.x) / 64.0f);
    // A failed load is cached as 0 as well, so it is not tried again for each measurement.
    _advances[key] = advance;
    return advance;
}

GlyphImage Font::Rasterise(char32_t cp, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    GlyphImage image;
    image.advance = Advance(cp, pixelSize);
    Mapping m = resolve(cp);
    // Advance may have answered from its cache without loading anything, so the glyph has to be
    // loaded here in any case. On failure the image still carries its advance, and the text keeps
    // its spacing.
    if (!load(m, pixelSize)) return image;
    FT_GlyphSlot slot = _faces[m.face].face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return image;
    CopyBitmap(slot->bitmap, image);
    image.bearingX = slot->bitmap_left;
    image.bearingY = slot->bitmap_top;
    return image;
}

LineMetrics Font::Metrics(int pixelSize) {
    // Only the first face counts, so a line keeps its height when some of its characters come from
    // another face.
    Face& primary = _faces.front();
    setSize(primary, ClampSize(pixelSize));
    const FT_Size_Metrics& sm = primary.face->size->metrics;
    LineMetrics m;
    m.ascender = std::round(static_cast<float>(sm.ascender) / 64.0f);
    m.descender = std::round(static_cast<float>(-sm.descender) / 64.0f);
    // FreeType gives these in 64ths of a pixel, with the descender negative below the baseline.
    // Rounding the parts separately can exceed the rounded height: 1352, -300 and 1600 give 21, 5
    // and 25, so the line becomes 26 and neighbouring lines do not overlap.
    m.lineHeight = std::max(std::round(static_cast<float>(sm.height) / 64.0f), m.ascender + m.descender);
    return m;
}

}  // namespace yuki
