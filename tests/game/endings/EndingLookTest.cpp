#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/endings/EndingManager.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"
#include "tests/support/ScenePicture.h"

namespace yuki::test {
namespace {

class EndingLook : public ScenePictureTest {
  protected:
    // A field of snow behind the ending screen, and the screen of one ending revealed over it after
    // `seconds`.
    PixelImage ScreenOver(const Ending& ending, double seconds, Color field = {0.75f, 0.80f, 0.88f, 1});
};

PixelImage EndingLook::ScreenOver(const Ending& ending, double seconds, Color field) {
    Time::Reset();
    World world;
    GameObject& canvas = ScreenCanvas("MainUICanvas");
    Backdrop(canvas, field);
    EndingManager& endings = BuildEndingManager({{ending}});
    world.Step(kFrame);
    endings.StartEnding(ending.endingName, false);
    StepFrames(world, static_cast<int>((3.0 + seconds) * 30));
    return DrawUi(world);
}

Ending Record(EndingName name, std::int32_t number, bool survival) {
    Ending ending;
    ending.endingName = name;
    ending.endingNo = number;
    ending.survivedEnding = survival;
    ending.endingNameForDisplay = survival ? "山の神様" : "暗闇の洞窟";
    ending.endingDescription =
        "明かりのない洞窟で足を滑らせた。暗い場所に入るときは、必ず明かりを用意しよう。";
    return ending;
}

float Warmth(Color c) { return c.r - c.b; }

// The three texts stand light on the card, one under another in the screen's lower half, and the place
// the play ended shows above it through a veil: a cold blue one for a bad ending, warm for a survival.
TEST_F(EndingLook, TheCardStandsOverTheEndingsOwnMoment) {
    PixelImage bad = ScreenOver(Record(EndingName::BadEnd4, 3, false), 3);
    PixelImage survival = ScreenOver(Record(EndingName::SurviveEnd4, 9, true), 3);
    ASSERT_TRUE(WritePng("ending_look_bad.png", bad));
    ASSERT_TRUE(WritePng("ending_look_survival.png", survival));
    for (const PixelImage* image : {&bad, &survival}) {
        EXPECT_GT(LightPixels(*image, 0, 420, 540, 465, 0.6f), 50) << "Ending No.";
        EXPECT_GT(LightPixels(*image, 0, 470, 540, 550, 0.6f), 200) << "title";
        EXPECT_GT(LightPixels(*image, 40, 565, 500, 700, 0.6f), 200) << "description";
    }
    // Above the card the field is seen, lightly veiled: the picture of the moment is for looking at.
    Color night = bad.At(20, 60), dawn = survival.At(20, 60);
    EXPECT_GT(Brightness(night), 0.45f) << "the field shows";
    EXPECT_LT(Brightness(night), 0.75f) << "veiled";
    EXPECT_GT(Brightness(dawn), Brightness(night) + 0.05f);
    EXPECT_GT(Warmth(dawn), Warmth(night) + 0.1f) << "dawn colours";
    EXPECT_LT(Warmth(night), 0.0f) << "night blue";
}

// The card fades and rises in: a moment after the reveal the texts are faint and lower than they end.
TEST_F(EndingLook, TheCardFadesAndRisesIn) {
    // Over a dark field, so that what is light is the card's.
    Ending ending = Record(EndingName::BadEnd4, 3, false);
    constexpr Color dark{0.10f, 0.12f, 0.16f, 1};
    PixelImage early = ScreenOver(ending, 0.3, dark);
    PixelImage settled = ScreenOver(ending, 3, dark);
    // The middle height of what is light on the card: its texts.
    auto textMiddle = [](const PixelImage& image) {
        double sum = 0;
        int count = 0;
        for (int y = 400; y < 800; ++y)
            for (int x = 40; x < 500; ++x)
                if (Brightness(image.At(x, y)) > 0.33f) sum += y, ++count;
        return count > 0 ? sum / count : -1.0;
    };
    EXPECT_LT(LightPixels(early, 0, 420, 540, 700, 0.6f), LightPixels(settled, 0, 420, 540, 700, 0.6f) / 3)
        << "still fading in";
    double start = textMiddle(early), end = textMiddle(settled);
    ASSERT_GT(start, 0);
    EXPECT_GT(start, end + 10) << "it rises into place";
}

}  // namespace
}  // namespace yuki::test
