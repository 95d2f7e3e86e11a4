/*
 * Lays out all the offsets of a shake once in begin(), then render() moves the local position
 * through them in straight lines, relative to the stored origin.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace yuki {

ShakeTween::ShakeTween(Transform& target, double duration, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut)
    : Tween(target.gameObject().lifeToken(), duration),
      _transform(&target),
      _strength(strength),
      _vibrato(std::max(vibrato, 0)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut) {}

void ShakeTween::begin() {
    _origin = _transform->localPosition;
    // The small allowance keeps 0.1 s x 30 at 3 points despite rounding.
    int count = std::max(2, static_cast<int>(_vibrato * duration() + 1e-4));
    // The loop below skips the last point, which stays zero, so the final leg leads back to the
    // origin.
    _points.assign(static_cast<std::size_t>(count), Vec3::Zero());
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += -180.0f + Random::Range(-_randomness, _randomness);
        float tilt = Random::Range(-_randomness, _randomness);
        Vec3 flat{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), 0};
        Vec3 direction = Quat::AngleAxis(tilt, Vec3::Up()) * flat;
        // With 4 points the fading sizes are 1, 0.75 and 0.5, then the zero point.
        float size = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        _points[static_cast<std::size_t>(i)] = direction.Scaled(_strength) * size;
    }
}

void ShakeTween::render(double local) {
    // Restores the exact origin, and a zero duration never reaches the divisions below.
    if (local >= duration()) {
        _transform->localPosition = _origin;
        return;
    }
    double leg = duration() / static_cast<double>(_points.size());
    // With 4 points over 1 s a leg is 0.25 s, so 0.6 s gives index 2, 0.4 of the way from point 1
    // to point 2. The min keeps rounding from running past the last point.
    auto index = std::min(static_cast<std::size_t>(local / leg), _points.size() - 1);
    float along = static_cast<float>((local - leg * static_cast<double>(index)) / leg);
    Vec3 from = index == 0 ? Vec3::Zero() : _points[index - 1];
    _transform->localPosition = _origin + Lerp(from, _points[index], along);
}

}  // namespace yuki
