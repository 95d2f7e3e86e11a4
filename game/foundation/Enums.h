/*
 * Defines the game's enumerations together with their member names as text, both generated from
 * one list so that they cannot drift apart. Each list macro applies X to every member;
 * YUKI_DECLARE_ENUM expands it once for the enum, once for the array size and once for the names.
 * The templates at the end use that array to convert between values, content text and stored
 * numbers, with an empty result for whatever does not belong.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The game's shared vocabulary. The numeric values are stored in save data and
// index lists, so members are only ever appended, never renumbered.
namespace yuki {

// The lists stay laid out by hand: clang-format 14 re-wraps these macros differently on each run.
// clang-format off
#define YUKI_ITEM_NAMES(X)                                                                                    \
    X(Compass) X(Compass_Part) X(FireWood) X(FishHook) X(FishingRod) X(Fish) X(Knife) X(Lighter) X(Pot)       \
    X(Rock_Firebase) X(Rope) X(Saw) X(Shovel) X(SmartPhone_off) X(SmartPhone_on) X(SnowShoe)                  \
    X(SnowShoe_Branch) X(String) X(Worm) X(IceAxe) X(Bottle) X(Obstacle_tree) X(Food) X(Water) X(SleepingBag) \
    X(BonFire) X(Zelt) X(MakeHouse) X(CallForHelp) X(OthersHelp) X(CrowBar) X(DropRock) X(GimicIce)           \
    X(RiverWater) X(FleshCube) X(FireTorch) X(Rod_Branch) X(Terrain_NoBase) X(Terrain_Base)                   \
    X(EventBivouacCollider) X(Zoom_SnowCaveCollider) X(FireBase_Set) X(FireWood_Set) X(Fire_Set)              \
    X(Compass_Part_Set) X(Quiz0Hint) X(Quiz4Hint) X(Quiz5Hint) X(Quiz6Hint) X(NONE)

// NONE has to be the last member: ReadEventDataBase expects one record for each member before it,
// at the index equal to its value.
#define YUKI_EVENT_NAMES(X)                                                                                    \
    X(OPEvent) X(HasSnowShoe) X(IsCatchSignal) X(IsDropRock) X(Check_goto_DarkCave) X(GetWorm) X(CanBivouac)   \
    X(PutSnowShoeOn) X(CreateSnowShoe) X(DangerZone) X(Quiz0) X(Quiz1) X(Quiz2) X(Quiz3) X(Quiz4) X(Quiz5)     \
    X(Quiz6) X(DigItem0) X(DigItem1) X(Fishing) X(Check_goto_upperpos) X(Check_goto_bottompos)                 \
    X(Check_goto_bigtreepos) X(Check_goto_riverside2) X(TapSignalItem) X(CantGo) X(CheckFire) X(BadEnd1)       \
    X(BadEnd2) X(BadEnd3) X(BadEnd4) X(BadEnd5) X(BadEnd6) X(SurviveEnd1) X(SurviveEnd2) X(SurviveEnd3)        \
    X(CompassPart_Set) X(CheckTimeForSunMove) X(GetBottle) X(CreateFishingRod) X(FetchWater) X(DigItem2)       \
    X(GameOver) X(CheckOthersHint1) X(CheckOthersHint2) X(CheckOthersHint3) X(OthersHelpFlag) X(SurviveEnd4)   \
    X(NONE)

#define YUKI_HINT_NAMES(X)                                                                                   \
    X(Quiz0Hint) X(Quiz1Hint) X(HowToCreateSnowShoe) X(GotoBigtree) X(Quiz2Hint) X(WhereIsQuiz3Hint)         \
    X(Quiz3Hint) X(FireSetHint) X(HowToCreateHook) X(HowToCreateFishingRod) X(DarkCaveHint) X(GetBottleHint) \
    X(MoveRockHint) X(HowToSwitchSmartPhone) X(Quiz4Hint) X(WhereIsPot) X(HowToTell) X(SunMove)              \
    X(HowToFishing) X(Quiz5Hint) X(WhereIsSleepingBag) X(OtherHelp)

// There is no NONE here, so the full count is the number of endings. Names shared with EventName
// have other values there (BadEnd1 is 0 here and 27 in EventName), so never cast between the two.
#define YUKI_ENDING_NAMES(X) \
    X(BadEnd1) X(BadEnd2) X(BadEnd3) X(BadEnd4) X(BadEnd5) X(BadEnd6) X(SurviveEnd1) X(SurviveEnd2) X(SurviveEnd3) X(SurviveEnd4)

#define YUKI_ONE_SHOT_AUDIO_NAMES(X)                                                                            \
    X(button) X(call) X(fired) X(fish) X(fishing) X(helicopter) X(inspiration) X(walk1) X(walk2) X(get) X(dig) \
    X(split) X(firewood) X(ED) X(endsound)

// clang-format on

#define YUKI_ENUM_MEMBER(name) name,
// The text is the member's exact spelling, so renaming a member also changes the name that content
// must use.
#define YUKI_ENUM_TEXT(name) #name,
#define YUKI_ENUM_COUNT(name) +1

// Values follow list order from 0, which makes a member's value its index in `names`. The array
// size expands to 0 +1 +1 and so on, one +1 for each member.
#define YUKI_DECLARE_ENUM(Type, LIST)                                                    \
    enum class Type : std::int32_t { LIST(YUKI_ENUM_MEMBER) };                           \
    template <>                                                                          \
    struct EnumInfo<Type> {                                                              \
        static constexpr std::array<std::string_view, 0 LIST(YUKI_ENUM_COUNT)> names = { \
            LIST(YUKI_ENUM_TEXT)};                                                       \
    };

// Declared without a body, so using the helpers below on an enumeration not made by the macro
// fails to compile. It must come before the specialisations that follow.
template <class E>
struct EnumInfo;

YUKI_DECLARE_ENUM(ItemName, YUKI_ITEM_NAMES)
YUKI_DECLARE_ENUM(EventName, YUKI_EVENT_NAMES)
YUKI_DECLARE_ENUM(HintName, YUKI_HINT_NAMES)
YUKI_DECLARE_ENUM(EndingName, YUKI_ENDING_NAMES)
YUKI_DECLARE_ENUM(OneShotAudioName, YUKI_ONE_SHOT_AUDIO_NAMES)

#undef YUKI_DECLARE_ENUM
#undef YUKI_ENUM_COUNT
#undef YUKI_ENUM_TEXT
#undef YUKI_ENUM_MEMBER

template <class E>
constexpr int EnumCount() {
    // Counts NONE too, where the list has it.
    return static_cast<int>(EnumInfo<E>::names.size());
}

template <class E>
constexpr std::string_view EnumText(E value) {
    // A negative value turns into a huge index, so this one comparison covers both ends; a value
    // outside the list gives an empty text.
    auto i = static_cast<std::size_t>(value);
    return i < EnumInfo<E>::names.size() ? EnumInfo<E>::names[i] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumFromText(std::string_view text) {
    // The match is exact, including case: "Compass" gives the member, "compass" gives nothing,
    // which ReadEnum reports as a content fault.
    for (std::size_t i = 0; i < EnumInfo<E>::names.size(); ++i)
        if (EnumInfo<E>::names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

// A stored number that belongs to the enumeration, or nothing (damaged or foreign data).
template <class E>
constexpr std::optional<E> EnumFromValue(std::int64_t value) {
    // Tested at 64 bits before narrowing: 4294967296 cut to 32 bits would become 0 and pass for
    // the first member.
    if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}

}  // namespace yuki
