/*
 * Draws the hint panel, the rewarded video and the hint button with its banner into small images,
 * then judges them by sampled pixels and by the canvas rectangles of the objects. A test builds a
 * scene over an in-memory store, sets the state that opens hint rows where it needs any, lets time
 * pass and draws the interface. Each picture is also written as a PNG so that a person can look at
 * it. Rectangles are in reference units, 1080 across, and have to go through the pixel conversion
 * before they index an image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "engine/font/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/events/EventManager.h"
#include "game/inventory/ItemBox.h"
#include "game/services/AdmobReward.h"
#include "game/services/PlaceholderAdView.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/hints/HintSceneFixture.h"
#include "tests/game/ui/UiPicture.h"

namespace yuki {
namespace {

constexpr int kWidth = 540;

// Converts reference units to image pixels, here by half and rounding down: 1880 becomes 940. The
// same factor serves x and y, so it holds only while the picture keeps the proportions of the
// reference canvas.
int Px(float reference) { return static_cast<int>(reference * kWidth / 1080.0f); }

class HintLook : public test::UiPictureTest {};

Rect CanvasRectOf(const Component& c) { return c.gameObject().GetComponent<RectTransform>()->canvasRect(); }

TEST_F(HintLook, PanelListsTheOpenRowsWithTheirButtons) {
    MemorySaveStore store;
    test::HintScene scene(store);
    // By the row rules, this item opens Quiz0Hint and the ice axe opens Quiz1Hint, the two rows
    // measured below.
    ItemBox::instance()->SetItem(ItemName::Quiz0Hint);
    ItemBox::instance()->SetItem(ItemName::IceAxe);
    EventManager::instance()->ChangeEventFlag(EventName::Quiz2, true);
    // Longer than the one second the fixture's placeholder network is given to load an advert.
    scene.Seconds(1.5);
    scene.panel->ShowHintPanel();
    scene.world.Step(1.0 / 30);
    PixelImage image = DrawUi(scene.world);
    ASSERT_TRUE(WritePng("hint_panel.png", image));

    HintContainer& row = scene.Row(HintName::Quiz0Hint);
    Rect answer = CanvasRectOf(*row.ansButton);
    EXPECT_GE(answer.height, 120) << "large enough to touch";
    // Eight units in from the corner is four pixels, which samples the button's face near its
    // edge, away from the middle.
    Color orange = image.At(Px(answer.x + 8), Px(answer.y + 8));
    EXPECT_GT(orange.r, 0.5f);
    EXPECT_LT(orange.b, 0.3f);
    Rect second = CanvasRectOf(scene.Row(HintName::Quiz1Hint));
    // Canvas y grows downwards, so a larger y is a lower row.
    EXPECT_GT(second.y, CanvasRectOf(row).y) << "rows stand in hint order";
}

// With no hint for the stage the panel says so in one line of light text in its window; once a hint
// applies the line gives way to the rows.
TEST_F(HintLook, AnEmptyListSaysThatNoHintAppliesNow) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.Seconds(1.5);
    // Builds a fresh draw list on each call and counts the text runs equal to the whole sentence,
    // so a line drawn twice would give 2 and fail as surely as a missing one.
    auto lines = [&] {
        int n = 0;
        for (const UiDrawList::Item& item : UiDrawList::Build(scene.world, {kWidth, kHeight}).items)
            if (auto* run = std::get_if<UiDrawList::TextRun>(&item))
                n += run->text == "今はヒントがありません。";
        return n;
    };
    scene.panel->ShowHintPanel();
    scene.world.Step(1.0 / 30);
    ASSERT_EQ(lines(), 1);
    PixelImage image = DrawUi(scene.world);
    ASSERT_TRUE(WritePng("hint_panel_empty.png", image));
    GameObject* line = scene.world.Find("MainUICanvas/HintPanel/Window/NoHintLine");
    ASSERT_NE(line, nullptr);
    Rect r = CanvasRectOf(*line->GetComponent<RectTransform>());
    EXPECT_GT(LightPixels(image, Px(r.x), Px(r.y), Px(r.xMax()), Px(r.yMax()), 0.7f), 200)
        << "drawn, and legible";
    // Rows are chosen when the panel opens, so it has to be closed and opened again for the new
    // item to count.
    scene.panel->CloseHintPanel();

    ItemBox::instance()->SetItem(ItemName::Quiz0Hint);
    scene.panel->ShowHintPanel();
    scene.world.Step(1.0 / 30);
    EXPECT_EQ(lines(), 0);
}

TEST_F(HintLook, RewardedVideoCoversTheScreenWithItsCountdown) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.Seconds(1.5);
    AdmobReward::instance()->ShowReawrd([] {});
    // One second into a video the fixture sets to three seconds, so it is still running when
    // drawn.
    scene.Seconds(1);
    PixelImage image = DrawUi(scene.world);
    ASSERT_TRUE(WritePng("hint_rewarded_video.png", image));
    // Samples the left side near the top and near the bottom, pixels (50, 150) and (50, 850),
    // since a cover that reached only part of the screen would leave one of them bright.
    EXPECT_LT(Brightness(image.At(Px(100), Px(300))), 0.1f);
    EXPECT_LT(Brightness(image.At(Px(100), Px(1700))), 0.1f);
}

TEST_F(HintLook, HintButtonInTheUpperStripAndTheBannerAlongTheBottom) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.Seconds(1.5);
    PixelImage image = DrawUi(scene.world);
    ASSERT_TRUE(WritePng("hint_button_and_banner.png", image));
    GameObject* button = scene.world.Find("MainUICanvas/UpperButtons/HintButton");
    ASSERT_NE(button, nullptr);
    Rect r = button->GetComponent<RectTransform>()->canvasRect();
    EXPECT_GE(r.height, 120) << "large enough to touch";
    EXPECT_LT(r.y + r.height, 400) << "in the top strip";
    // The banner's dark strip under the inventory bar.
    EXPECT_LT(Brightness(image.At(Px(30), Px(1920 - 40))), 0.25f);
}

}  // namespace
}  // namespace yuki
