/*
 * Parses small JSON documents with ReadInventoryContent and checks either the content that comes
 * out or the text of the error. Document assembles each input from ready-made fragments, so a case
 * spells out only the part it is about. For refusals, ContentErrorOf runs the parse and hands back
 * the error text, and an empty text counts as an accepted document.
 */
#include <gtest/gtest.h>

#include "game/inventory/InventoryContent.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

// One complete row that the reader accepts, so a refusal case built on it is refused for its own
// defect and not for the row.
constexpr const char* kRow =
    R"({"itemName": "SnowShoe", "caption": "かんじき", "itemDescriptinHide": ["a"], "itemDescriptinUnHide": ["b"]})";

// The fragments are pasted in unquoted and unchecked. `slots` therefore becomes a bare JSON
// number, and `more` lands right behind the closing bracket of the rows, so it must bring its own
// leading comma.
std::string Document(const std::string& slots, const std::string& rows, const std::string& more = "") {
    return R"({"slotOfNum": )" + slots + R"(, "requiredItems": [)" + rows + "]" + more + "}";
}

TEST(InventoryContent, ReadsSlotsAndRowsInOrder) {
    std::string second =
        R"({"itemName": "Fish", "caption": "魚", "itemDescriptinHide": ["c", "d"], "itemDescriptinUnHide": ["e"]})";
    auto content =
        ReadInventoryContent(ContentNode::Parse(Document("6", std::string(kRow) + "," + second), "inv.json"));
    EXPECT_EQ(content.slotOfNum, 6);
    ASSERT_EQ(content.requiredItems.size(), 2u);
    EXPECT_EQ(content.requiredItems[0].itemName, ItemName::SnowShoe);
    EXPECT_EQ(content.requiredItems[1].caption, "魚");
    // Two hidden sentences against one unhidden show that the order is kept and the two lists are
    // not mixed up.
    EXPECT_EQ(content.requiredItems[1].itemDescriptinHide, (std::vector<std::string>{"c", "d"}));
}

// What is written on the zoom objects, and which of them have a back to turn to, with the button's caption.
TEST(InventoryContent, ReadsTheWritingOnZoomObjectsAndTheTwoSidedOnes) {
    auto content = ReadInventoryContent(ContentNode::Parse(
        Document("4", kRow,
                 R"(, "zoomedWriting": [{"zoomedObject": "Note", "lines": ["①=2", "②=①×2"]}],)"
                 R"( "zoomedTwoSided": ["Memo"], "zoomedFlipCaption": "裏返す")"),
        "inv.json"));
    EXPECT_EQ(content.zoomedWriting.at("Note"), (std::vector<std::string>{"①=2", "②=①×2"}));
    EXPECT_EQ(content.zoomedTwoSided, std::vector<std::string>{"Memo"});
    EXPECT_EQ(content.zoomedFlipCaption, "裏返す");
    // Without the optional keys the document still reads, leaving both collections empty.
    auto plain = ReadInventoryContent(ContentNode::Parse(Document("4", kRow), "inv.json"));
    EXPECT_TRUE(plain.zoomedWriting.empty());
    EXPECT_TRUE(plain.zoomedTwoSided.empty());
}

TEST(InventoryContent, RefusesWhatTheGameCannotShowOrTick) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // `reason` is only a fragment of the expected message. Slot counts 0 and 17 sit just outside
    // the accepted range of 1 to 16. A missing flip caption and an empty one are separate cases
    // with different messages.
    const Case cases[] = {
        {"no slots", Document("0", kRow), "between 1 and 16"},
        {"more slots than two rows hold", Document("17", kRow), "between 1 and 16"},
        {"a row of an unknown need", Document("4", R"({"itemName": "Snowman"})"), "unknown name"},
        {"a row twice", Document("4", std::string(kRow) + "," + kRow), "appears twice"},
        {"a row without its sentences",
         Document(
             "4",
             R"({"itemName": "Fish", "caption": "魚", "itemDescriptinHide": [], "itemDescriptinUnHide": ["x"]})"),
         "at least one sentence"},
        {"writing on no object",
         Document("4", kRow, R"(, "zoomedWriting": [{"zoomedObject": "", "lines": []}])"),
         "names no zoom object"},
        {"one object written twice",
         Document(
             "4", kRow,
             R"(, "zoomedWriting": [{"zoomedObject": "A", "lines": ["1"]}, {"zoomedObject": "A", "lines": []}])"),
         "written twice"},
        {"a turn-over button without its caption", Document("4", kRow, R"(, "zoomedTwoSided": ["Memo"])"),
         "zoomedFlipCaption"},
        {"a turn-over button with an empty caption",
         Document("4", kRow, R"(, "zoomedTwoSided": ["Memo"], "zoomedFlipCaption": "")"), "needs a caption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parse runs inside the lambda too, so an error from either step is caught.
        const std::string error =
            ContentErrorOf([&] { ReadInventoryContent(ContentNode::Parse(c.text, "inv.json")); });
        EXPECT_FALSE(error.empty()) << "accepted";
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The name given to Parse must come back in the message, so that the faulty content file
        // can be found.
        EXPECT_NE(error.find("inv.json"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace yuki
