#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/inventory/InkText.h"

namespace yuki {
namespace {

// The blocks of a line as comparable numbers: each vertex's position, rounded to a tenth of a millimetre.
std::vector<int> Shape(const MeshData& mesh) {
    std::vector<int> shape;
    for (const MeshVertex& v : mesh.vertices)
        for (float c : {v.position.x, v.position.y, v.position.z})
            shape.push_back(static_cast<int>(c * 10000));
    return shape;
}

// The memo's digits, the slope note's rules, the tin sheet's signs and the direction stand's.
TEST(InkText, EveryCharacterOfTheCluesDrawsAShapeOfItsOwn) {
    const char* characters[] = {"0", "1", "2", "3", "4", "5", "6",  "7",  "8",  "9", "=",
                                "?", "■", "+", "−", "×", "①", "②",  "③",  "④",  "♪", "♫",
                                "♭", "♯", "♮", "★", "▲", "●", "北", "東", "南", "西"};
    std::set<std::vector<int>> shapes;
    for (const char* c : characters) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(InkDraws(c));
        MeshData mesh = InkLine(c, 0.07f, Color::Black(), false);
        ASSERT_GT(mesh.triangleCount(), 0u);
        // A glyph stands within its line's height, centred on the origin.
        Bounds b = mesh.ComputeBounds();
        EXPECT_LE(b.max.y, 0.035f + 1e-5f);
        EXPECT_GE(b.min.y, -0.035f - 1e-5f);
        EXPECT_TRUE(shapes.insert(Shape(mesh)).second);
    }
}

TEST(InkText, AFrontLineFacesTheViewerAndABackLineReadsAfterATurn) {
    MeshData front = InkLine("17", 0.07f, Color::Black(), false);
    MeshData back = InkLine("17", 0.07f, Color::Black(), true);
    ASSERT_EQ(front.vertices.size(), back.vertices.size());
    for (const MeshVertex& v : front.vertices) EXPECT_LT(v.normal.z, 0);
    for (const MeshVertex& v : back.vertices) EXPECT_GT(v.normal.z, 0);
    // Turned over about the upright axis, the back's "1" comes first from the left, as on the front.
    for (std::size_t i = 0; i < front.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(back.vertices[i].position.x, -front.vertices[i].position.x);
        EXPECT_FLOAT_EQ(back.vertices[i].position.y, front.vertices[i].position.y);
    }
    // The "1" of the front stands left of its middle.
    Bounds one = InkLine("1", 0.07f, Color::Black(), false).ComputeBounds();
    EXPECT_LT(front.ComputeBounds().min.x, one.min.x);
}

TEST(InkText, SpacesAndUnknownCharactersLeaveGapsAndDrawNothing) {
    struct Case {
        const char* text;
        const char* alone;  // the glyphs of the text that draw, which make as many blocks alone
    };
    const Case cases[] = {{"", ""}, {" ", ""}, {"あ", ""}, {"2 = ■", "2=■"}, {"x7", "7"}, {"③♭　①♪", "③♭①♪"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InkLine(c.text, 0.07f, Color::Black(), false).triangleCount(),
                  InkLine(c.alone, 0.07f, Color::Black(), false).triangleCount());
    }
    EXPECT_FALSE(InkDraws("あ"));
    EXPECT_FALSE(InkDraws(" "));
    // A space widens the line.
    Bounds tight = InkLine("2=", 0.07f, Color::Black(), false).ComputeBounds();
    Bounds spaced = InkLine("2 =", 0.07f, Color::Black(), false).ComputeBounds();
    EXPECT_GT(spaced.size().x, tight.size().x);
    // A full-width space, as the content writes between signs, widens it more.
    Bounds wide = InkLine("2　=", 0.07f, Color::Black(), false).ComputeBounds();
    EXPECT_GT(wide.size().x, spaced.size().x);
}

// A circled number is as tall as a digit, and wider: its circle holds the digit.
TEST(InkText, ACircledNumberStandsAsTallAsADigit) {
    Bounds digit = InkLine("1", 0.07f, Color::Black(), false).ComputeBounds();
    Bounds circled = InkLine("①", 0.07f, Color::Black(), false).ComputeBounds();
    EXPECT_NEAR(circled.size().y, 0.07f, 1e-4f);
    EXPECT_NEAR(digit.size().y, 0.07f, 1e-4f);
    EXPECT_GT(circled.size().x, digit.size().x);
}

}  // namespace
}  // namespace yuki
