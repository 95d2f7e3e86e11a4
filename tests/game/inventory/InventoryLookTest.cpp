/*
 * Renders the inventory's UI to an image and reads single pixels to check that bar, tiles,
 * selection frame and checklist can be told apart by eye. BuildScene makes a light field with a
 * full-size bar and checklist over it, fills three slots and selects one; each test then draws the
 * world and samples it. Sample points are given in units of the 1080 wide reference canvas and
 * converted to window pixels by Px.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ItemGenerator.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/RequiredItemSlot.h"
#include "game/inventory/Slot.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/ui/UiPicture.h"

namespace yuki {
namespace {

// Half the reference width, so two canvas units make one window pixel and offsets below two units
// may vanish in rounding.
constexpr int kWidth = 540;

// Leaves the sprite empty, so the tile has no picture to show and falls back to the item's name.
Item Named(ItemName name, std::string display) {
    Item item;
    item.itemName = name;
    item.itemNameForDisplay = std::move(display);
    return item;
}

// Draws the world's UI as the game does: texts through the glyph atlas, each atlas page a texture.
class InventoryLook : public test::UiPictureTest {
  protected:
    void BuildScene() {
        Time::Reset();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
        // Made before the bar and checklist so that they are drawn over it. Its light colour gives
        // the brightness checks something to contrast with.
        GameObject& field = GameObject::Create("Field", &canvas);
        field.AddComponent<RectTransform>().Stretch();
        field.AddComponent<Image>().color = Color{0.62f, 0.68f, 0.76f, 1};
        BuildItemGenerator(ItemDataBase{{Named(ItemName::Knife, "ナイフ"), Named(ItemName::Rope, "ロープ"),
                                         Named(ItemName::SnowShoe_Branch, "かんじきの枝")}});
        // The largest count gives two full rows, and with three items held the last slot is
        // certain to be empty.
        box = &BuildItemBox(canvas, InventoryContent::maxSlots);
        checklist = &BuildRequiredItemBox(canvas, {
                                                      {ItemName::SnowShoe, "かんじき", {"-"}, {"-"}},
                                                      {ItemName::MakeHouse, "雪洞", {"-"}, {"-"}},
                                                      {ItemName::BonFire, "たき火", {"-"}, {"-"}},
                                                      {ItemName::Water, "水", {"-"}, {"-"}},
                                                      {ItemName::Food, "食べ物", {"-"}, {"-"}},
                                                      {ItemName::SleepingBag, "寝袋", {"-"}, {"-"}},
                                                      {ItemName::FireTorch, "たいまつ", {"-"}, {"-"}},
                                                      {ItemName::CallForHelp, "救助の連絡", {"-"}, {"-"}},
                                                  });
        BuildChecklistButton(canvas, *checklist);
        box->SetOwnedItems({ItemName::Knife, ItemName::Rope, ItemName::SnowShoe_Branch});
        // Selects the second item directly on the slot, without a router, since only the resulting
        // frame matters here.
        box->slots[1]->TapSlot();
        world.Step(1.0 / 30);
    }

    // Must stay above canvas: members are initialised in this order, and GameObject::Create needs
    // a world to put the object in.
    World world;
    GameObject& canvas = GameObject::Create("Canvas");
    ItemBox* box = nullptr;
    RequiredItemBox* checklist = nullptr;
};

// Window pixels of a point of the reference canvas.
int Px(float reference) { return static_cast<int>(reference * kWidth / 1080.0f); }

TEST_F(InventoryLook, BarAcrossTheBottomWithNamedTilesAndTheSelectionFrame) {
    BuildScene();
    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("inventory_bar.png", image));
    // The bar is dark against the light field, above the banner's free strip.
    EXPECT_LT(Brightness(image.At(Px(540), Px(1920 - 160 - 3))), 0.25f);
    // Halfway up the bottom 160 units, where no bar may cover the field. The sample before it sits
    // 3 units above that strip: 1757 * 540 / 1080 gives pixel row 878.
    EXPECT_GT(Brightness(image.At(Px(540), Px(1920 - 80))), 0.5f);
    // Held items are light tiles, empty slots stay dark, the selected one has its yellow frame.
    Rect first = box->slots[0]->gameObject().GetComponent<RectTransform>()->canvasRect();
    Rect last = box->slots.back()->gameObject().GetComponent<RectTransform>()->canvasRect();
    Rect chosen = box->slots[1]->gameObject().GetComponent<RectTransform>()->canvasRect();
    // Sampled 20 units in from the corner to land on the tile itself and not on its edge.
    EXPECT_GT(Brightness(image.At(Px(first.x + 20), Px(first.y + 20))), 0.9f);
    EXPECT_LT(Brightness(image.At(Px(last.x + last.width / 2), Px(last.y + last.height / 2))), 0.4f);
    // Nine units in from the left edge at half height falls on the frame. Yellow shows as strong
    // red with little blue.
    Color frame = image.At(Px(chosen.x + 9), Px(chosen.y + chosen.height / 2));
    EXPECT_GT(frame.r, 0.8f);
    EXPECT_LT(frame.b, 0.4f);
}

TEST_F(InventoryLook, ChecklistPanelWithTickedRowsInCyan) {
    BuildScene();
    // Ticks the first and the last row, which leaves the second row open for the comparison below.
    checklist->SetItem(ItemName::SnowShoe);
    checklist->SetItem(ItemName::CallForHelp);
    checklist->ShowRequiredItemsPanel();
    world.Step(1.0 / 30);
    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("inventory_checklist.png", image));
    Rect ticked = checklist->_requiredItemSlots[0]->gameObject().GetComponent<RectTransform>()->canvasRect();
    Rect open = checklist->_requiredItemSlots[1]->gameObject().GetComponent<RectTransform>()->canvasRect();
    // Two units inside the left edge is one window pixel, which is enough to hit the thin frame.
    // Cyan shows as little red with strong green and blue.
    Color edge = image.At(Px(ticked.x + 2), Px(ticked.y + ticked.height / 2));
    EXPECT_LT(edge.r, 0.2f);
    EXPECT_GT(edge.g, 0.8f);
    EXPECT_GT(edge.b, 0.8f);
    Color plain = image.At(Px(open.x + 2), Px(open.y + open.height / 2));
    // Red alone separates the two states: a ticked frame stays below 0.2, an open one above 0.3.
    EXPECT_GT(plain.r, 0.3f) << "an open row keeps its grey frame";
    // The button shows together with the panel, although only two of the eight needs are met.
    EXPECT_TRUE(checklist->gameOverButton->activeInHierarchy());
}

}  // namespace
}  // namespace yuki
