#include "game/inventory/InkText.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace yuki {

namespace {

constexpr int kRows = 7;
constexpr int kMaxRows = 9;
constexpr std::string_view kSquare = "■";

// A glyph of up to 9 x 9 dots, top row first; its width is its rows' length. One of 7 rows (the digits)
// fills the line's height; a taller one (the circled numbers, the kanji) is drawn with smaller dots so
// that it fills the same height.
struct Glyph {
    std::string_view character;
    std::array<std::string_view, kMaxRows> rows;

    int rowCount() const {
        int n = 0;
        while (n < kMaxRows && !rows[n].empty()) ++n;
        return n;
    }
    int columns() const { return static_cast<int>(rows[0].size()); }
};

// Drawn by hand on the dots.
constexpr Glyph kGlyphs[] = {
    {"0", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"1", {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {"2", {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {"3", {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {"4", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {"5", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {"6", {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {"7", {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {"8", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {"9", {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {"=", {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {"?", {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {kSquare, {".....", "#####", "#####", "#####", "#####", "#####", "....."}},
    {"+", {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {"-", {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {"−", {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {"×", {".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {"①",
     {"..#####..", ".#.....#.", "#...#...#", "#..##...#", "#...#...#", "#...#...#", "#..###..#", ".#.....#.",
      "..#####.."}},
    {"②",
     {"..#####..", ".#.....#.", "#..###..#", "#....#..#", "#..###..#", "#..#....#", "#..###..#", ".#.....#.",
      "..#####.."}},
    {"③",
     {"..#####..", ".#.....#.", "#..###..#", "#....#..#", "#...##..#", "#....#..#", "#..###..#", ".#.....#.",
      "..#####.."}},
    {"④",
     {"..#####..", ".#.....#.", "#..#.#..#", "#..#.#..#", "#..###..#", "#....#..#", "#....#..#", ".#.....#.",
      "..#####.."}},
    // The music signs of the tin sheet.
    {"♪", {"..#..", "..##.", "..#.#", "..#..", "###..", "###..", ".#..."}},
    {"♫", {".#####", ".#...#", ".#...#", ".#...#", "##..##", "##..##", "......"}},
    {"♭", {"#....", "#....", "#....", "####.", "#...#", "#..#.", "###.."}},
    {"♯", {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {"♮", {"#....", "#..#.", "####.", "#..#.", "####.", "#..#.", "...#."}},
    // The signs of the direction stand and the kanji of the directions.
    {"★",
     {"....#....", "....#....", "...###...", "#########", ".#######.", "..#####..", "..##.##..", ".##...##.",
      ".#.....#."}},
    {"▲",
     {"....#....", "....#....", "...###...", "...###...", "..#####..", "..#####..", ".#######.", ".#######.",
      "#########"}},
    {"●",
     {"...###...", ".#######.", ".#######.", "#########", "#########", "#########", ".#######.", ".#######.",
      "...###..."}},
    {"北",
     {"...#.#...", "...#.#..#", "...#.#.#.", "...#.##..", "####.#...", "...#.#...", "...#.#...", "...#.#..#",
      ".###.####"}},
    {"東",
     {"....#....", "#########", ".#######.", ".#..#..#.", ".#######.", ".#..#..#.", ".#######.", "..#.#.#..",
      "##..#..##"}},
    {"南",
     {"....#....", "#########", "....#....", "#########", "#..#.#..#", "#.#####.#", "#...#...#", "#.#####.#",
      "#...#..##"}},
    {"西",
     {"#########", "...#.#...", "...#.#...", "#########", "#..#.#..#", "#.#..#..#", "##...####", "#.......#",
      "#########"}},
};

const Glyph* Find(std::string_view character) {
    // A linear search is enough for so short a table; null means that the character has no
    // drawing.
    for (const Glyph& glyph : kGlyphs)
        if (glyph.character == character) return &glyph;
    return nullptr;
}

// The UTF-8 characters of a line, one after another.
std::size_t CharacterLength(unsigned char lead) {
    // The lead byte alone gives the length: "■" starts with 0xE2 and so takes three bytes. A stray
    // continuation byte counts as a character of its own.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// In dots of a 7-row glyph: a glyph takes its width and one for the gap after it; a space takes three, a
// full-width space six.
float Advance(std::string_view character) {
    if (character == " ") return 3.0f;
    if (character == "　") return 6.0f;
    const Glyph* glyph = Find(character);
    if (!glyph) return 6.0f;
    return static_cast<float>(glyph->columns()) * kRows /
               static_cast<float>(std::max(kRows, glyph->rowCount())) +
           1.0f;
}

template <class Each>
void ForEachCharacter(std::string_view text, Each each) {
    for (std::size_t i = 0; i < text.size();) {
        // Cut to the bytes that are left, so a sequence broken off at the end stays inside the
        // text. The length is at least 1, so the loop always moves on.
        std::size_t length = std::min(CharacterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        each(text.substr(i, length));
        i += length;
    }
}

void AddBlock(MeshData& mesh, float left, float right, float top, float bottom, Color color, bool onBack) {
    Vec3 outward{0, 0, onBack ? 1.0f : -1.0f};
    // On the back the letters run the other way along x, so they read aright from behind.
    float side = onBack ? -1.0f : 1.0f;
    Vec3 a{left * side, top, 0}, b{right * side, top, 0}, c{right * side, bottom, 0},
        d{left * side, bottom, 0};
    // Two triangles share the diagonal from a to c. Mirroring x reverses their winding, which is
    // why the wanted facing is passed along.
    mesh.AddTriangleFacing(a, b, c, outward, color);
    mesh.AddTriangleFacing(a, c, d, outward, color);
}

}  // namespace

// False for a space as well, though InkLine gives it a gap of its own.
bool InkDraws(std::string_view character) { return Find(character) != nullptr; }

MeshData InkLine(std::string_view text, float height, Color color, bool onBack) {
    const float dot = height / kRows;
    float width = 0;
    ForEachCharacter(text, [&](std::string_view c) { width += Advance(c); });
    // The gap after the last glyph is not part of the line.
    if (width > 0) width -= 1;
    MeshData mesh;
    float pen = -width * dot / 2;
    ForEachCharacter(text, [&](std::string_view c) {
        if (const Glyph* glyph = Find(c)) {
            const int rows = glyph->rowCount(), columns = glyph->columns();
            const float small = height / static_cast<float>(std::max(kRows, rows));
            for (int row = 0; row < rows; ++row) {
                float top = (static_cast<float>(rows) / 2.0f - static_cast<float>(row)) * small;
                // Each run of dots along a row is one block.
                for (int column = 0; column < columns;) {
                    if (glyph->rows[row][column] != '#') {
                        ++column;
                        continue;
                    }
                    int end = column;
                    while (end < columns && glyph->rows[row][end] == '#') ++end;
                    AddBlock(mesh, pen + static_cast<float>(column) * small,
                             pen + static_cast<float>(end) * small, top, top - small, color, onBack);
                    column = end;
                }
            }
        }
        pen += Advance(c) * dot;
    });
    return mesh;
}

void InkText::_Redraw() {
    const Text* text = gameObject().GetComponent<Text>();
    // An object without a Text counts as having an empty line.
    const std::string& wanted = text ? text->text : std::string();
    // `_made` lets the first call through even for an empty text, which already equals the initial
    // `_drawn`. Only the text is compared, so a later change of height, color or onBack shows with
    // the next change of text.
    if (_made && wanted == _drawn) return;
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<MeshData>(InkLine(wanted, height, color, onBack));
    _drawn = wanted;
    _made = true;
}

}  // namespace yuki
