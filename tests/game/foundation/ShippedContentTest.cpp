#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/ContentLists.h"
#include "game/inventory/InventoryContent.h"

namespace yuki {
namespace {

// The message window holds three lines of about eighteen full-width characters.
constexpr std::size_t kMaxSentenceLength = 54;

ContentNode Load(const char* name) {
    return ContentNode::LoadFile(std::string(YUKI_CONTENT_DIR) + "/" + name);
}

const ItemDataBase& Items() {
    static const ItemDataBase db = ReadItemDataBase(Load("items.json"));
    return db;
}
const EventDataBase& Events() {
    static const EventDataBase db = ReadEventDataBase(Load("events.json"));
    return db;
}

const Item* FindItem(ItemName name) {
    for (const Item& item : Items().itemList)
        if (item.itemName == name) return &item;
    return nullptr;
}
const Event& EventOf(EventName name) { return Events().eventList.at(static_cast<std::size_t>(name)); }

std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void ExpectFitsWindow(const std::vector<std::string>& sentences, const std::string& where) {
    for (const std::string& s : sentences) {
        EXPECT_FALSE(s.empty()) << where;
        EXPECT_LE(CodePoints(s), kMaxSentenceLength) << where << ": " << s;
    }
}

// Everything the events, field actions, quizzes and field pick-ups hand out or tick.
const ItemName kHandedOut[] = {
    ItemName::Compass,
    ItemName::Compass_Part,
    ItemName::FireWood,
    ItemName::FishHook,
    ItemName::FishingRod,
    ItemName::Fish,
    ItemName::Knife,
    ItemName::Lighter,
    ItemName::Pot,
    ItemName::Rock_Firebase,
    ItemName::Rope,
    ItemName::Saw,
    ItemName::Shovel,
    ItemName::SmartPhone_off,
    ItemName::SmartPhone_on,
    ItemName::SnowShoe,
    ItemName::SnowShoe_Branch,
    ItemName::Worm,
    ItemName::IceAxe,
    ItemName::Bottle,
    ItemName::Water,
    ItemName::SleepingBag,
    ItemName::BonFire,
    ItemName::Zelt,
    ItemName::MakeHouse,
    ItemName::CallForHelp,
    ItemName::OthersHelp,
    ItemName::CrowBar,
    ItemName::FireTorch,
    ItemName::Rod_Branch,
    ItemName::Quiz0Hint,
    ItemName::Quiz4Hint,
    ItemName::Quiz6Hint,
};

// The needs the rules tick or the ending reads; each needs its row or the tick is lost.
const ItemName kTicked[] = {
    ItemName::SnowShoe,  ItemName::MakeHouse, ItemName::Zelt, ItemName::SleepingBag, ItemName::BonFire,
    ItemName::FireTorch, ItemName::Water,     ItemName::Fish, ItemName::CallForHelp, ItemName::OthersHelp};

TEST(ShippedContent, EveryItemTheGameHandsOutHasARecordThatReadsWell) {
    for (ItemName name : kHandedOut) {
        const Item* item = FindItem(name);
        ASSERT_NE(item, nullptr) << EnumText(name);
        EXPECT_FALSE(item->itemNameForDisplay.empty()) << EnumText(name);
        ExpectFitsWindow(item->itemDescription, std::string(EnumText(name)));
    }
    // Items that enter the bar can be tapped for their description and shown zoomed.
    for (const Item& item : Items().itemList) {
        if (item.isImportantItems) continue;
        EXPECT_FALSE(item.itemDescription.empty()) << EnumText(item.itemName);
        EXPECT_FALSE(item.zoomedObject.empty()) << EnumText(item.itemName);
        EXPECT_FALSE(item.sprite.empty()) << EnumText(item.itemName);
    }
}

TEST(ShippedContent, ObtainedMessagesNeitherHideTheStoryNorGoMissing) {
    struct Case {
        ItemName name;
        bool hidden;  // the story's own line comes before the hand-out, so the message would replace it
    };
    for (const Case& c : {
             Case{ItemName::IceAxe, true},      // quiz 0 tells what lay in the snow, then gives the axe
             Case{ItemName::FishingRod, true},  // the rod's making is told before it is given
             Case{ItemName::OthersHelp, true},  // the report's three lines come before the tick
             Case{ItemName::FireWood, false},   // sawing says nothing else
             Case{ItemName::FishHook, false},   // quiz 6 says nothing else
             Case{ItemName::MakeHouse, false},  // the snow cave says nothing else
             Case{ItemName::Compass, false},    // digging says nothing else
             Case{ItemName::Pot, false},
             Case{ItemName::Bottle, false},
             Case{ItemName::Worm, false},
             Case{ItemName::Water, false},
             Case{ItemName::BonFire, false},
             Case{ItemName::FireTorch, false},
         }) {
        const Item* item = FindItem(c.name);
        ASSERT_NE(item, nullptr) << EnumText(c.name);
        EXPECT_EQ(item->hideGetDialogue, c.hidden) << EnumText(c.name);
    }
}

TEST(ShippedContent, OnlyTheCaughtFishAndTheNeedsSkipTheBar) {
    // A carried item marked important would tick the checklist instead of entering the bar when picked up.
    std::set<ItemName> needs(std::begin(kTicked), std::end(kTicked));
    needs.erase(ItemName::SnowShoe);  // made and carried before it is worn
    for (const Item& item : Items().itemList)
        EXPECT_EQ(item.isImportantItems, needs.count(item.itemName) == 1) << EnumText(item.itemName);
}

TEST(ShippedContent, EventRecordsKeepTheRulesThatRelyOnThem) {
    // Events that must run again until they succeed, or whose flag means a solved quiz.
    const std::set<EventName> repeatable = {
        EventName::IsDropRock,
        EventName::GetWorm,
        EventName::CreateSnowShoe,
        EventName::CreateFishingRod,
        EventName::GetBottle,
        EventName::FetchWater,
        EventName::Fishing,
        EventName::DigItem0,
        EventName::DigItem1,
        EventName::DigItem2,
        EventName::TapSignalItem,
        EventName::CheckFire,
        EventName::CanBivouac,
        EventName::CheckTimeForSunMove,
        EventName::Check_goto_DarkCave,
        EventName::Check_goto_upperpos,
        EventName::Check_goto_bottompos,
        EventName::Check_goto_bigtreepos,
        EventName::Check_goto_riverside2,
        EventName::Quiz0,
        EventName::Quiz1,
        EventName::Quiz2,
        EventName::Quiz3,
        EventName::Quiz4,
        EventName::Quiz5,
        EventName::Quiz6,
        // A declined question must not disable the spot, the button or the snowshoes.
        EventName::GameOver,
        EventName::BadEnd1,
        EventName::BadEnd2,
        EventName::BadEnd3,
        EventName::PutSnowShoeOn,
        // The endings must play whenever the night decides on them.
        EventName::BadEnd6,
        EventName::SurviveEnd1,
        EventName::SurviveEnd2,
        EventName::SurviveEnd3,
        EventName::SurviveEnd4,
    };
    for (EventName name : repeatable) EXPECT_TRUE(EventOf(name).dontSave) << EnumText(name);
    // Arriving at the first view again must not replay the opening.
    EXPECT_FALSE(EventOf(EventName::OPEvent).dontSave);

    // Their callbacks must run whatever the player taps: a No would lose the traces or the report.
    for (EventName name : {EventName::CheckOthersHint1, EventName::CheckOthersHint2,
                           EventName::CheckOthersHint3, EventName::TapSignalItem})
        EXPECT_FALSE(EventOf(name).hasBranchEvent) << EnumText(name);

    // Questions that end the play or cost time must be declinable.
    for (EventName name :
         {EventName::BadEnd1, EventName::BadEnd2, EventName::BadEnd3, EventName::Check_goto_DarkCave,
          EventName::BadEnd6, EventName::GameOver, EventName::DigItem0, EventName::DigItem1,
          EventName::DigItem2, EventName::GetWorm, EventName::PutSnowShoeOn, EventName::Quiz0,
          EventName::Quiz5, EventName::CheckTimeForSunMove})
        EXPECT_TRUE(EventOf(name).hasBranchEvent) << EnumText(name);

    // Hiding the main interface is only undone by a No or by the play ending; a quiz opened from Yes would
    // leave the player without it.
    const std::set<EventName> hidesInterface = {EventName::Check_goto_DarkCave,
                                                EventName::BadEnd1,
                                                EventName::BadEnd2,
                                                EventName::BadEnd3,
                                                EventName::BadEnd6,
                                                EventName::GameOver};
    for (const Event& e : Events().eventList) {
        std::string name(EnumText(e.eventName));
        EXPECT_EQ(e.mainUIHideFlag, hidesInterface.count(e.eventName) == 1) << name;
        EXPECT_EQ(!e.yesOptionString.empty(), e.hasBranchEvent) << name;
        EXPECT_EQ(!e.noOptionString.empty(), e.hasBranchEvent) << name;
        EXPECT_GE(e.timeCost, 0) << name;
        if (!e.hasBranchEvent) {
            EXPECT_EQ(e.timeCost, 0) << name << ": a cost without a Yes is never charged";
        }
        ExpectFitsWindow(e.sentences, name);
    }
}

TEST(ShippedContent, EveryDialogueTheRulesOpenHasItsText) {
    for (EventName name : {
             EventName::OPEvent,
             EventName::HasSnowShoe,
             EventName::IsCatchSignal,
             EventName::IsDropRock,
             EventName::Check_goto_DarkCave,
             EventName::GetWorm,
             EventName::CanBivouac,
             EventName::PutSnowShoeOn,
             EventName::Quiz0,
             EventName::Quiz5,
             EventName::Quiz6,
             EventName::DigItem0,
             EventName::DigItem1,
             EventName::DigItem2,
             EventName::Check_goto_upperpos,
             EventName::Check_goto_bottompos,
             EventName::Check_goto_bigtreepos,
             EventName::Check_goto_riverside2,
             EventName::TapSignalItem,
             EventName::CantGo,
             EventName::CheckFire,
             EventName::BadEnd1,
             EventName::BadEnd2,
             EventName::BadEnd3,
             EventName::BadEnd6,
             EventName::CheckTimeForSunMove,
             EventName::GetBottle,
             EventName::GameOver,
             EventName::CheckOthersHint1,
             EventName::CheckOthersHint2,
             EventName::CheckOthersHint3,
         })
        EXPECT_FALSE(EventOf(name).sentences.empty()) << EnumText(name);
}

TEST(ShippedContent, OneHintPerRowInPanelOrder) {
    HintDataBase db = ReadHintDataBase(Load("hints.json"));
    ASSERT_EQ(db.hintsList.size(), static_cast<std::size_t>(EnumCount<HintName>()));
    for (std::size_t i = 0; i < db.hintsList.size(); ++i) {
        const Hint& h = db.hintsList[i];
        EXPECT_EQ(h.hintName, static_cast<HintName>(i)) << "row " << i;
        EXPECT_FALSE(h.hintTitle.empty() || h.hint1.empty() || h.hint2.empty() || h.answer.empty())
            << "row " << i;
    }
    // The generated puzzles' answers are composed into the fixed text at its empty quote.
    for (HintName name : {HintName::Quiz1Hint, HintName::Quiz2Hint, HintName::Quiz4Hint})
        EXPECT_NE(db.hintsList[static_cast<std::size_t>(name)].answer.find("「」"), std::string::npos)
            << EnumText(name);
}

TEST(ShippedContent, TenEndingsOfWhichTheFourSurvivalsAreMarked) {
    EndingDataBase db = ReadEndingDataBase(Load("endings.json"));
    ASSERT_EQ(db.endingList.size(), static_cast<std::size_t>(EnumCount<EndingName>()));
    const std::set<EndingName> survivals = {EndingName::SurviveEnd1, EndingName::SurviveEnd2,
                                            EndingName::SurviveEnd3, EndingName::SurviveEnd4};
    for (const Ending& e : db.endingList) {
        EXPECT_EQ(e.survivedEnding, survivals.count(e.endingName) == 1) << EnumText(e.endingName);
        EXPECT_FALSE(e.endingNameForDisplay.empty() || e.endingDescription.empty()) << EnumText(e.endingName);
    }
}

TEST(ShippedContent, ChecklistRowsNameRealNeedsAndCoverEveryTick) {
    ContentNode root = Load("inventory.json");
    std::int32_t slots = root["slotOfNum"].Int();
    // A player who picks up everything before laying the cave and the fire holds fifteen at once:
    // knife, ice axe, branch, rope, firewood, shovel, tin sheet, straight branch, worm, stones,
    // compass part, compass, lighter, phone and pot. The story must never refuse one of them.
    EXPECT_GE(slots, 15);
    EXPECT_LE(slots, InventoryContent::maxSlots);
    std::vector<ItemName> rows;
    root["requiredItems"].Each([&](const ContentNode& row) {
        ItemName name = ReadEnum<ItemName>(row["itemName"]);
        std::string where(EnumText(name));
        EXPECT_NE(name, ItemName::NONE);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), name), 0) << where;
        EXPECT_NE(FindItem(name), nullptr) << where << ": its tick names it";
        EXPECT_FALSE(row["caption"].String().empty()) << where;
        for (const char* key : {"itemDescriptinHide", "itemDescriptinUnHide"}) {
            auto sentences = row[key].Strings();
            EXPECT_FALSE(sentences.empty()) << where << " " << key;
            ExpectFitsWindow(sentences, where + " " + key);
        }
        rows.push_back(name);
    });
    for (ItemName name : kTicked)
        EXPECT_NE(std::find(rows.begin(), rows.end(), name), rows.end()) << EnumText(name);
}

}  // namespace
}  // namespace yuki
