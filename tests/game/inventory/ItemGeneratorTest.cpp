/*
 * Checks catalogue lookup by item name on a small list that holds one name twice and lacks
 * another. All the lookups must agree on the same record, and without one they fall back to null,
 * an empty text or false.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/inventory/ItemGenerator.h"

namespace yuki {
namespace {

Item Record(ItemName name, std::string display, bool important, bool hide) {
    Item item;
    item.itemName = name;
    item.sprite = "sprite/" + std::string(EnumText(name));
    item.itemNameForDisplay = std::move(display);
    item.isImportantItems = important;
    item.hideGetDialogue = hide;
    return item;
}

TEST(ItemGenerator, LooksUpTheFirstRecordOfANameAndFallsBackWithoutOne) {
    World world;
    auto& generator = GameObject::Create("Items").AddComponent<ItemGenerator>();
    // The second Knife differs from the first in its display name and both flags, so a lookup that
    // picked the later record would show in each of them.
    generator.itemDataBase.itemList = {
        Record(ItemName::Knife, "ナイフ", false, false),
        Record(ItemName::SleepingBag, "寝袋", true, true),
        Record(ItemName::Knife, "二本目", true, true),
    };
    // Adding the component is enough to make it the shared instance.
    ASSERT_EQ(ItemGenerator::instance(), &generator);

    struct Case {
        ItemName name;
        // The expected address inside the list, null for a name without a record. It stays valid
        // because the list is not changed after this point.
        const Item* record;
        std::string display;
        bool important, hide;
    };
    const auto& list = generator.itemDataBase.itemList;
    for (const Case& c : {Case{ItemName::Knife, &list[0], "ナイフ", false, false},
                          Case{ItemName::SleepingBag, &list[1], "寝袋", true, true},
                          Case{ItemName::Rope, nullptr, "", false, false}}) {
        SCOPED_TRACE(std::string(EnumText(c.name)));
        EXPECT_EQ(generator.SpawnItem(c.name), c.record);
        EXPECT_EQ(generator.GetItemNameForDisplay(c.name), c.display);
        EXPECT_EQ(generator.GetItemSprite(c.name), c.record ? c.record->sprite : "");
        EXPECT_EQ(generator.GetItemImportance(c.name), c.important);
        EXPECT_EQ(generator.GetItemDialogueFlag(c.name), c.hide);
    }
}

}  // namespace
}  // namespace yuki
