/*
 * Checks the ending gallery at three levels: rows built from a small hand-made list, the painted
 * tiles of the shipped endings, and the shipped game scene started over saved flags. The fixture
 * builds the manager, the gallery and the pop-up in one world; its tests mostly set a flag,
 * refresh or open the gallery and read the rows back. Flags are set by ending number while rows
 * stand in list order, so a number is not a row index here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/endings/EndingContainer.h"
#include "game/endings/EndingGalleryBuilder.h"
#include "game/endings/EndingManager.h"
#include "game/endings/EndingMoment.h"
#include "game/endings/EndingScrollView.h"
#include "game/foundation/SaveKeys.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/ui/PopUpsBuilder.h"
#include "game/ui/SimpleDialogue.h"
#include "tests/support/Frames.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::ShippedContent;

using test::kFrame;

// What one row is expected to show. ExpectRow reads the list by row index, so an entry's position
// matters as well as its number.
struct Authored {
    EndingName name;
    std::int32_t no;
    const char* title;
};

// Listed out of number order, so that the rows' order is shown to be the list's.
const std::vector<Authored> kEndings = {
    {EndingName::BadEnd1, 2, "凍える夜"},
    {EndingName::BadEnd2, 0, "吹雪の果て"},
    {EndingName::BadEnd3, 1, "迷いの森"},
};

class Gallery : public ::testing::Test {
  protected:
    // The clock and the log outlive a single test, so both are cleared before anything is built.
    // The world member already exists when this body runs, and the objects created here go into
    // it.
    Gallery() {
        Time::Reset();
        Log::Clear();
        EndingDataBase endings;
        for (const Authored& a : kEndings) {
            Ending e;
            e.endingName = a.name;
            e.endingNo = a.no;
            e.endingNameForDisplay = a.title;
            e.endingDescription = std::string(a.title) + "の説明。";
            endings.endingList.push_back(e);
        }
        manager = &BuildEndingManager(endings);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        gallery = &BuildEndingScrollView(canvas);
        popUp = &BuildSimpleDialogue(canvas);
        world.Step(kFrame);
        // Start-up's order: shown while still empty, filled, then hidden.
        gallery->ShowEndingScrollView();
        // This call makes the rows, one for each ending in the manager's list; the tests rely on
        // them being there before the gallery is next opened.
        gallery->SetEndingFlagState();
        gallery->CloseEndingScrollView();
    }

    void ExpectRow(std::size_t i, bool reached) {
        SCOPED_TRACE("row " + std::to_string(i));
        const EndingContainer& row = *gallery->endingContainers.at(i);
        EXPECT_EQ(row._endingNoText->text, "Ending\nNo." + std::to_string(kEndings[i].no));
        EXPECT_EQ(row._titleText->text, reached ? std::string(kEndings[i].title) : std::string("???"));
        EXPECT_EQ(row._button->interactable, reached);
        EXPECT_EQ(row._endingStateImage->color, gallery->GetEndingStateImage(reached ? 1 : 0).color);
        // activeSelf is the thumbnail's own switch, so this can be checked while the gallery panel
        // is closed.
        EXPECT_EQ(row._thumbnail->activeSelf(), reached) << "the moment's picture only once reached";
    }

    World world;
    // Set in the constructor and never deleted by the fixture.
    EndingManager* manager = nullptr;
    EndingScrollView* gallery = nullptr;
    SimpleDialogue* popUp = nullptr;
};

TEST_F(Gallery, UnreachedRowsShowQuestionMarksAndTheirNumbersInListOrder) {
    ASSERT_EQ(gallery->endingContainers.size(), kEndings.size());
    // Without this difference the state colour check in ExpectRow could not tell a reached row
    // from an unreached one.
    EXPECT_NE(gallery->GetEndingStateImage(0).color, gallery->GetEndingStateImage(1).color);
    EXPECT_FALSE(gallery->scrollView->activeSelf());
    for (std::size_t i = 0; i < kEndings.size(); ++i) ExpectRow(i, false);
    // Each row is its own copy, under the scroll list, in list order.
    for (std::size_t i = 0; i < kEndings.size(); ++i)
        EXPECT_EQ(&gallery->endingContainers[i]->transform(),
                  &gallery->parentTransform->GetChild(static_cast<int>(i)));
}

TEST_F(Gallery, AReachedEndingShowsOnTheNextOpeningWithoutRebuilding) {
    // A copy of the pointers, compared after opening to show that the same row objects were
    // updated and not replaced.
    std::vector<EndingContainer*> before = gallery->endingContainers;
    manager->ChangeEndingFlagById(1, true);  // the third row's ending
    ExpectRow(2, false);                     // nothing changes until the gallery opens
    gallery->ShowEndingScrollView();
    EXPECT_TRUE(gallery->scrollView->activeSelf());
    EXPECT_EQ(gallery->endingContainers, before);
    EXPECT_EQ(gallery->parentTransform->childCount(), static_cast<int>(kEndings.size()));
    ExpectRow(0, false);
    ExpectRow(1, false);
    ExpectRow(2, true);
}

// A reached row shows a small picture of its ending's moment, painted in that moment's colours: the dawn
// and its low sun for a survival, the night and its driving snow for a bad ending. Its two-line label
// stays large enough to read and has the room for both lines.
TEST_F(Gallery, AReachedRowShowsThePictureOfItsMoment) {
    manager->ChangeEndingFlagById(2, true);  // the first row's ending
    gallery->ShowEndingScrollView();
    const EndingContainer& row = *gallery->endingContainers.at(0);
    // The gallery has been opened, so the thumbnail must now be on together with everything above
    // it.
    ASSERT_TRUE(row._thumbnail->activeInHierarchy());
    Ending bad = manager->GetEndingDataBase().endingList.at(0);
    EXPECT_EQ(row._sky->color, EndingMomentOf(bad).sky);
    EXPECT_FALSE(row._sun->gameObject().activeSelf());
    EXPECT_TRUE(row._snow->activeSelf());

    // Differs from the bad ending only in its name and survival flag, so any change in the painted
    // moment comes from those two.
    Ending survival = bad;
    survival.endingName = EndingName::SurviveEnd3;
    survival.survivedEnding = true;
    EndingContainer& painted = *gallery->endingContainers.at(1);
    // Painted directly on a row that is still unreached: no flag is set, and only the tile's own
    // parts are looked at.
    painted.PaintMoment(EndingMomentOf(survival));
    EXPECT_NE(painted._sky->color, row._sky->color);
    EXPECT_GT(painted._horizon->color.r - painted._horizon->color.b, 0.3f) << "dawn glow";
    EXPECT_TRUE(painted._sun->gameObject().activeSelf());
    EXPECT_FALSE(painted._snow->activeSelf());

    const Text& label = *row._endingNoText;
    EXPECT_GE(label.fontSize, 32.0f);
    EXPECT_GE(label.lineSpacing, 1.0f);
    // Both lines must fit the label's height: at the least size allowed above, 2 * 32 * 1.0 needs
    // 64 units.
    EXPECT_LE(2 * label.fontSize * label.lineSpacing,
              row._endingNoText->gameObject().GetComponent<RectTransform>()->sizeDelta.y);
}

TEST_F(Gallery, BuildingAgainKeepsTheOneSetOfRows) {
    manager->ChangeEndingFlagById(2, true);
    // The second call after the constructor's. The gallery is not opened in this test, so row 0
    // turning reached shows that this call refreshes existing rows as well as not adding three
    // more.
    gallery->SetEndingFlagState();
    EXPECT_EQ(gallery->endingContainers.size(), kEndings.size());
    EXPECT_EQ(gallery->parentTransform->childCount(), static_cast<int>(kEndings.size()));
    ExpectRow(0, true);
}

TEST_F(Gallery, AReachedRowsButtonShowsItsNameAndDescription) {
    manager->ChangeEndingFlagById(0, true);  // the second row's ending
    gallery->ShowEndingScrollView();
    // Number 0 stands second in the list, hence index 1. The expected description is the title
    // followed by the suffix the fixture adds.
    gallery->endingContainers[1]->_button->Click();
    EXPECT_TRUE(popUp->simpleDialoguePanel->activeInHierarchy());
    EXPECT_EQ(popUp->_titleText->text, "吹雪の果て");
    EXPECT_EQ(popUp->_contents->text, "吹雪の果ての説明。");
}

// Where no picture of the world can be drawn the rows keep their painted tiles: each ending's its own,
// none two alike in their colours, sun and snow.
TEST(GalleryTiles, EveryShippedEndingPaintsATileOfItsOwn) {
    const std::vector<Ending>& endings = ShippedContent().endings.endingList;
    // Sum of the absolute red, green and blue differences; alpha is left out.
    auto apart = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (std::size_t i = 0; i < endings.size(); ++i)
        for (std::size_t j = i + 1; j < endings.size(); ++j) {
            EndingMoment a = EndingMomentOf(endings[i]), b = EndingMomentOf(endings[j]);
            // A sun or storm that differs adds a whole 1, which passes the limit alone. When both
            // agree, the three colours together must differ by more than 0.2: for example 0.1 in
            // one sky channel and 0.05 in one ground channel gives 0.15 and fails.
            float difference = apart(a.sky, b.sky) + apart(a.horizon, b.horizon) + apart(a.ground, b.ground) +
                               (a.sun != b.sun) + (a.storm != b.storm);
            EXPECT_GT(difference, 0.2f)
                << endings[i].endingNameForDisplay << " / " << endings[j].endingNameForDisplay;
        }
}

// The shipped game scene starting over a store where ending 3 was reached in an earlier play.
TEST(GalleryInTheGame, StartUpBuildsEveryRowFromTheSavedFlagsAndHidesThePanel) {
    const GameContent& content = ShippedContent();
    Time::Reset();
    Log::Clear();
    MemorySaveStore store;
    BoolList flags(content.endings.endingList.size(), false);
    flags.at(3) = true;
    // Saved before the scene is loaded, because start-up takes the reached endings from the store.
    store.Save(SaveKeys::EndingFlagList, flags);
    World world;
    RegisterGameScene(world, store, content);
    world.LoadSceneNow("GameScene");
    // By the end of this one frame the rows must be built and the panel hidden again.
    world.Step(kFrame);

    EndingScrollView& gallery = *EndingScrollView::instance();
    EXPECT_FALSE(gallery.scrollView->activeSelf());
    ASSERT_EQ(gallery.endingContainers.size(), content.endings.endingList.size());
    GameObject* button = world.Find("MainUICanvas/UpperButtons/EndingGalleryButton");
    ASSERT_NE(button, nullptr);
    // Opens the gallery the way a player does, through the button in the main UI.
    button->GetComponent<Button>()->Click();
    EXPECT_TRUE(gallery.scrollView->activeSelf());
    for (std::size_t i = 0; i < gallery.endingContainers.size(); ++i) {
        const Ending& ending = content.endings.endingList[i];
        const EndingContainer& row = *gallery.endingContainers[i];
        SCOPED_TRACE(ending.endingNameForDisplay);
        // Matched by the ending's number and not by `i`, so the check holds whatever order the
        // shipped list has.
        bool reached = ending.endingNo == 3;
        EXPECT_EQ(row._endingNoText->text, "Ending\nNo." + std::to_string(ending.endingNo));
        EXPECT_EQ(row._titleText->text, reached ? ending.endingNameForDisplay : "???");
        EXPECT_EQ(row._button->interactable, reached);
        EXPECT_EQ(row.gameObject().name(), "Ending" + std::to_string(ending.endingNo));
    }
}

}  // namespace
}  // namespace yuki
