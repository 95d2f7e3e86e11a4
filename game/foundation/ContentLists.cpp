/*
 * Turns the authored content lists into record databases, throwing at the first fault so that no
 * partly checked list is returned. Each list reader builds one record per entry through a small
 * entry reader, then checks what lookups depend on: unique names for items, hints and endings, and
 * a fixed position for events. Fields that may be left out are read with a fallback or behind a
 * Has test.
 */
#include "game/foundation/ContentLists.h"

#include <set>

namespace yuki {
namespace {

Item ReadItem(const ContentNode& n) {
    return Item{ReadEnum<ItemName>(n["itemName"]),
                n["itemNameForDisplay"].String(),
                n.String("sprite", ""),
                n.String("zoomedObject", ""),
                n.Has("itemDescription") ? n["itemDescription"].Strings() : std::vector<std::string>{},
                n.Bool("isImportantItems", false),
                n.Bool("hideGetDialogue", false)};
}

Event ReadEvent(const ContentNode& n) {
    return Event{ReadEnum<EventName>(n["eventName"]),
                 n["eventID"].Int(),
                 n.Has("sentences") ? n["sentences"].Strings() : std::vector<std::string>{},
                 n.Bool("mainUIHideFlag", false),
                 n.Bool("dontSave", false),
                 n.Bool("hasBranchEvent", false),
                 n.String("yesOptionString", ""),
                 n.String("noOptionString", ""),
                 n.Int("timeCost", 0)};
}

Hint ReadHint(const ContentNode& n) {
    return Hint{ReadEnum<HintName>(n["hintName"]),
                n["hintTitle"].String(),
                n["hint1"].String(),
                n["hint2"].String(),
                n["answer"].String(),
                n.String("answerImage", "")};
}

Ending ReadEnding(const ContentNode& n) {
    return Ending{ReadEnum<EndingName>(n["endingName"]), n["endingNo"].Int(),
                  n["endingNameForDisplay"].String(), n["endingDescription"].String(),
                  n["survivedEnding"].Bool()};
}

// Every key at most once: lookups take the first match, so a repeat would be dead content.
template <class Key>
void CheckUnique(const ContentNode& entry, std::set<Key>& seen, Key key) {
    // The insert both tests and records the key: its second value is false when the key was there
    // already, so the fault is reported on the later entry.
    if (!seen.insert(key).second) entry.Fail("\"" + std::string(EnumText(key)) + "\" appears twice");
}

}  // namespace

ItemDataBase ReadItemDataBase(const ContentNode& root) {
    ItemDataBase db;
    std::set<ItemName> seen;
    root["itemList"].Each([&](const ContentNode& n) {
        db.itemList.push_back(ReadItem(n));
        CheckUnique(n, seen, db.itemList.back().itemName);
    });
    return db;
}

EventDataBase ReadEventDataBase(const ContentNode& root) {
    EventDataBase db;
    ContentNode list = root["eventList"];
    const auto expected = static_cast<std::size_t>(EnumCount<EventName>() - 1);  // every event but NONE
    // With the count right and each position tied to one name below, a missing or repeated event
    // cannot pass, so no set of seen names is needed.
    if (list.size() != expected)
        list.Fail("needs " + std::to_string(expected) + " events, has " + std::to_string(list.size()));
    list.Each([&](const ContentNode& n) {
        Event e = ReadEvent(n);
        // The number of events already read is this entry's index. For the third entry it is 2, so
        // both its name's enumeration value and its eventID must be 2.
        auto position = static_cast<std::int32_t>(db.eventList.size());
        if (static_cast<std::int32_t>(e.eventName) != position)
            n.Fail("event " + std::to_string(position) + " must be " +
                   std::string(EnumText(static_cast<EventName>(position))));
        if (e.eventID != position) n.Fail("eventID must be " + std::to_string(position));
        db.eventList.push_back(std::move(e));
    });
    return db;
}

HintDataBase ReadHintDataBase(const ContentNode& root) {
    HintDataBase db;
    std::set<HintName> seen;
    root["hintsList"].Each([&](const ContentNode& n) {
        db.hintsList.push_back(ReadHint(n));
        CheckUnique(n, seen, db.hintsList.back().hintName);
    });
    return db;
}

namespace {
std::string WithNumber(std::string label, std::int32_t number) {
    // Only the first placeholder is replaced: "Ending No.{number}" with 3 gives "Ending No.3". The
    // label is a copy, so the database keeps its pattern for the next number.
    std::size_t at = label.find("{number}");
    if (at != std::string::npos)
        label.replace(at, std::string_view("{number}").size(), std::to_string(number));
    return label;
}
void ReadNumberLabel(const ContentNode& root, const char* key, std::string& label) {
    // The label arrives holding the record's default, which stays when the content lacks the key.
    // That default has the placeholder, so the fault below can only concern text from the content.
    label = root.String(key, label);
    if (label.find("{number}") == std::string::npos) root[key].Fail("has no {number}");
}
}  // namespace

std::string EndingDataBase::NumberLabel(std::int32_t endingNo) const {
    return WithNumber(numberLabel, endingNo);
}
std::string EndingDataBase::RowNumberLabel(std::int32_t endingNo) const {
    return WithNumber(rowNumberLabel, endingNo);
}

EndingDataBase ReadEndingDataBase(const ContentNode& root) {
    EndingDataBase db;
    ReadNumberLabel(root, "numberLabel", db.numberLabel);
    ReadNumberLabel(root, "rowNumberLabel", db.rowNumberLabel);
    std::set<EndingName> seen;
    std::set<std::int32_t> numbers;
    root["endingList"].Each([&](const ContentNode& n) {
        Ending e = ReadEnding(n);
        CheckUnique(n, seen, e.endingName);
        // Numbers run from 0 to one less than the count of ending names, each used once. Unlike
        // events, endings may stand in any order, and the list may be shorter than the
        // enumeration.
        if (e.endingNo < 0 || e.endingNo >= EnumCount<EndingName>()) n.Fail("endingNo out of range");
        if (!numbers.insert(e.endingNo).second)
            n.Fail("endingNo " + std::to_string(e.endingNo) + " appears twice");
        // Moved last, because the checks above still read the record.
        db.endingList.push_back(std::move(e));
    });
    return db;
}

}  // namespace yuki
