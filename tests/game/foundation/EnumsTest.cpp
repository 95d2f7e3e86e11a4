/*
 * Pins the numeric values and counts of the game's enums, then checks the conversions between
 * value, number and text. Unknown text or numbers have to come back as nullopt.
 */
#include <gtest/gtest.h>

#include "game/foundation/Enums.h"

namespace yuki {
namespace {

// Saved lists hold these numbers, so an enumerator inserted in the middle shifts the meaning of
// old saves: one added before MakeHouse would move it from 27 to 28. NONE is included in the
// count, hence 50 items with NONE at 49.
TEST(Enums, StoredValuesStayWhereSaveDataExpectsThem) {
    EXPECT_EQ(EnumCount<ItemName>(), 50);
    EXPECT_EQ(static_cast<int>(ItemName::NONE), 49);
    EXPECT_EQ(static_cast<int>(ItemName::SmartPhone_on), 14);
    EXPECT_EQ(static_cast<int>(ItemName::MakeHouse), 27);
    EXPECT_EQ(static_cast<int>(ItemName::Fire_Set), 43);
    EXPECT_EQ(EnumCount<EventName>(), 49);
    EXPECT_EQ(static_cast<int>(EventName::NONE), 48);
    EXPECT_EQ(static_cast<int>(EventName::Fishing), 19);
    EXPECT_EQ(static_cast<int>(EventName::CompassPart_Set), 36);
    EXPECT_EQ(static_cast<int>(EventName::SurviveEnd4), 47);
    EXPECT_EQ(EnumCount<HintName>(), 22);
    EXPECT_EQ(static_cast<int>(HintName::SunMove), 17);
    EXPECT_EQ(EnumCount<EndingName>(), 10);
    EXPECT_EQ(static_cast<int>(EndingName::SurviveEnd1), 6);
    EXPECT_EQ(EnumCount<OneShotAudioName>(), 15);
    EXPECT_EQ(static_cast<int>(OneShotAudioName::ED), 13);
}

TEST(Enums, NamesRoundTripAndForeignValuesAreRefused) {
    for (int i = 0; i < EnumCount<ItemName>(); ++i) {
        auto name = static_cast<ItemName>(i);
        EXPECT_EQ(EnumFromText<ItemName>(EnumText(name)), name);
    }
    EXPECT_EQ(EnumText(ItemName::Compass_Part), "Compass_Part");
    EXPECT_EQ(EnumFromText<EventName>("Nothing"), std::nullopt);
    // The accepted range ends at 49; 50 equals the count and is already outside.
    EXPECT_EQ(EnumFromValue<ItemName>(49), ItemName::NONE);
    EXPECT_EQ(EnumFromValue<ItemName>(50), std::nullopt);
    EXPECT_EQ(EnumFromValue<ItemName>(-1), std::nullopt);
}

}  // namespace
}  // namespace yuki
