/*
 * Feeds hand-written JSON through ContentNode::Parse into ReadInventoryContent and checks both
 * outcomes. A good document keeps its slot count and the order of its rows; a bad one gives an
 * error holding the reason and the document's name. The cases share one valid row and one wrapper,
 * so a refusal comes from the part that was changed.
 */
#include <gtest/gtest.h>

#include "game/inventory/InventoryContent.h"
#include "tests/support/ContentErrors.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

// A row that is accepted as it stands, so a case that repeats it or changes the slot count fails
// for that alone.
constexpr const char* kRow =
    R"({"itemName": "SnowShoe", "caption": "かんじき", "itemDescriptinHide": ["a"], "itemDescriptinUnHide": ["b"]})";

// Both arguments go in unescaped: slots as a bare number, rows as finished objects that the caller
// has already joined with commas.
std::string Document(const std::string& slots, const std::string& rows) {
    return R"({"slotOfNum": )" + slots + R"(, "requiredItems": [)" + rows + "]}";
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
    EXPECT_EQ(content.requiredItems[1].itemDescriptinHide, (std::vector<std::string>{"c", "d"}));
}

TEST(InventoryContent, RefusesWhatTheGameCannotShowOrTick) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // 0 and 17 lie just outside the allowed range of 1 to 16.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error =
            ContentErrorOf([&] { ReadInventoryContent(ContentNode::Parse(c.text, "inv.json")); });
        EXPECT_FALSE(error.empty()) << "accepted";
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("inv.json"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace yuki
