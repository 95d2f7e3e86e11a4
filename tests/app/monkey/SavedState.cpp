/*
 * Rebuilds from the save store the parts of the state that can be compared with what the game
 * shows. Each helper reads one key, puts the fresh play's value in place of a missing one, and
 * turns stored numbers into the names the shown state uses. SavedState gathers them under the
 * shown state's part names, which the player's check looks up one by one.
 */
#include "tests/app/monkey/SavedState.h"

#include "game/foundation/Constants.h"
#include "game/foundation/Enums.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/RequiredItemSlot.h"

namespace yuki {
namespace {

using nlohmann::json;

json Camera(const SaveStore& store) {
    IntList scene = store.LoadIntList(SaveKeys::SceneState).value_or(IntList{0, 0});
    // A list too short to hold scene and direction gives null, which equals no camera object and
    // so shows up as a difference.
    if (scene.size() < 2) return json();
    return {{"scene", scene[0]}, {"direction", scene[1]}};
}

json Inventory(const SaveStore& store, std::size_t slots) {
    json items = json::array();
    // Free slots are filled up with NONE: two items in five slots gain three. A list longer than
    // the slots is not cut.
    for (std::int32_t item : store.LoadIntList(SaveKeys::OwnedItems).value_or(IntList{}))
        items.push_back(std::string(EnumText(static_cast<ItemName>(item))));
    while (items.size() < slots) items.push_back(std::string(EnumText(ItemName::NONE)));
    return items;
}

// The rows' needs come from the checklist itself: the store keeps only a tick per row.
json Checklist(const SaveStore& store) {
    // Without a live checklist the result is an empty array, and ticks beyond its rows are
    // ignored.
    json ticked = json::array();
    const RequiredItemBox* checklist = RequiredItemBox::instance();
    BoolList ticks = store.LoadBoolList(SaveKeys::OwnedRequiredItems).value_or(BoolList{});
    for (std::size_t row = 0; checklist && row < ticks.size() && row < checklist->_requiredItemSlots.size();
         ++row)
        if (ticks[row]) ticked.push_back(std::string(EnumText(checklist->_requiredItemSlots[row]->itemName)));
    return ticked;
}

json EventFlags(const SaveStore& store) {
    json set = json::array();
    BoolList flags = store.LoadBoolList(SaveKeys::EventFlagList).value_or(BoolList{});
    // A flag's position is the event's enum value, so names come out in enum order.
    for (std::size_t id = 0; id < flags.size(); ++id)
        if (flags[id]) set.push_back(std::string(EnumText(static_cast<EventName>(id))));
    return set;
}

}  // namespace

json SavedState(const SaveStore& store, const json& shown) {
    return {{"camera", Camera(store)},
            {"clock", store.LoadFloat(SaveKeys::CurrentTime).value_or(float(Constants::startTime))},
            {"inventory", Inventory(store, shown.value("inventory", json::array()).size())},
            {"checklist", Checklist(store)},
            {"eventFlags", EventFlags(store)}};
}

}  // namespace yuki
