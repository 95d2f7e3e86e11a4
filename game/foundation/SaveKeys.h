#pragma once

#include <array>
#include <string_view>

namespace yuki {

// The fixed keys of the save store. Their strings are stored on players' devices: never rename them.
namespace SaveKeys {
inline constexpr std::string_view SceneState = "SceneState";
inline constexpr std::string_view OwnedItems = "OwnedItems";
inline constexpr std::string_view OwnedRequiredItems = "OwnedRequiredItems";
inline constexpr std::string_view FieldItemsState = "FieldItemsState";
inline constexpr std::string_view EventFlagList = "EventFlagList";
inline constexpr std::string_view Quiz1Data = "Quiz1Data";
inline constexpr std::string_view Quiz1Answer = "Quiz1Answer";
inline constexpr std::string_view Quiz2Data = "Quiz2Data";
inline constexpr std::string_view Quiz2AnswerCells = "Quiz2AnswerCells";
inline constexpr std::string_view Quiz2AnswerCost = "Quiz2AnswerCost";
inline constexpr std::string_view Quiz4Answer = "Quiz4Answer";
inline constexpr std::string_view Quiz4MapData = "Quiz4MapData";
inline constexpr std::string_view Quiz4FillingNumbers = "Quiz4FillingNumbers";
inline constexpr std::string_view CurrentTime = "CurrentTime";
inline constexpr std::string_view EndingFlagList = "EndingFlagList";
inline constexpr std::string_view SurvivedFlag = "SurvivedFlag";
inline constexpr std::string_view TitleSceneButton = "TitleSceneButton";

// The keys of one play-through, in the order a restart deletes them. The ending records, the
// survived flag and the bonus-mode marker belong to the player and outlive every play.
inline constexpr std::array<std::string_view, 14> playThrough = {
    SceneState,  OwnedItems,   OwnedRequiredItems,  FieldItemsState,  EventFlagList,
    Quiz1Data,   Quiz1Answer,  Quiz2Data,           Quiz2AnswerCells, Quiz2AnswerCost,
    Quiz4Answer, Quiz4MapData, Quiz4FillingNumbers, CurrentTime,
};
}  // namespace SaveKeys

}  // namespace yuki
