/*
 * Draws item models into textures and registers them as sprites. Bake walks the catalogue, gets
 * pixels from Draw, hands each texture to the keeper and files the returned handle under the
 * sprite name.
 */
#include "game/inventory/ItemIcons.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/Texture.h"
#include "game/inventory/ZoomedModels.h"
#include "game/ui/ItemSprites.h"

namespace yuki {

int ItemIcons::Bake(Renderer& renderer, const ItemDataBase& items, int pixels, const TextureKeeper& keep) {
    ItemSprites::Clear();
    // Holds only names that got a picture. If the first record sharing a sprite name has no model,
    // a later one can still supply it.
    std::set<std::string> made;
    for (const Item& item : items.itemList) {
        if (item.sprite.empty() || made.count(item.sprite)) continue;
        PixelImage picture = Draw(renderer, item.zoomedObject, pixels);
        if (picture.width == 0) {
            Log::Info("アイコンを描くモデルがありません: " + item.sprite);
            continue;
        }
        auto texture =
            Texture::Create(picture.width, picture.height, Texture::Format::Rgba8, picture.rgba.data());
        if (!texture) continue;
        ItemSprites::Register(item.sprite, Sprite{keep(std::move(texture))});
        made.insert(item.sprite);
    }
    return static_cast<int>(made.size());
}

PixelImage ItemIcons::Draw(Renderer& renderer, std::string_view zoomedObject, int pixels) {
    std::optional<MeshData> model = ZoomedModels::Mesh(zoomedObject);
    if (!model) return {};
    Mesh mesh(*model);
    MeshPictureLook look;
    look.size = pixels;
    // The outline grows with the picture but never drops below one: 200 pixels give 4, while 40
    // would give 0.8 and is raised to 1.
    look.outline = std::max(1.0f, static_cast<float>(pixels) / 50.0f);
    return RenderMeshPicture(renderer, mesh, look);
}

}  // namespace yuki
