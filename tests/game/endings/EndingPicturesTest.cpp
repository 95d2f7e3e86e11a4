#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Image.h"
#include "game/endings/EndingContainer.h"
#include "game/endings/EndingPictures.h"
#include "game/endings/EndingScrollView.h"
#include "game/foundation/SaveKeys.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "tests/support/Frames.h"
#include "tests/support/ScenePicture.h"

namespace yuki::test {
namespace {

using EndingPicturesLook = ScenePictureTest;

float Mean(const PixelImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) sum += Brightness(image.At(x, y));
    return static_cast<float>(sum / (image.width * image.height));
}

float Spread(const PixelImage& image) {
    float least = 1, most = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float b = Brightness(image.At(x, y));
            least = std::min(least, b);
            most = std::max(most, b);
        }
    return most - least;
}

// The gallery asks for the pictures of the endings reached, and only those; each is the game's world seen
// from where its sequence ended, in the light of its own hour (below, every one of them), and the
// rows take them in place of their painted tiles.
TEST_F(EndingPicturesLook, ReachedRowsShowTheWorldAtTheirMoment) {
    Time::Reset();
    EndingPictures::Forget();
    World world;
    MemorySaveStore store;
    BoolList reached(10, false);
    reached[0] = true;  // the cornice, at dusk
    reached[8] = true;  // the morning at the big tree
    store.Save(SaveKeys::EndingFlagList, SaveValue{reached});
    const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    BuildGameScene(store, content);
    StepFrames(world, 40);
    EndingScrollView::instance()->ShowEndingScrollView();

    auto drawn = EndingPictures::Draw(*renderer, *scene, world);
    ASSERT_EQ(drawn.size(), 2u);
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const PixelImage& night = drawn[0].second;
    const PixelImage& dawn = drawn[1].second;
    EXPECT_EQ(drawn[0].first, 0);
    EXPECT_EQ(drawn[1].first, 8);
    ASSERT_TRUE(WritePng("ending_picture_night.png", night));
    ASSERT_TRUE(WritePng("ending_picture_dawn.png", dawn));
    EXPECT_EQ(dawn.width, EndingPictures::kWidth);
    EXPECT_GT(Spread(night), 0.1f) << "a picture, not a flat tile";
    EXPECT_GT(Spread(dawn), 0.2f);
    EXPECT_TRUE(EndingPictures::Draw(*renderer, *scene, world).empty()) << "each is drawn once";

    world.Step(kFrame);
    for (const EndingContainer* row : EndingScrollView::instance()->endingContainers) {
        SCOPED_TRACE(row->endingNo());
        bool pictured = row->endingNo() == 0 || row->endingNo() == 8;
        EXPECT_EQ(row->_thumbnail->activeSelf(), pictured);
        EXPECT_EQ(row->_sky->sprite.has_value(), pictured);
        if (pictured) {
            EXPECT_EQ(row->_sky->sprite, EndingPictures::Find(row->endingNo()));
        }
    }
    EndingPictures::Forget();
}

// How far apart two pictures of one size look: the mean difference of their pixels' colours.
float Difference(const PixelImage& a, const PixelImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            Color p = a.At(x, y), q = b.At(x, y);
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
        }
    return static_cast<float>(sum / (a.width * a.height));
}

// With every ending reached the gallery holds ten pictures, each of its own moment: none is a dark
// tile (the cave is dark, but its mouth shows), and any two are told apart at a glance.
TEST_F(EndingPicturesLook, EveryEndingsPictureIsItsOwnAndReadable) {
    Time::Reset();
    EndingPictures::Forget();
    World world;
    MemorySaveStore store;
    store.Save(SaveKeys::EndingFlagList, SaveValue{BoolList(10, true)});
    const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    BuildGameScene(store, content);
    StepFrames(world, 40);
    EndingScrollView::instance()->ShowEndingScrollView();
    auto drawn = EndingPictures::Draw(*renderer, *scene, world);
    ASSERT_EQ(drawn.size(), 10u);
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, picture] : drawn) {
        SCOPED_TRACE("ending " + std::to_string(number));
        ASSERT_TRUE(WritePng("ending_picture_" + std::to_string(number) + ".png", picture));
        EXPECT_GT(Spread(picture), 0.12f) << "a picture, not a flat tile";
        if (number != 3) {
            EXPECT_GT(Mean(picture), 0.2f) << "light enough to see the place";
        }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_GT(Difference(drawn[i].second, drawn[j].second), 0.05f)
                << "endings " << drawn[i].first << " and " << drawn[j].first << " look alike";
    EndingPictures::Forget();
}

}  // namespace
}  // namespace yuki::test
