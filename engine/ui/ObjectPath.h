#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace yuki {

// "Root/Child/Grandchild": the names from the scene root down to the object.
inline std::string ObjectPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

}  // namespace yuki
