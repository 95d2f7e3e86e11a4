/*
 * Checks how a play ends: which ending the checklist leads to, when its screen appears, and what
 * is kept in the save store. The fixture builds a whole session over one store, and rebuilding the
 * scene over that store stands for the next play. Tests start an ending directly or through the
 * checklist decision, step the world frame by frame, and compare the times of fades, panel and
 * question with the expected seconds. Rebuilding replaces the session's managers, so they are
 * reached through the fixture's members after each new play.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/game/endings/EndingsFixture.h"

namespace yuki::test {
namespace {

using Endings = EndingsFixture;

// The three needs without which the decision is bad ending 5, followed by the given extras. The
// rows built with it therefore differ only in what decides the night.
std::vector<ItemName> AllNeedsAnd(std::vector<ItemName> comforts) {
    std::vector<ItemName> ticked{ItemName::MakeHouse, ItemName::SleepingBag, ItemName::CallForHelp};
    ticked.insert(ticked.end(), comforts.begin(), comforts.end());
    return ticked;
}

struct DecisionRow {
    std::vector<ItemName> ticked;
    // Counts Water, Fish and Zelt only. OthersHelp adds nothing: Water, Zelt and OthersHelp
    // together give 2.
    int comfort;
    const char* logLine;  // nullptr: bad ending 5, decided without a night
    EventName started;
    // When the night's question is asked; 0 when there is none.
    double questionAt;
};

TEST_F(Endings, TheNightIsDecidedByTheChecklist) {
    using I = ItemName;
    // The first four rows each lack a basic need, and even a comfort of 3 does not save them. With
    // all basics, comfort 0 leads to BadEnd6 with a late question; at 1 or 2 Water decides between
    // SurviveEnd2 and BadEnd6; at 3 the night is survived, and OthersHelp then turns SurviveEnd3
    // into SurviveEnd4.
    const std::vector<DecisionRow> rows{
        {{I::SleepingBag, I::CallForHelp, I::Water, I::Fish, I::Zelt, I::OthersHelp},
         3,
         nullptr,
         EventName::NONE,
         0},
        {{I::MakeHouse, I::CallForHelp, I::Water, I::Fish, I::Zelt}, 3, nullptr, EventName::NONE, 0},
        {{I::MakeHouse, I::SleepingBag, I::Water, I::Fish, I::Zelt}, 3, nullptr, EventName::NONE, 0},
        {{}, 0, nullptr, EventName::NONE, 0},
        {AllNeedsAnd({}), 0, "意識なしエンド", EventName::BadEnd6, 6.5},
        {AllNeedsAnd({I::OthersHelp}), 0, "意識なしエンド", EventName::BadEnd6, 6.5},
        {AllNeedsAnd({I::Water}), 1, "意識ありギリギリエンド", EventName::SurviveEnd2, 0},
        {AllNeedsAnd({I::Water, I::Fish}), 2, "意識ありギリギリエンド", EventName::SurviveEnd2, 0},
        {AllNeedsAnd({I::Water, I::Zelt, I::OthersHelp}), 2, "意識ありギリギリエンド", EventName::SurviveEnd2,
         0},
        {AllNeedsAnd({I::Fish}), 1, "意識ありギリギリエンド", EventName::BadEnd6, 3.5},
        {AllNeedsAnd({I::Zelt}), 1, "意識ありギリギリエンド", EventName::BadEnd6, 3.5},
        {AllNeedsAnd({I::Fish, I::Zelt}), 2, "意識ありギリギリエンド", EventName::BadEnd6, 3.5},
        {AllNeedsAnd({I::Water, I::Fish, I::Zelt}), 3, "意識あり余裕", EventName::SurviveEnd3, 0},
        {AllNeedsAnd({I::Water, I::Fish, I::Zelt, I::OthersHelp}), 3, "山神様", EventName::SurviveEnd4, 0},
    };
    const std::vector<EventName> nights{EventName::BadEnd6, EventName::SurviveEnd2, EventName::SurviveEnd3,
                                        EventName::SurviveEnd4};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const DecisionRow& row = rows[i];
        // The store is emptied and the session rebuilt for each row, since ticks left from the row
        // before would change the decision.
        FirstPlay();
        for (ItemName need : row.ticked) checklist->SetItem(need);
        // Cleared after the ticking, so the lines looked for below can only come from the decision
        // itself.
        Log::Clear();

        endings->CheckEndingType();
        EXPECT_TRUE(events->nowEndingFlag);
        EXPECT_TRUE(Log::Contains("_counter : " + std::to_string(row.comfort)));
        // Eight seconds reach past the latest question, at 6.5, and past the panel of bad ending
        // 5, at 3.
        Timeline line = Watch(8, {LineProbe("question", Own(EventName::BadEnd6)), PanelProbe()});

        bool badEnd5 = row.logLine == nullptr;
        EXPECT_EQ(Log::Contains("checkEndingType"), !badEnd5);
        if (!badEnd5) {
            EXPECT_TRUE(Log::Contains(row.logLine));
            ASSERT_FALSE(line.fadeIns.empty());
            EXPECT_EQ(line.fadeIns.front(), 0.0);
        }
        // Exactly the expected night may be flagged. For bad ending 5 `started` is NONE, which is
        // not in the list, so all four must be off.
        for (EventName night : nights) EXPECT_EQ(events->GetEventFlagState(night), night == row.started);
        EXPECT_EQ(Reached(EndingName::BadEnd5), badEnd5);
        // At gives -1 for something never seen, so a night must not have brought up the ending
        // screen within the watched time.
        EXPECT_EQ(line.At("panel"), badEnd5 ? 3.0 : -1.0);
        EXPECT_EQ(line.At("question"), row.questionAt > 0 ? row.questionAt : -1.0);
    }
}

TEST_F(Endings, BadEnding5ErasesThePlayButKeepsTheReachedEndings) {
    BoolList reached(10, false);
    reached[2] = true;
    store.Save(SaveKeys::EndingFlagList, SaveValue(reached));
    store.Save(SaveKeys::SurvivedFlag, SaveValue(true));
    // The scene is rebuilt over the store as it stands; FirstPlay would delete the two entries
    // just saved.
    NextPlay();
    store.Save(SaveKeys::CurrentTime, SaveValue(480.0f));
    events->ChangeEventFlag(EventName::OPEvent, true);
    checklist->SetItem(ItemName::Water);
    // Makes sure there is something to erase, otherwise the check for missing keys could pass
    // without any erasing.
    ASSERT_TRUE(store.HasKey(SaveKeys::EventFlagList));

    // Water alone lacks the basic needs, so this decides for bad ending 5. The play's keys must be
    // gone at once, before a frame is stepped, while the ending itself is recorded three seconds
    // later.
    endings->CheckEndingType();
    for (std::string_view key : SaveKeys::playThrough) EXPECT_FALSE(store.HasKey(key)) << key;
    Seconds(3);

    BoolList expected = reached;
    // The fixture numbers its endings in reverse of the enum, and the flags are indexed by that
    // number.
    expected[static_cast<std::size_t>(EnumCount<EndingName>() - 1 - static_cast<int>(EndingName::BadEnd5))] =
        true;
    EXPECT_EQ(store.LoadBoolList(SaveKeys::EndingFlagList), expected);
    EXPECT_EQ(store.LoadBool(SaveKeys::SurvivedFlag), true);
    EXPECT_TRUE(PanelShown());
}

TEST_F(Endings, TheScreenAppearsThreeSecondsLaterWithOrWithoutTheFadeToBlack) {
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut ? "with fade-out" : "without");
        FirstPlay();
        endings->StartEnding(EndingName::BadEnd2, fadeOut);
        // Panel and flag are probed separately to show that the ending is recorded when its screen
        // appears, not already when it is started.
        Timeline line = Watch(7, {PanelProbe(), {"flag", [this] { return Reached(EndingName::BadEnd2); }}});
        EXPECT_EQ(line.fadeOuts, fadeOut ? std::vector<double>{0.0} : std::vector<double>{});
        EXPECT_EQ(line.fadeIns, std::vector<double>{3.0});
        EXPECT_EQ(line.At("panel"), 3.0);
        EXPECT_EQ(line.At("flag"), 3.0);
        EXPECT_TRUE(Log::Contains("revealEnding :BadEnd2"));
        // The number comes from the record, not from the name: BadEnd2 has enum value 1, and 10 -
        // 1 - 1 = 8.
        EXPECT_EQ(endings->endingNoText->text, "Ending No.8");
        EXPECT_EQ(endings->titleText->text, "BadEnd2の題");
        EXPECT_EQ(endings->tips->text, "BadEnd2の説明");
        EXPECT_EQ(store.LoadBoolList(SaveKeys::EndingFlagList), endings->GetEndingFlagList());
        // After the fade in, the fader must be switched off and not stay as an invisible layer
        // over the screen.
        EXPECT_FALSE(screen->fader->gameObject().activeSelf());
    }
}

TEST_F(Endings, OnlySurvivalsPlayTheEndingTuneAndOnlyAfterAFadeIsTheWindStopped) {
    struct Row {
        EndingName ending;
        bool fadeOut;
        int tunes;
        int windStops;
    };
    // The four rows pair survival and bad ending with and without the fade, so the tune is seen to
    // follow the ending and the wind to follow the fade.
    for (Row row : {Row{EndingName::SurviveEnd4, true, 1, 1}, Row{EndingName::SurviveEnd2, false, 1, 0},
                    Row{EndingName::BadEnd1, true, 0, 0}, Row{EndingName::BadEnd6, false, 0, 0}}) {
        SCOPED_TRACE(std::string(EnumText(row.ending)));
        NextPlay();
        // The new play's own start may have made sounds, so counting begins only after it has
        // settled.
        sound.Clear();
        endings->StartEnding(row.ending, row.fadeOut);
        // 2.9 and then 0.2 seconds step across the reveal at 3, which pins the tune to that moment
        // and not merely to some time after the start.
        Seconds(2.9);
        EXPECT_EQ(sound.Count("ED"), 0);
        Seconds(0.2);
        EXPECT_EQ(sound.Count("ED"), row.tunes);
        EXPECT_EQ(sound.loopStops, row.windStops);
    }
}

TEST_F(Endings, TheReviewIsAskedAtTheFirstSurvivalOnlyAcrossPlays) {
    endings->StartEnding(EndingName::BadEnd3, true);
    // Four seconds carry each ending past its reveal, where the survival is noted and the review
    // asked for.
    Seconds(4);
    EXPECT_EQ(reviewsAsked, 0);
    EXPECT_FALSE(endings->GetSurvivedFlag());
    EXPECT_FALSE(store.HasKey(SaveKeys::SurvivedFlag));

    endings->StartEnding(EndingName::SurviveEnd2, false);
    Seconds(4);
    EXPECT_EQ(reviewsAsked, 1);
    EXPECT_EQ(store.LoadBool(SaveKeys::SurvivedFlag), true);
    endings->StartEnding(EndingName::SurviveEnd3, false);
    Seconds(4);
    EXPECT_EQ(reviewsAsked, 1);

    // The counter belongs to the fixture and runs on across plays, while the survived flag has to
    // come back from the store to keep the prompt from being asked again.
    NextPlay();
    EXPECT_TRUE(endings->GetSurvivedFlag());
    endings->StartEnding(EndingName::SurviveEnd4, true);
    Seconds(4);
    EXPECT_EQ(reviewsAsked, 1);
    EXPECT_TRUE(Reached(EndingName::SurviveEnd2));
    EXPECT_TRUE(Reached(EndingName::SurviveEnd3));
    EXPECT_TRUE(Reached(EndingName::BadEnd3));
}

TEST_F(Endings, AnEndingWithoutARecordShowsNothingAndRecordsNothing) {
    auto& list = endings->endingDataBase.endingList;
    // The fixture lists its records in enum order, so the enum value is also the index of the
    // record to remove.
    list.erase(list.begin() + static_cast<int>(EndingName::SurviveEnd1));
    endings->StartEnding(EndingName::SurviveEnd1, false);
    // Watched well past the usual three seconds, so a reveal that was merely late would be caught
    // too.
    Timeline line = Watch(10, {PanelProbe()});
    EXPECT_FALSE(line.Saw("panel"));
    EXPECT_TRUE(line.fadeIns.empty());
    EXPECT_EQ(sound.Count("ED"), 0);
    EXPECT_FALSE(endings->GetSurvivedFlag());
    EXPECT_FALSE(store.HasKey(SaveKeys::EndingFlagList));
}

TEST_F(Endings, SavedFlagsArePaddedOrCutToTheEndingRecords) {
    struct Row {
        BoolList saved;
        bool survived;
        BoolList adopted;
    };
    // Expected in two rows: a list of the right length is taken as it is, and one of twelve flags
    // loses its last two. The list of three is filled up with false.
    const BoolList tenWithLast{false, false, false, false, false, false, false, false, false, true};
    for (const Row& row :
         {Row{{true, false, true},
              true,
              {true, false, true, false, false, false, false, false, false, false}},
          Row{tenWithLast, false, tenWithLast},
          Row{{false, false, false, false, false, false, false, false, false, true, true, true},
              true,
              tenWithLast}}) {
        store.Save(SaveKeys::EndingFlagList, SaveValue(row.saved));
        store.Save(SaveKeys::SurvivedFlag, SaveValue(row.survived));
        NextPlay();
        EXPECT_EQ(endings->GetEndingFlagList(), row.adopted);
        EXPECT_EQ(endings->GetSurvivedFlag(), row.survived);
    }
}

TEST_F(Endings, TheScreenLeadsBackToTheTitleOverAnErasedPlayKeepingTheEnding) {
    world.RegisterScene("TitleScene", [] { GameObject::Create("Title"); });
    FirstPlay();
    events->ChangeEventFlag(EventName::OPEvent, true);
    endings->StartEnding(EndingName::SurviveEnd1, true);
    Seconds(3.5);
    ASSERT_TRUE(PanelShown());
    GameObject* back = world.Find("EndingCanvas/EndingPanel/EndingCard/EndingTitleButton");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->activeInHierarchy());

    back->GetComponent<Button>()->Click();
    // Leaves time for the change of scene. From here on the results are read from the world and
    // the store, because the session's managers belonged to the scene that was left.
    Seconds(1.2);
    EXPECT_EQ(world.sceneName(), "TitleScene");
    for (std::string_view key : SaveKeys::playThrough) EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(store.LoadBool(SaveKeys::SurvivedFlag).value_or(false));
    BoolList reached = store.LoadBoolList(SaveKeys::EndingFlagList).value_or(BoolList{});
    std::size_t survived = EnumCount<EndingName>() - 1 - static_cast<int>(EndingName::SurviveEnd1);
    // A missing list was replaced by an empty one above; stopping here keeps the next line from
    // reading past its end.
    ASSERT_GT(reached.size(), survived);
    EXPECT_TRUE(reached[survived]);
}

TEST_F(Endings, AFreshSceneKnowsItsEndingsAndHidesTheScreen) {
    // Switched on in the old scene first, so the hidden panel at the end is shown to be the work
    // of the new scene's start.
    endings->endingPanel->SetActive(true);
    for (const std::string& key : store.Keys()) store.Delete(key);
    Log::Clear();
    NextPlay();
    // The count comes from the ending records and not from the store, which is empty here; the
    // flags are sized to it and start as false.
    EXPECT_TRUE(Log::Contains("endingOfNum :10"));
    EXPECT_EQ(endings->GetEndingFlagList(), BoolList(10, false));
    EXPECT_FALSE(endings->GetSurvivedFlag());
    EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace yuki::test
