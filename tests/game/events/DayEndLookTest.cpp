// The end of the day as the player sees it, drawn through the renderer over the real game scene
// (needs an offscreen GL context).
#include <cmath>

#include "engine/core/Time.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Button.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/ui/Dialogue.h"
#include "game/world/TimeController.h"
#include "tests/support/Frames.h"
#include "tests/support/SavedPlay.h"
#include "tests/support/ScenePicture.h"
#include "tests/support/ShippedContent.h"

namespace yuki::test {
namespace {

// Share of the pixels of two frames that differ by more than a shade.
float Differing(const PixelImage& a, const PixelImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) differ += !Near(a.At(x, y), b.At(x, y), 6.0f / 255.0f);
    return static_cast<float>(differ) / static_cast<float>(a.width * a.height);
}

float MeanBrightness(const PixelImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) sum += Brightness(image.At(x, y));
    return static_cast<float>(sum / (image.width * image.height));
}

class DayEndLook : public ScenePictureTest {
  protected:
    // The banner under the picture loads on every run, never failing at random.
    SureAdverts adverts;

    void Seconds(World& world, double seconds) { StepSeconds(world, seconds); }

    // The snowfield at `minutes` of a play that has done all it needs, so that the checklist offers its
    // way to the night.
    static void SaveReady(MemorySaveStore& store, float minutes) {
        SavePlayAt(store, {3, 0}, minutes, EveryNeed());
    }

    // The checklist's "救助を待つ", and yes to the question it asks.
    static void WaitForRescue(World& world) {
        RequiredItemBox& checklist = *RequiredItemBox::instance();
        checklist.ShowRequiredItemsPanel();
        ASSERT_TRUE(checklist.gameOverButton->activeInHierarchy());
        checklist.gameOverButton->GetComponent<Button>()->Click();
        Dialogue& dialogue = *Dialogue::instance();
        for (int i = 0; i < 20 && !dialogue.optionButtons->activeSelf(); ++i) {
            dialogue.DisplayNextSentence();
            world.Step(kFrame);
        }
        ASSERT_TRUE(dialogue.optionButtons->activeSelf());
        dialogue.TapYesButton();
    }
};

// The moments of the closing picture that are drawn, in seconds after the day has ended: before and
// after the interface has faded, and just before the fade to black.
constexpr double kMoments[] = {0.5, 1.5, 2.9};

TEST_F(DayEndLook, TheClosingPictureShowsAlikeWhetherTheClockOrTheChecklistEndsTheDay) {
    PixelImage field;
    std::vector<PixelImage> shown[2];
    for (bool byChecklist : {false, true}) {
        SCOPED_TRACE(byChecklist ? "by the checklist" : "by the clock");
        Time::Reset();
        World world;
        MemorySaveStore store;
        SaveReady(store, 300.0f);
        BuildGameScene(store, ShippedContent());
        Seconds(world, 1.5);
        if (!byChecklist) {
            field = Draw(world);
            ASSERT_TRUE(WritePng("day_end_field.png", field));
            TimeController::instance()->AddEventCost(Constants::limitTime);
        } else {
            ASSERT_NO_FATAL_FAILURE(WaitForRescue(world));
        }
        double at = 0;
        for (double moment : kMoments) {
            Seconds(world, moment - at);
            at = moment;
            shown[byChecklist].push_back(Draw(world));
            ASSERT_TRUE(WritePng(std::string("day_end_") + (byChecklist ? "checklist_" : "clock_") +
                                     std::to_string(shown[byChecklist].size()) + ".png",
                                 shown[byChecklist].back()));
        }
    }
    for (std::size_t i = 0; i < std::size(kMoments); ++i) {
        SCOPED_TRACE(kMoments[i]);
        // The picture covers the field and its interface on both ways ...
        EXPECT_GT(Differing(field, shown[0][i]), 0.9f) << "by the clock";
        EXPECT_GT(Differing(field, shown[1][i]), 0.9f) << "by the checklist";
    }
    // ... and on both the light goes out over the field as the night comes. The field shows through in
    // the light of its hour, which the clock's way ends later than the checklist's.
    for (int way : {0, 1})
        EXPECT_LT(MeanBrightness(shown[way].back()), MeanBrightness(shown[way].front()) - 0.05f)
            << (way ? "by the checklist" : "by the clock");
}

}  // namespace
}  // namespace yuki::test
