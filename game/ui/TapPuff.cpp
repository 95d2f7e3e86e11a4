/*
 * Draws a short burst of flakes where a tap hit nothing. BuildTapPuff creates a fixed pool of
 * hidden puffs on a canvas of its own; OnMissedTap takes the next one, places it and stamps its
 * start time; Update then redraws the running puffs from the time elapsed and hides those that are
 * done. No objects are created after the build.
 */
#include "game/ui/TapPuff.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace yuki {

namespace {

// Over the field's interface (0), under the day's closing picture (2) and the fader (5), so a fade
// covers a puff still melting.
constexpr int kPuffSortOrder = 1;
// Reference canvas units: where the flakes start and end from the finger, and their size.
constexpr float kStartRadius = 18;
constexpr float kEndRadius = 110;
constexpr float kStartFlake = 26;
constexpr float kEndFlake = 10;
constexpr Color kSnow{0.96f, 0.98f, 1.0f, 0.95f};
constexpr Color kShadow{0.20f, 0.28f, 0.42f, 0.5f};
constexpr Vec2 kShadowOffset{3, 4};

}  // namespace

void TapPuff::OnMissedTap(Vec2 referencePoint) {
    if (_puffs.empty()) return;
    Puff& puff = _puffs[static_cast<std::size_t>(_next)];
    // Takes the pool in turn: 0, 1, 2, then 0 again. A fourth tap within 0.45 seconds therefore
    // restarts the oldest puff at the new point.
    _next = (_next + 1) % static_cast<int>(_puffs.size());
    if (auto* rect = puff.root->GetComponent<RectTransform>()) rect->PinAt({0, 0}, referencePoint, {0, 0});
    puff.since = Time::time();
    puff.root->SetActive(true);
    // Drawn at once, or a reused puff could show the spread and fade left from its last run.
    _Draw(puff, 0);
}

void TapPuff::Update() {
    for (Puff& puff : _puffs) {
        if (puff.since < 0) continue;
        const float progress = static_cast<float>((Time::time() - puff.since) / kSeconds);
        if (progress >= 1) {
            puff.since = -1;
            puff.root->SetActive(false);
            continue;
        }
        _Draw(puff, progress);
    }
}

void TapPuff::_Draw(Puff& puff, float progress) {
    // Thrown out fast, slowing as it settles; fading as it goes.
    const float out = 1 - (1 - progress) * (1 - progress);
    const float radius = kStartRadius + (kEndRadius - kStartRadius) * out;
    // Halfway through, progress 0.5 gives out 0.75: the radius is already 18 + 92 * 0.75 = 87 of
    // 110, while the size, which shrinks evenly, is 26 - 16 * 0.5 = 18.
    const float size = kStartFlake + (kEndFlake - kStartFlake) * progress;
    // One index serves all four vectors, so a puff needs as many images, shadows and shadow images
    // as flakes; BuildTapPuff fills each with kFlakes entries.
    for (std::size_t i = 0; i < puff.flakes.size(); ++i) {
        // Every other flake a little nearer, so the ring reads as loose snow rather than a drawn circle.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(puff.flakes.size()) + 0.3f;
        const float reach = radius * (i % 2 ? 0.72f : 1.0f);
        const Vec2 at{std::cos(angle) * reach, std::sin(angle) * reach - 10 * out};
        puff.flakes[i]->PinAt({0.5f, 0.5f}, at, {size, size});
        puff.images[i]->color.a = kSnow.a * (1 - progress);
        puff.shadows[i]->PinAt({0.5f, 0.5f}, at + kShadowOffset, {size, size});
        puff.shadowImages[i]->color.a = kShadow.a * (1 - progress);
    }
}

TapPuff& BuildTapPuff() {
    GameObject& canvas = GameObject::Create("TapPuffCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().sortOrder = kPuffSortOrder;
    auto& answer = canvas.AddComponent<TapPuff>();
    for (int p = 0; p < TapPuff::kPuffs; ++p) {
        TapPuff::Puff puff;
        puff.root = &GameObject::Create("Puff" + std::to_string(p), &canvas);
        puff.root->AddComponent<RectTransform>().PinAt({0, 0}, {0, 0}, {0, 0});
        // All the shadows are created before the first flake, so none comes after a flake among
        // the root's children.
        for (int f = 0; f < TapPuff::kFlakes; ++f) {
            GameObject& shadow = GameObject::Create("Shadow", puff.root);
            puff.shadows.push_back(&shadow.AddComponent<RectTransform>());
            auto& shade = shadow.AddComponent<Image>();
            shade.color = kShadow;
            shade.raycastTarget = false;
            puff.shadowImages.push_back(&shade);
        }
        for (int f = 0; f < TapPuff::kFlakes; ++f) {
            GameObject& flake = GameObject::Create("Flake", puff.root);
            puff.flakes.push_back(&flake.AddComponent<RectTransform>());
            auto& image = flake.AddComponent<Image>();
            image.color = kSnow;
            image.raycastTarget = false;
            puff.images.push_back(&image);
        }
        // Hidden to match since = -1, the idle mark that makes Update skip the puff until a tap
        // starts it.
        puff.root->SetActive(false);
        answer.AddPuff(std::move(puff));
    }
    return answer;
}

}  // namespace yuki
