#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/InventoryContent.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/Slot.h"
#include "game/ui/BottomUIButton.h"

namespace yuki {
namespace {

constexpr float kTouch = 132;       // the smallest comfortable target on a phone
constexpr float kBannerTop = 1760;  // the advert banner's strip below it

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect CanvasRectOf(const GameObject& object) { return object.GetComponent<RectTransform>()->canvasRect(); }

class InventoryLayout : public ::testing::Test {
  protected:
    // A canvas of its own per count: each builds its bar and arrows afresh.
    std::vector<Rect> SlotRects(std::int32_t slotOfNum) {
        GameObject& canvas = GameObject::Create("Canvas" + std::to_string(slotOfNum));
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
        box = &BuildItemBox(canvas, slotOfNum);
        arrows = &BuildBottomUIButton(canvas);
        UiLayout::Apply(*canvas.GetComponent<Canvas>());
        std::vector<Rect> rects;
        for (Slot* slot : box->slots) rects.push_back(CanvasRectOf(slot->gameObject()));
        return rects;
    }

    World world;
    ItemBox* box = nullptr;
    BottomUIButton* arrows = nullptr;
};

// Every count the content may ask for gives slots a thumb can hit, each on its own, all on screen
// above the banner and clear of the turn arrows.
TEST_F(InventoryLayout, EverySlotIsALargeTargetOfItsOwnClearOfTheArrows) {
    for (std::int32_t count : {1, 5, 8, 9, 15, InventoryContent::maxSlots}) {
        SCOPED_TRACE("slots " + std::to_string(count));
        std::vector<Rect> rects = SlotRects(count);
        ASSERT_EQ(rects.size(), static_cast<std::size_t>(count));
        Rect left = CanvasRectOf(*arrows->turnLeftButton);
        Rect right = CanvasRectOf(*arrows->turnRightButton);
        ASSERT_GE(left.width, kTouch);
        ASSERT_GE(right.width, kTouch);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect& r = rects[i];
            SCOPED_TRACE("slot " + std::to_string(i));
            EXPECT_GE(r.width, kTouch);
            EXPECT_GE(r.height, kTouch);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.width, Canvas::kReferenceSize.x + 0.01f);
            EXPECT_LE(r.y + r.height, kBannerTop + 0.01f);
            EXPECT_GE(r.y, Canvas::kReferenceSize.y - InventoryBarReach() - 0.01f);
            EXPECT_FALSE(Overlap(r, left));
            EXPECT_FALSE(Overlap(r, right));
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, rects[j])) << "with slot " << j;
        }
    }
}

// Slots fill the bar row by row, so the saved list's order reads left to right, top to bottom.
TEST_F(InventoryLayout, SlotsRunInRowsOfEightInBarOrder) {
    std::vector<Rect> rects = SlotRects(16);
    for (std::size_t i = 1; i < rects.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        if (i % 8 == 0) {
            EXPECT_GT(rects[i].y, rects[i - 1].y);
            EXPECT_FLOAT_EQ(rects[i].x, rects[0].x);
        } else {
            EXPECT_FLOAT_EQ(rects[i].y, rects[i - 1].y);
            EXPECT_GT(rects[i].x, rects[i - 1].x);
        }
    }
}

}  // namespace
}  // namespace yuki
