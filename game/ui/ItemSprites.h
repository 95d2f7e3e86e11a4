#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"

namespace yuki {

// Item pictures by the sprite name of their record. ItemIcons registers them
// once the window's renderer has drawn them; headless, lookups find nothing
// and the inventory shows its plain tiles with the item's name.
class ItemSprites {
  public:
    static void Register(std::string name, Sprite sprite) { _sprites()[std::move(name)] = sprite; }
    static std::optional<Sprite> Find(std::string_view name) {
        auto it = _sprites().find(name);
        if (it == _sprites().end()) return std::nullopt;
        return it->second;
    }
    static void Clear() { _sprites().clear(); }

  private:
    static std::map<std::string, Sprite, std::less<>>& _sprites() {
        static std::map<std::string, Sprite, std::less<>> sprites;
        return sprites;
    }
};

}  // namespace yuki
