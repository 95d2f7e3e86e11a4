#pragma once

#include <cstdint>
#include <string>

#include "engine/core/SingleInstance.h"
#include "engine/save/SaveValue.h"
#include "game/foundation/Enums.h"

namespace yuki {

// The few calls that a subsystem makes on a manager of a subsystem above it. Each is declared here, at
// the bottom, implemented by that manager, and reached through its own instance record, which the
// manager takes when created: so the call goes to whichever manager the session (or a test) has built,
// and to none while there is none, exactly as a call on the manager's own instance would.

// The event manager (events), asked by the clock, the screen, the camera, the dialogue, the puzzles'
// outcomes and the checklist.
class EventCalls : public SingleInstance<EventCalls> {
  public:
    // The day's two switches: the day has ended, an ending is playing.
    virtual bool IsGameOver() const = 0;
    virtual bool IsEnding() const = 0;
    virtual void GameOver() = 0;
    virtual void StartEvent(EventName eventName, std::int32_t _subType) = 0;
    virtual void CheckSceneEvent(const IntList& _sceneState) = 0;
    virtual void ChangeEventFlag(EventName _eventName, bool _flag) = 0;
    virtual bool GetEventFlagState(EventName _eventName) const = 0;

  protected:
    ~EventCalls() = default;
};

// The checklist of required items (inventory), asked by the clock, the screen, the camera, the settings
// panel, a field item picked up and the puzzles' rewards.
class ChecklistCalls : public SingleInstance<ChecklistCalls> {
  public:
    virtual void SetItem(ItemName name) = 0;
    virtual bool IsHaving(ItemName name) const = 0;
    virtual void CloseRequiredItemsPanel() = 0;

  protected:
    ~ChecklistCalls() = default;
};

// The item catalogue (inventory), asked by the dialogue for an item's shown name and by a field item
// picked up whether it belongs on the checklist.
class ItemCatalogueCalls : public SingleInstance<ItemCatalogueCalls> {
  public:
    virtual bool GetItemImportance(ItemName name) const = 0;
    virtual std::string GetItemNameForDisplay(ItemName name) const = 0;

  protected:
    ~ItemCatalogueCalls() = default;
};

// The inventory bar (inventory), handed a field item picked up and the puzzles' rewards and costs.
class ItemBoxCalls : public SingleInstance<ItemBoxCalls> {
  public:
    // False when the bar is full.
    virtual bool SetItem(ItemName name) = 0;
    virtual void RemoveItemInSlots(ItemName name) = 0;
    virtual bool IsHaving(ItemName name) const = 0;

  protected:
    ~ItemBoxCalls() = default;
};

// The zoomed item view (inventory), closed by the settings panel.
class ZoomPanelCalls : public SingleInstance<ZoomPanelCalls> {
  public:
    virtual void ClosePanel() = 0;

  protected:
    ~ZoomPanelCalls() = default;
};

// The quiz panel (quiz), closed by the camera when it moves.
class QuizPanelCalls : public SingleInstance<QuizPanelCalls> {
  public:
    virtual void CloseQuizPanel() = 0;

  protected:
    ~QuizPanelCalls() = default;
};

// The field's buttons along the bottom (ui): the camera dims them while it cools down after a turn or a
// zoom, and each viewpoint says which of them it offers.
class FieldButtonCalls : public SingleInstance<FieldButtonCalls> {
  public:
    virtual void ShowCameraReady(bool ready) = 0;
    virtual void OfferViewpointButtons(bool turnLeft, bool turnRight, bool zoomOff) = 0;

  protected:
    ~FieldButtonCalls() = default;
};

// The ending manager (endings), asked by the day's last sequences.
class EndingCalls : public SingleInstance<EndingCalls> {
  public:
    virtual void StartEnding(EndingName endingName, bool _fadeOutFlag) = 0;
    virtual void CheckEndingType() = 0;

  protected:
    ~EndingCalls() = default;
};

}  // namespace yuki
