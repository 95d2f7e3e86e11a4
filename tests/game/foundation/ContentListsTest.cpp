/*
 * Feeds small JSON texts through ContentNode::Parse into the event, item and ending readers and
 * checks both what they return and the exact error text. Good input is read directly and its
 * fields compared. Bad input runs inside ContentErrorOf, whose text has to name the source, the
 * path to the faulty entry and the rule it broke, so rewording an error in a reader fails here.
 */
#include <gtest/gtest.h>

#include "game/foundation/ContentLists.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

// Writes `count` events whose names and ids both equal their index, then spoils at most one name
// and one id. With swapAt 5, entry 5 carries the name of event 6; with badIdAt 7, entry 7 carries
// id 99. The default -1 matches no index.
std::string EventsJson(int count, int swapAt = -1, int badIdAt = -1) {
    std::string s = "{\"eventList\": [";
    for (int i = 0; i < count; ++i) {
        int name = i == swapAt ? i + 1 : i;
        int id = i == badIdAt ? 99 : i;
        s += (i ? "," : "") + std::string("{\"eventName\": \"") +
             std::string(EnumText(static_cast<EventName>(name))) + "\", \"eventID\": " + std::to_string(id) +
             "}";
    }
    return s + "]}";
}

TEST(ContentLists, EventListMustHoldEveryEventInValueOrder) {
    auto db = ReadEventDataBase(ContentNode::Parse(EventsJson(48), "events.json"));
    ASSERT_EQ(db.eventList.size(), 48u);
    EXPECT_EQ(db.eventList[19].eventName, EventName::Fishing);

    struct Case {
        std::string json, error;
    };
    // The cut-off text is 15 characters long, so its error points to column 16, just past the end.
    for (const auto& c : std::vector<Case>{
             {EventsJson(47), "events.json: /eventList: needs 48 events, has 47"},
             {EventsJson(48, 5), "events.json: /eventList/5: event 5 must be GetWorm"},
             {EventsJson(48, -1, 7), "events.json: /eventList/7: eventID must be 7"},
             {"{\"eventList\": 3}", "events.json: /eventList: expected a list"},
             {"{\"events\": []}", "events.json: /: missing field \"eventList\""},
             {"{\"eventList\": [", "events.json: line 1, column 16: not valid JSON"},
         }) {
        // Parsing happens inside the lambda so that syntax errors are caught the same way as the
        // readers' own.
        EXPECT_EQ(ContentErrorOf([&] { ReadEventDataBase(ContentNode::Parse(c.json, "events.json")); }),
                  c.error);
    }
}

TEST(ContentLists, ItemsReadWithDefaultsAndRefuseUnknownOrRepeatedNames) {
    auto db = ReadItemDataBase(ContentNode::Parse(
        R"({"itemList": [{"itemName": "Knife", "itemNameForDisplay": "ナイフ", "itemDescription": ["よく切れる。"],
            "isImportantItems": true}]})",
        "items.json"));
    ASSERT_EQ(db.itemList.size(), 1u);
    EXPECT_EQ(db.itemList[0].itemName, ItemName::Knife);
    EXPECT_EQ(db.itemList[0].itemNameForDisplay, "ナイフ");
    EXPECT_TRUE(db.itemList[0].isImportantItems);
    // The JSON leaves this field out, so false is its default.
    EXPECT_FALSE(db.itemList[0].hideGetDialogue);

    EXPECT_EQ(ContentErrorOf([] {
                  ReadItemDataBase(ContentNode::Parse(
                      R"({"itemList": [{"itemName": "Spoon", "itemNameForDisplay": "x"}]})", "items.json"));
              }),
              "items.json: /itemList/0/itemName: unknown name \"Spoon\"");
    EXPECT_EQ(ContentErrorOf([] {
                  ReadItemDataBase(
                      ContentNode::Parse(R"({"itemList": [{"itemName": "Pot", "itemNameForDisplay": "a"},
                      {"itemName": "Pot", "itemNameForDisplay": "b"}]})",
                                         "items.json"));
              }),
              "items.json: /itemList/1: \"Pot\" appears twice");
}

TEST(ContentLists, EndingNumbersAreDistinctFlagIndices) {
    auto ending = [](const char* name, int no) {
        return std::string("{\"endingName\": \"") + name + "\", \"endingNo\": " + std::to_string(no) +
               ", \"endingNameForDisplay\": \"t\", \"endingDescription\": \"d\", \"survivedEnding\": false}";
    };
    // The names differ, so only the shared number 0 can be refused, and the later entry is blamed.
    EXPECT_EQ(
        ContentErrorOf([&] {
            ReadEndingDataBase(ContentNode::Parse(
                "{\"endingList\": [" + ending("BadEnd1", 0) + "," + ending("BadEnd2", 0) + "]}", "e.json"));
        }),
        "e.json: /endingList/1: endingNo 0 appears twice");
    // The ten endings give flag indices 0 to 9, which makes 10 the first number past them.
    EXPECT_EQ(ContentErrorOf([&] {
                  ReadEndingDataBase(
                      ContentNode::Parse("{\"endingList\": [" + ending("BadEnd1", 10) + "]}", "e.json"));
              }),
              "e.json: /endingList/0: endingNo out of range");
}

}  // namespace
}  // namespace yuki
