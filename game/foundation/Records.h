#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/Enums.h"

namespace yuki {

class GameObject;
class Transform;

// One entry of the item list. Pictures and zoom objects are named; the
// managers that show them look the names up in the loaded content.
struct Item {
    ItemName itemName = ItemName::NONE;
    std::string itemNameForDisplay;
    std::string sprite;
    std::string zoomedObject;
    std::vector<std::string> itemDescription;
    bool isImportantItems = false;
    bool hideGetDialogue = false;
};

struct Event {
    EventName eventName = EventName::NONE;
    std::int32_t eventID = 0;
    std::vector<std::string> sentences;
    bool mainUIHideFlag = false;
    bool dontSave = false;
    bool hasBranchEvent = false;
    std::string yesOptionString;
    std::string noOptionString;
    std::int32_t timeCost = 0;
};

struct Hint {
    HintName hintName = HintName::Quiz0Hint;
    std::string hintTitle;
    std::string hint1;
    std::string hint2;
    std::string answer;
    std::string answerImage;  // empty when the answer has no picture
};

struct Ending {
    EndingName endingName = EndingName::BadEnd1;
    std::int32_t endingNo = 0;
    std::string endingNameForDisplay;
    std::string endingDescription;
    bool survivedEnding = false;
};

// A grid position of the puzzles: column x, row y.
struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Cell&) const = default;
};

// A scene's viewpoints in turning order, and its zoom points.
struct PositionList {
    std::vector<Transform*> List;
    std::vector<Transform*> ZoomList;
};

// A scene's three groups of tap targets; each group is shown or hidden whole.
struct ColliderList {
    GameObject* collider_for_move_List = nullptr;
    GameObject* collider_for_event_List = nullptr;
    GameObject* collider_for_zoom_List = nullptr;
};

struct ItemDataBase {
    std::vector<Item> itemList;
};
struct EventDataBase {
    std::vector<Event> eventList;
};
struct HintDataBase {
    std::vector<Hint> hintsList;
};
struct EndingDataBase {
    std::vector<Ending> endingList;
    // How an ending's number is written on its card and on its gallery row; {number} stands for it.
    std::string numberLabel = "Ending No.{number}";
    std::string rowNumberLabel = "Ending\nNo.{number}";

    std::string NumberLabel(std::int32_t endingNo) const;
    std::string RowNumberLabel(std::int32_t endingNo) const;
};

}  // namespace yuki
