#include "game/quiz/QuizArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PopUpParts.h"

namespace yuki {

namespace {

constexpr int kRows = 56;
constexpr const char* kArtName = "Art";
constexpr Color kSnow{0.97f, 0.98f, 1.0f, 1};
constexpr Color kSnowShade{0.78f, 0.84f, 0.93f, 1};
constexpr Color kSky{0.70f, 0.80f, 0.92f, 1};
constexpr Color kHollow{0.13f, 0.17f, 0.27f, 1};
constexpr Color kRock{0.42f, 0.49f, 0.60f, 1};
constexpr Color kGround{0.86f, 0.90f, 0.96f, 1};
// The bottom band of a tile stays bare, for the ↻ mark.
constexpr float kGroundLine = 0.78f;
constexpr float kArtBottom = 0.82f;

std::vector<Vec2> Circle(Vec2 c, float r, float from = 0, float to = 360, int steps = 32) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        points.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
    }
    return points;
}

// The picture's shape about `c`, `r` its half size: ● ■ ★ ▲.
std::vector<Vec2> Sign(const std::string& name, Vec2 c, float r) {
    if (name == "Square")
        return {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
    if (name == "Triangle")
        return {{c.x, c.y - r * 1.1f}, {c.x + r * 1.1f, c.y + r}, {c.x - r * 1.1f, c.y + r}};
    if (name == "Star") {
        std::vector<Vec2> points;
        for (int i = 0; i < 10; ++i) {
            float a = (90.0f + 36.0f * static_cast<float>(i)) * kDegToRad;
            float reach = i % 2 ? r * 0.45f : r * 1.15f;
            points.push_back({c.x + reach * std::cos(a), c.y - reach * std::sin(a)});
        }
        return points;
    }
    return Circle(c, r);
}

// A snow mound on the ground with its doorway dug in the shape, its bottom on the ground.
std::vector<QuizArt::Shape> Entrance(const std::string& name) {
    std::vector<QuizArt::Shape> shapes;
    shapes.push_back({{{0, 0}, {1, 0}, {1, kGroundLine}, {0, kGroundLine}}, kSky});
    shapes.push_back({{{0, kGroundLine}, {1, kGroundLine}, {1, kArtBottom}, {0, kArtBottom}}, kGround});
    shapes.push_back({Circle({0.5f, kGroundLine}, 0.42f, 0, 180), kSnow});
    const float r = 0.14f;
    shapes.push_back({Sign(name, {0.5f, kGroundLine - r - 0.02f}, r), kHollow});
    return shapes;
}

// The snow cave cut through: snow all round a hollow whose roof is the shape, on a flat floor.
std::vector<QuizArt::Shape> Ceiling(const std::string& name) {
    std::vector<QuizArt::Shape> shapes;
    shapes.push_back({{{0, 0}, {1, 0}, {1, kArtBottom}, {0, kArtBottom}}, kSky});
    shapes.push_back({{{0, 0.16f}, {1, 0.16f}, {1, kArtBottom}, {0, kArtBottom}}, kSnow});
    constexpr float floor = 0.72f;
    std::vector<Vec2> hollow;
    if (name == "Circle")
        hollow = Circle({0.5f, floor}, 0.34f, 0, 180);
    else if (name == "Square")
        hollow = {{0.18f, floor}, {0.18f, 0.36f}, {0.82f, 0.36f}, {0.82f, floor}};
    else if (name == "Triangle")
        hollow = {{0.14f, floor}, {0.5f, 0.28f}, {0.86f, floor}};
    else
        hollow = Sign(name, {0.5f, 0.5f}, 0.24f);
    shapes.push_back({hollow, kHollow});
    // The floor the sleeper lies on, a band of trodden snow.
    shapes.push_back(
        {{{0.1f, floor}, {0.9f, floor}, {0.9f, floor + 0.05f}, {0.1f, floor + 0.05f}}, kSnowShade});
    return shapes;
}

// A hill of `height` (of the tile) standing on the ground, snow on its top.
std::vector<QuizArt::Shape> Hill(float height) {
    std::vector<QuizArt::Shape> shapes;
    std::vector<Vec2> hill{{0.04f, kGroundLine}};
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float lift = height * std::pow(std::max(0.0f, std::sin(kPi * t)), 1.6f);
        hill.push_back({0.04f + 0.92f * t, kGroundLine - lift});
    }
    shapes.push_back({hill, kRock});
    // The cap: the part of the hill above a line a third of its height down.
    const float capLine = kGroundLine - height * 0.68f;
    std::vector<Vec2> cap;
    for (const Vec2& p : hill)
        if (p.y <= capLine) cap.push_back(p);
    if (cap.size() >= 3) shapes.push_back({cap, kSnow});
    shapes.push_back({{{0, kGroundLine}, {1, kGroundLine}, {1, kArtBottom}, {0, kArtBottom}}, kGround});
    return shapes;
}

void AddBand(GameObject& group, Vec2 size, float x0, float x1, float top, float bottom, Color color) {
    GameObject& band = PopUpParts::UiObject(group, "Band");
    PopUpParts::PlaceTopLeft(band, {x0 * size.x, top * size.y},
                             {(x1 - x0) * size.x, (bottom - top) * size.y});
    auto& image = band.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
}

// Lays a shape as bands a row tall; a band that runs on unchanged into the next row grows instead.
void AddShape(GameObject& group, Vec2 size, const QuizArt::Shape& shape) {
    struct Open {
        float x0, x1, top;
    };
    std::vector<Open> open;
    const float row = 1.0f / kRows;
    // A band's edges may move this much from row to row and still be one band.
    const float keep = 0.6f / std::max(size.x, 1.0f);
    for (int r = 0; r <= kRows; ++r) {
        std::vector<std::pair<float, float>> spans;
        if (r < kRows) spans = QuizArt::Spans(shape.points, (static_cast<float>(r) + 0.5f) * row);
        std::vector<Open> next;
        for (const auto& span : spans) {
            const float x0 = span.first, x1 = span.second;
            auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) {
                return std::fabs(o.x0 - x0) < keep && std::fabs(o.x1 - x1) < keep;
            });
            if (same != open.end()) {
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({x0, x1, static_cast<float>(r) * row});
            }
        }
        for (const Open& o : open)
            AddBand(group, size, o.x0, o.x1, o.top, static_cast<float>(r) * row, shape.color);
        open = std::move(next);
    }
}

}  // namespace

std::vector<std::pair<float, float>> QuizArt::Spans(const std::vector<Vec2>& polygon, float y) {
    std::vector<float> crossings;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        if ((a.y <= y) == (b.y <= y)) continue;
        crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<float, float>> spans;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        spans.emplace_back(crossings[i], crossings[i + 1]);
    return spans;
}

std::vector<QuizArt::Shape> QuizArt::Shapes(int quiz, int place, const std::string& pictureName) {
    if (quiz == 3) return place == 0 ? Entrance(pictureName) : Ceiling(pictureName);
    if (quiz == 5) {
        if (pictureName == "low") return Hill(0.2f);
        if (pictureName == "Medium") return Hill(0.4f);
        if (pictureName == "High") return Hill(0.62f);
    }
    return {};
}

void QuizArt::Add(GameObject& holder, Vec2 size, const std::vector<QuizPicture>& pictures, int quiz,
                  int place) {
    GameObject& art = PopUpParts::UiObject(holder, kArtName);
    PopUpParts::PlaceTopLeft(art, {0, 0}, size);
    // Behind the labels, which were laid before it.
    art.transform().SetSiblingIndex(0);
    for (const QuizPicture& picture : pictures) {
        GameObject& group = PopUpParts::UiObject(art, picture.name);
        PopUpParts::PlaceTopLeft(group, {0, 0}, size);
        for (const Shape& shape : Shapes(quiz, place, picture.name)) AddShape(group, size, shape);
        group.SetActive(false);
    }
}

void ShowQuizArt(GameObject& holder, const std::string& pictureName) {
    Transform* art = holder.transform().Find(kArtName);
    if (!art) return;
    for (const auto& child : art->gameObject().children()) child->SetActive(child->name() == pictureName);
}

}  // namespace yuki
