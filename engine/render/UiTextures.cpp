/*
 * Hands out handles for textures and mirrors the glyph atlas pages into some of them. A handle is
 * a position in one shared list plus one, so 0 is free to mean none, and slots are not removed, so
 * handles stay good. PageHandle may reserve an empty slot early, which Upload fills later.
 */
#include "engine/render/UiTextures.h"

#include <cstring>

#include "engine/font/GlyphAtlas.h"

namespace yuki {

UiTextures::Handle UiTextures::Add(std::unique_ptr<Texture> texture) {
    if (!texture) return 0;
    _textures.push_back(std::move(texture));
    return static_cast<Handle>(_textures.size());
}

const Texture* UiTextures::Find(Handle handle) const {
    if (handle == 0 || handle > _textures.size()) return nullptr;
    return _textures[handle - 1].get();
}

UiTextures::Handle UiTextures::PageHandle(int page) {
    if (page < 0) return 0;
    // Slots are made for every page up to the one asked for, so asking for page 2 first also fixes
    // the handles of 0 and 1.
    while (_pages.size() <= static_cast<std::size_t>(page)) {
        _textures.emplace_back();
        _pages.push_back(static_cast<Handle>(_textures.size()));
    }
    return _pages[static_cast<std::size_t>(page)];
}

void UiTextures::Upload(GlyphAtlas& atlas) {
    for (int page = 0; page < atlas.pageCount(); ++page) {
        std::unique_ptr<Texture>& texture = _textures[PageHandle(page) - 1];
        const AtlasPage& source = atlas.Page(page);
        PixelRect dirty = atlas.TakeDirty(page);
        if (!texture) {
            texture =
                Texture::Create(source.size, source.size, Texture::Format::Alpha8, source.pixels.data());
            continue;
        }
        if (dirty.empty()) continue;
        // Texture updates take tightly packed rows; the page's rows are the whole page wide.
        _scratch.resize(static_cast<std::size_t>(dirty.width) * static_cast<std::size_t>(dirty.height));
        // In a page 256 wide, a dirty area 3 wide at (5, 2) copies its first row from offset 2 *
        // 256 + 5 = 517 to 0 and its second from 773 to 3.
        for (int row = 0; row < dirty.height; ++row)
            std::memcpy(&_scratch[static_cast<std::size_t>(row * dirty.width)],
                        &source.pixels[static_cast<std::size_t>((dirty.y + row) * source.size + dirty.x)],
                        static_cast<std::size_t>(dirty.width));
        texture->Update(dirty.x, dirty.y, dirty.width, dirty.height, _scratch.data());
    }
}

}  // namespace yuki
