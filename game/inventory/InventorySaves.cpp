/*
 * Carries inventory state between the save data and the live ItemBox and RequiredItemBox, passing
 * each call on to one of them and keeping no copy of its own.
 */
#include "game/inventory/InventorySaves.h"

#include "game/foundation/SeamCalls.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"

namespace yuki {
namespace {

using namespace seams;

class Saves final : public InventorySeam {
  public:
    std::optional<std::vector<ItemName>> GetOwnedItems() override {
        return From<ItemBox>([](auto& m) { return m.GetOwnedItems(); });
    }
    void SetOwnedItems(const std::vector<ItemName>& items) override {
        On<ItemBox>([&](auto& m) { m.SetOwnedItems(items); });
    }
    std::optional<BoolList> GetOwnedRequiredItems() override {
        return From<RequiredItemBox>([](auto& m) { return m.GetOwnedRequiredItems(); });
    }
    void SetOwnedRequiredItems(const BoolList& ticks) override {
        // Ticks add to those already on the rows, since a false entry leaves its row alone.
        On<RequiredItemBox>([&](auto& m) { m.SetOwnedRequiredItems(ticks); });
    }
    void CloseRequiredItemsPanel() override {
        On<RequiredItemBox>([](auto& m) { m.CloseRequiredItemsPanel(); });
    }
};

}  // namespace

InventorySeam& InventorySaves() {
    // Made on the first call and kept until the program ends, so the returned reference can be
    // held.
    static Saves saves;
    return saves;
}

}  // namespace yuki
