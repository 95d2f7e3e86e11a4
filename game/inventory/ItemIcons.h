#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/PixelImage.h"
#include "game/foundation/Records.h"

namespace yuki {

class Renderer;
class Texture;

// The inventory's pictures, drawn once from each item's own zoomed model when a renderer exists and
// kept for the run under the record's sprite name (ItemSprites). Headless there is no renderer: the
// slots show the item's name on a plain tile instead.
class ItemIcons {
  public:
    // Takes a picture's texture and answers the handle the UI draws it by.
    using TextureKeeper = std::function<std::uint32_t(std::unique_ptr<Texture>)>;

    // Pictures of `pixels` square for every record with a sprite and a model; answers how many were
    // made. A record whose model is missing keeps its named tile and is logged.
    static int Bake(Renderer& renderer, const ItemDataBase& items, int pixels, const TextureKeeper& keep);
    // The picture of one zoomed model, `pixels` square; empty for an unknown model.
    static PixelImage Draw(Renderer& renderer, std::string_view zoomedObject, int pixels);
};

}  // namespace yuki
