#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "game/foundation/Records.h"
#include "game/inventory/InventoryContent.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/Frames.h"

namespace yuki {
class Camera;
class CameraController;
class CanvasGroup;
class Dialogue;
class EventManager;
class FieldItemManager;
class GameObject;
class ItemBox;
class RequiredItemBox;
class SaveDataManager;
class ScreenManager;
class TimeController;
}  // namespace yuki

namespace yuki::test {

// One record for each event in value order, its id its value and its one line its name; `edit` may
// change each.
EventDataBase EveryEvent(const std::function<void(Event&)>& edit = {});

// Where the camera's views stand: ten scenes of four directions each.
struct CameraRig {
    // Where a view stands; none: every view at the origin.
    std::function<Vec3(int scene, int direction)> view;
    // Where a scene's zoom point stands; none (or nullopt for a scene): no zoom point there.
    std::function<std::optional<Vec3>(int scene)> zoom;
};

// The managers of a game scene, wired by hand the way the game's start-up wires them, for the
// fixtures that want only some of them. Each Build* makes one part into the current world; a
// fixture calls the ones it needs, in the order the parts must wake in.
class SessionParts {
  public:
    using Lines = std::vector<std::string>;

    // The save data manager over `store`.
    void BuildSave();
    // A canvas stretched over the screen; with a group, the main UI's fade group on it.
    void BuildCanvas(bool withGroup, const char* name = "Canvas");
    // The item catalogue, one record per item named after it (`edit` may change each), and a
    // bar of `slots` slots.
    void BuildItemBar(int slots, const std::function<void(Item&)>& edit = {});
    // The checklist, one row per need, captioned with its name.
    void BuildChecklist(const std::vector<ItemName>& needs, const std::vector<std::string>& hidden = {},
                        const std::vector<std::string>& shown = {});
    void BuildDialogue();
    void BuildScreen();
    // The clock, turning a sun of its own.
    void BuildClock();
    // The field items `names` under "Field", each shown at the start if `shown` says so.
    void BuildField(const std::vector<ItemName>& names, const std::function<bool(ItemName)>& shown);
    // The camera over ten scenes, set at scene 0, direction 0.
    void BuildCamera(const CameraRig& rig = {});
    void BuildEvents(EventDataBase records);

    void Frames(int n) { StepFrames(world, n); }
    void Seconds(double s) { StepSeconds(world, s); }

    // Gives `items`, selects the slot of `selected` (NONE: no selection) and closes the dialogue.
    void Hold(const std::vector<ItemName>& items, ItemName selected = ItemName::NONE);
    // Gives `items` and closes the dialogue, leaving the selection alone.
    void Give(const std::vector<ItemName>& items);
    void CloseDialogue();

    // The open dialogue's shown line and the ones queued behind it; none when it is closed.
    Lines DialogueLines() const;
    // The dialogue's lines once `frames` frames have typed them out.
    Lines Said(int frames = 90);
    // The dialogue is typing `line`, with `after` more lines queued behind it.
    bool Typing(const std::string& line, std::size_t after = 0) const;

    bool Flag(EventName name) const;
    bool Present(ItemName name) const;

    AudioRecorder sound;
    MemorySaveStore store;
    World world;
    GameObject* canvas = nullptr;
    CanvasGroup* mainUI = nullptr;
    SaveDataManager* save = nullptr;
    ItemBox* box = nullptr;
    RequiredItemBox* checklist = nullptr;
    Dialogue* dialogue = nullptr;
    ScreenManager* screen = nullptr;
    TimeController* clock = nullptr;
    FieldItemManager* fieldItems = nullptr;
    Camera* eye = nullptr;
    CameraController* camera = nullptr;
    EventManager* events = nullptr;
};

}  // namespace yuki::test
