/*
 * Turns the authored inventory node into one InventoryContent, checking each part as it is read.
 * The slot count and checklist rows come first and are required; the zoomed-item sections are
 * optional and leave their fields empty when absent. Faults are reported through the node that
 * holds the bad value, so the error points at that entry.
 */
#include "game/inventory/InventoryContent.h"

#include <set>

#include "game/foundation/ContentLists.h"

namespace yuki {

namespace {
// Both description lists of a row pass through here, so a need has something to tell before and
// after it is met.
std::vector<std::string> Sentences(const ContentNode& row, std::string_view key) {
    ContentNode list = row[key];
    if (list.size() == 0) list.Fail("needs at least one sentence");
    return list.Strings();
}
}  // namespace

InventoryContent ReadInventoryContent(const ContentNode& root) {
    InventoryContent content;
    ContentNode slots = root["slotOfNum"];
    content.slotOfNum = slots.Int();
    // InventoryBarReach and SlotPictureSize are worked out from maxSlots. A count of 17 would make
    // (17 + 7) / 8 = 3 rows, taller than the two rows other buttons are placed above.
    if (content.slotOfNum < 1 || content.slotOfNum > InventoryContent::maxSlots)
        slots.Fail("must be between 1 and " + std::to_string(InventoryContent::maxSlots));

    std::set<ItemName> seen;
    root["requiredItems"].Each([&](const ContentNode& n) {
        RequiredItemRow row;
        row.itemName = ReadEnum<ItemName>(n["itemName"]);
        if (row.itemName == ItemName::NONE) n["itemName"].Fail("a row needs a real need, not NONE");
        // Lookups take the first row of a name, so a repeat could never be ticked.
        if (!seen.insert(row.itemName).second) n["itemName"].Fail("appears twice");
        row.caption = n["caption"].String();
        row.itemDescriptinHide = Sentences(n, "itemDescriptinHide");
        row.itemDescriptinUnHide = Sentences(n, "itemDescriptinUnHide");
        content.requiredItems.push_back(std::move(row));
    });
    if (root.Has("zoomedEvents"))
        root["zoomedEvents"].Each([&](const ContentNode& n) {
            // subType falls back to 0 when left out. Unlike the writing below, several entries may
            // name the same zoom object.
            ZoomedEvent spot{n["zoomedObject"].String(), ReadEnum<EventName>(n["event"]),
                             n.Int("subType", 0)};
            if (spot.zoomedObject.empty()) n["zoomedObject"].Fail("names no zoom object");
            content.zoomedEvents.push_back(std::move(spot));
        });
    if (auto writing = root.Find("zoomedWriting"))
        writing->Each([&](const ContentNode& n) {
            std::string name = n["zoomedObject"].String();
            if (name.empty()) n["zoomedObject"].Fail("names no zoom object");
            // Checked before the assignment, which would otherwise silently replace the earlier
            // lines.
            if (content.zoomedWriting.count(name)) n["zoomedObject"].Fail("is written twice");
            content.zoomedWriting[name] = n["lines"].Strings();
        });
    if (auto twoSided = root.Find("zoomedTwoSided")) {
        // The caption is read only inside this branch, so one authored without zoomedTwoSided is
        // ignored.
        content.zoomedTwoSided = twoSided->Strings();
        // A turn-over button must say what it does.
        content.zoomedFlipCaption = root["zoomedFlipCaption"].String();
        if (content.zoomedFlipCaption.empty()) root["zoomedFlipCaption"].Fail("needs a caption");
    }
    return content;
}

}  // namespace yuki
