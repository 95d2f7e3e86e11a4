#pragma once

#include <string>

#include "engine/content/ContentNode.h"
#include "game/foundation/Enums.h"
#include "game/foundation/Records.h"

namespace yuki {

// Reads an enumeration member written by name in content.
template <class E>
E ReadEnum(const ContentNode& node) {
    std::string text = node.String();
    auto value = EnumFromText<E>(text);
    if (!value) node.Fail("unknown name \"" + text + "\"");
    return *value;
}

// The four authored lists, read and checked. Each throws ContentError at the first fault.
ItemDataBase ReadItemDataBase(const ContentNode& root);
EventDataBase ReadEventDataBase(const ContentNode& root);
HintDataBase ReadHintDataBase(const ContentNode& root);
EndingDataBase ReadEndingDataBase(const ContentNode& root);

}  // namespace yuki
