#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "game/foundation/Enums.h"

namespace yuki {

// One need of the survival checklist as authored: its name, the caption of
// the row, and what a tap on it tells before and after it is met.
struct RequiredItemRow {
    ItemName itemName = ItemName::NONE;
    std::string caption;
    std::vector<std::string> itemDescriptinHide;
    std::vector<std::string> itemDescriptinUnHide;
};

// An event started by a tap on a zoomed item's model: the work done on an item in hand.
struct ZoomedEvent {
    std::string zoomedObject;
    EventName event = EventName::NONE;
    std::int32_t subType = 0;
};

// The inventory's authored shape: the number of slots and the checklist rows
// in the order of their saved list.
struct InventoryContent {
    // Two rows of large touch targets across the portrait screen.
    static constexpr std::int32_t maxSlots = 16;

    std::int32_t slotOfNum = 0;
    std::vector<RequiredItemRow> requiredItems;
    // The events that taps on zoomed items start.
    std::vector<ZoomedEvent> zoomedEvents;
    // What is written on a zoom object, by its name: one line an entry.
    std::map<std::string, std::vector<std::string>> zoomedWriting;
    // The zoom objects with a back to read, for which the view shows its turn-over button, and its caption.
    std::vector<std::string> zoomedTwoSided;
    std::string zoomedFlipCaption;
};

// Reads {"slotOfNum": n, "requiredItems": [...], and optionally "zoomedEvents": [...], "zoomedWriting":
// [{"zoomedObject": name, "lines": [...]}], "zoomedTwoSided": [name, ...] with "zoomedFlipCaption"}; throws
// ContentError at the first fault.
InventoryContent ReadInventoryContent(const ContentNode& root);

}  // namespace yuki
