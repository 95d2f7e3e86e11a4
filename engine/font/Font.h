#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace yuki {

// One rasterised glyph: an 8-bit coverage bitmap and where it sits relative to the pen.
struct GlyphImage {
    int width = 0, height = 0;
    int bearingX = 0;                  // pen position to the bitmap's left edge
    int bearingY = 0;                  // baseline up to the bitmap's top edge
    float advance = 0;                 // whole pixels, so glyphs stay on the pixel grid
    std::vector<std::uint8_t> pixels;  // width * height, top row first
};

// Vertical metrics of the primary face at one pixel size, in whole pixels.
struct LineMetrics {
    float ascender = 0;    // baseline up to the top of the line
    float descender = 0;   // baseline down to the bottom of the line (positive)
    float lineHeight = 0;  // baseline to baseline at line spacing 1
};

// A chain of font faces: the first one that has a code point draws it. A code
// point that no face has is drawn as U+FFFD (or the primary's missing-glyph box).
class Font {
  public:
    static constexpr int kMaxPixelSize = 512;

    // Opens the faces in fallback order. Fails (nullptr, one log line) only when the
    // first face cannot be opened; a broken fallback is logged and skipped.
    static std::unique_ptr<Font> Open(const std::vector<std::string>& paths);
    // IPA Gothic with DejaVu Sans behind it, from `fontsFolder` (the asset folder's fonts/).
    static std::unique_ptr<Font> OpenDefault(const std::filesystem::path& fontsFolder);
    // Why `path` is no font the text can be drawn in (missing, unreadable, not a font, no Unicode
    // characters); empty when it is one.
    static std::string Fault(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Code points in [first, last] are drawn by `face` whenever it has them, ahead of
    // the chain's order: for symbols the primary has but draws out of keeping. Set it
    // up before any atlas caches glyphs of this font.
    void PreferFace(char32_t first, char32_t last, int face);

    int faceCount() const { return static_cast<int>(_faces.size()); }
    const std::string& FacePath(int face) const { return _faces[face].path; }
    // Index of the face that draws `cp`; -1 when no face has it.
    int FaceFor(char32_t cp);
    float Advance(char32_t cp, int pixelSize);
    GlyphImage Rasterise(char32_t cp, int pixelSize);
    LineMetrics Metrics(int pixelSize);

  private:
    struct Face {
        FT_FaceRec_* face = nullptr;
        std::string path;
        int pixelSize = 0;
    };
    struct Preference {
        char32_t first = 0, last = 0;
        int face = 0;
    };
    struct Mapping {
        int face = 0;
        unsigned glyph = 0;
        bool found = false;
    };

    explicit Font(FT_LibraryRec_* library);
    bool addFace(const std::string& path);
    Mapping resolve(char32_t cp);
    Mapping lookup(char32_t cp) const;
    bool load(const Mapping& mapping, int pixelSize);
    void setSize(Face& face, int pixelSize);

    FT_LibraryRec_* _library = nullptr;
    std::vector<Face> _faces;
    std::vector<Preference> _preferences;
    std::unordered_map<char32_t, Mapping> _mappings;
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_set<char32_t> _reportedMissing;
};

}  // namespace yuki
