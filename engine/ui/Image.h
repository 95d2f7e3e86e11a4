#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace yuki {

// A renderer's texture, 0 for none.
using TextureHandle = std::uint32_t;

// A part of a texture: uv in 0..1 with v = 0 at the texture's first row.
struct Sprite {
    TextureHandle texture = 0;
    Rect uv{0, 0, 1, 1};
    constexpr bool operator==(const Sprite&) const = default;
};

// A rectangle filled with a colour, or with a sprite tinted by that colour.
class Image : public Graphic {
  public:
    std::optional<Sprite> sprite;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
};

}  // namespace yuki
