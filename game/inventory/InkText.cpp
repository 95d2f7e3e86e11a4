/*
 * Turns a line of text into a flat mesh of coloured blocks taken from a small dot font, and keeps
 * such a mesh in step with a Text component. InkLine walks the line twice, first to measure it in
 * dots and then to place the glyphs from the left end, with AddBlock making each rectangle.
 * InkText::_Redraw runs on enabling and on updates, but rebuilds the mesh only when the text
 * differs from what was last drawn.
 */
#include "game/inventory/InkText.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace yuki {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr std::string_view kSquare = "■";

// Each row string must be kColumns characters long, as InkLine indexes it without a check. Only
// '#' makes ink.
struct Glyph {
    std::string_view character;
    std::array<std::string_view, kRows> rows;
};

// Drawn by hand on the 5 x 7 dots, top row first.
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

// One dot is height / 7; a glyph takes five and the gap after it one; a space takes three.
float Advance(std::string_view character) { return character == " " ? 3.0f : 6.0f; }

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
    // The full height covers the seven rows, so all sizes below are counted in dots.
    const float dot = height / kRows;
    float width = 0;
    ForEachCharacter(text, [&](std::string_view c) { width += Advance(c); });
    // The gap after the last glyph is not part of the line.
    if (width > 0) width -= 1;
    MeshData mesh;
    // Centres the line: "12" is 6 + 6 - 1 = 11 dots wide, so the pen starts at -5.5 dots and the
    // second glyph at 0.5.
    float pen = -width * dot / 2;
    ForEachCharacter(text, [&](std::string_view c) {
        if (const Glyph* glyph = Find(c)) {
            for (int row = 0; row < kRows; ++row) {
                // Row 0 starts 3.5 dots above the origin and row 6 ends 3.5 below it, which
                // centres the glyph vertically.
                float top = (kRows / 2.0f - static_cast<float>(row)) * dot;
                // Each run of dots along a row is one block.
                for (int column = 0; column < kColumns;) {
                    if (glyph->rows[row][column] != '#') {
                        ++column;
                        continue;
                    }
                    // `end` is one past the run: ".###." gives a single block from column 1 to 4,
                    // "#...#" gives two blocks.
                    int end = column;
                    while (end < kColumns && glyph->rows[row][end] == '#') ++end;
                    AddBlock(mesh, pen + static_cast<float>(column) * dot,
                             pen + static_cast<float>(end) * dot, top, top - dot, color, onBack);
                    column = end;
                }
            }
        }
        // Moves on for characters without a glyph too, which is what leaves their gap.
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
