#pragma once

namespace yuki {

class World;

// A small snowy place that exercises the whole presentation: terrain, trees and rocks, sun, a lantern,
// fog and sky, snow, post-processing, a line of Japanese text with the game's symbols, a button that
// counts taps with a click, and a rock that switches the lantern when tapped. Builds into the current world.
void BuildTestScene();
// Registers the test scene in `world` and loads it at once.
void LoadTestScene(World& world);

// Names the test scene's tappable things and texts go by.
namespace test_scene {
inline constexpr const char* kName = "test";
inline constexpr const char* kTitle = "Canvas/Banner/Title";
inline constexpr const char* kButton = "Canvas/Button";
inline constexpr const char* kButtonLabel = "Canvas/Button/Label";
inline constexpr const char* kLantern = "Lantern";
inline constexpr const char* kRock = "Rock";
inline constexpr const char* kTitleText = "雪山の朝 ● ★ ■ ♯ ♮ ♭ ♪ ♫ ♬ −12";
}  // namespace test_scene

}  // namespace yuki
