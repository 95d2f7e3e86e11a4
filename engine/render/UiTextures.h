#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace yuki {

class GlyphAtlas;

// The UI's textures by handle (the number an Image's sprite or a glyph quad carries): the glyph atlas
// pages, kept in step with the atlas through its dirty rectangles, and any texture the game adds.
class UiTextures {
  public:
    using Handle = std::uint32_t;

    // Takes ownership; 0 for no texture.
    Handle Add(std::unique_ptr<Texture> texture);
    // Nothing for 0, unknown handles and atlas pages not uploaded yet.
    const Texture* Find(Handle handle) const;
    // The handle that stands for an atlas page; its texture is made by the next Upload.
    Handle PageHandle(int page);
    // Makes the textures of new pages and sends the changed part of each page. Needs the GL context.
    void Upload(GlyphAtlas& atlas);

  private:
    std::vector<std::unique_ptr<Texture>> _textures;  // handle - 1; empty for a page still to come
    std::vector<Handle> _pages;
    std::vector<std::uint8_t> _scratch;
};

}  // namespace yuki
