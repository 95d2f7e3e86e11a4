#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "game/foundation/Records.h"

namespace yuki {

class Renderer;
class SceneRenderer;
class World;

// Pictures of the moments the endings were reached, drawn from the game's own world where each ending's
// moment stands, in its own light and air (EndingMoment). The gallery asks for the reached ones;
// the window draws what was asked before its next frame and keeps them for the run. Headless nothing is
// drawn and the gallery keeps its painted tiles.
class EndingPictures {
  public:
    static constexpr int kWidth = 176;
    static constexpr int kHeight = 110;

    // Asks for the picture of `ending` unless it is drawn or asked for already.
    static void Want(const Ending& ending);
    static std::optional<Sprite> Find(std::int32_t endingNo);
    // Draws every picture asked for, keeps each as a texture of the scene renderer's and answers them
    // by ending number. Needs the GL context and a game scene with its camera.
    static std::vector<std::pair<std::int32_t, PixelImage>> Draw(Renderer& renderer, SceneRenderer& scene,
                                                                 const World& world);
    static void Forget();

  private:
    static std::vector<Ending>& _wanted();
};

}  // namespace yuki
