#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveValue.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/Records.h"

namespace yuki {

class GameObject;

// The story's switchboard: one flag per event, the triggers from taps and
// from arriving at a view, the common opening of every event and each
// event's own behaviour. It also holds the two switches of the day's end.
class EventManager : public ComponentOf<EventManager>,
                     public SingleInstance<EventManager>,
                     public EventCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<EventManager>::instance;
    // Authored: the event records, and the objects the endings and the torch show.
    EventDataBase eventDataBase;
    GameObject* gameOverObject = nullptr;
    GameObject* eventSnow = nullptr;
    GameObject* torchLight = nullptr;

    // One entry per event record, indexed by its eventID.
    BoolList eventFlagList;
    // Only ever go from false to true within one game scene.
    bool gameOverFlag = false;
    bool nowEndingFlag = false;
    bool IsGameOver() const override { return gameOverFlag; }
    bool IsEnding() const override { return nowEndingFlag; }

    const BoolList& GetEventFlagList() const { return eventFlagList; }
    // Adopts a loaded list, cut or padded to the number of records.
    void SetEventFlagList(const BoolList& _data);
    void ChangeEventFlag(EventName _eventName, bool _flag) override;
    void ChangeEventFlagById(std::int32_t _eventId, bool _flag);
    bool GetEventFlagState(EventName _eventName) const override;
    void StartEvent(EventName eventName, std::int32_t _subType) override;
    void DoEvet(const Event& _event);
    // With [scene, direction] on arriving at a view.
    void CheckSceneEvent(const IntList& _sceneState) override;
    void CheckHaveTorch();
    void CloseDialogue();
    // The day's end: the closing picture, the night scene and the ending decision.
    void GameOver() override;

  protected:
    void Awake() override;

  private:
    // Flags, lookups and saving.
    const Event* _FindRecord(EventName name) const;
    static bool _WearsSnowShoes();
    // An id outside the list belongs to no flag; such a record never runs.
    bool _Tracked(std::int32_t id) const;
    bool _FlagAt(std::int32_t id) const;
    void _SaveFlags() const;

    // Helpers of the behaviours.
    void _OwnDialogue(const Event& record, std::function<void()> yes = nullptr);
    void _Say(const std::vector<std::string>& lines);
    void _SetOwnFlag(const Event& record) { ChangeEventFlagById(record.eventID, true); }
    void _Behave(const Event& record);
    bool _BehaveOnPaths(const Event& record);
    bool _BehaveOnItems(const Event& record);
    bool _BehaveOnPuzzles(const Event& record);
    bool _BehaveOnEndings(const Event& record);

    // One behaviour each.
    void _CheckGotoUpperpos(const Event& record);
    void _CheckGotoBigtreepos(const Event& record);
    void _CheckGotoRiverside2(const Event& record);
    void _CheckGotoDarkCave(const Event& record);
    void _GetWorm(const Event& record);
    void _PutSnowShoeOn(const Event& record);
    void _CreateSnowShoe(const Event& record);
    void _CreateFishingRod();
    void _FetchWater();
    void _Fishing();
    void _Dig(const Event& record, void (EventManager::*sequence)());
    void _CheckFire(const Event& record);
    void _BurningFire();
    void _TapSignalItem(const Event& record);
    bool _CanCall() const;
    void _CanBivouac(const Event& record);
    void _Quiz6(const Event& record);
    void _CheckTimeForSunMove(const Event& record);
    void _CheckOthersHint(const Event& record);
    void _BadEnd6(const Event& record);

    // The field-action sequences.
    void Logging();
    void DropRock();
    void DigItem0();
    void DigItem1();
    void DigItem2();
    void Fishing();
    void DoSunMoveEvent(const Event& _event);
    void NotDoSunMoveEvent();
    void CheckTimeForSunMove();
    void CheckCallHelpEvent();
    void NoticeOthers();
    void Quiz0();
    void Quiz5();
    // False, after telling the player, when the bar has no room for all `finds` of the spot.
    bool _BeginDig(EventName spot, std::size_t finds);
    bool _DayIsOver() const;
    bool _AllOthersHintsFound() const;
    // The bad endings and the night's question (EndingSequences.cpp).
    void BadEnd1();
    void BadEnd2();
    void BadEnd3();
    void BadEnd4();
    void CheckBadEnd6FromSurvivedEnd1(const Event& _event);
    void CheckBadEnd6FromSurvivedEnd2(const Event& _event);
    void BadEnd6();
    void BadEnd6NextScene1();
    void BadEnd6NextScene2();
    // The survival chains, scene by scene; each scene starts once the last line of the one before was read.
    void SurvivedEnd1();
    void SurvivedEnd1NextScene1();
    void SurvivedEnd2();
    void SurvivedEnd2NextScene1();
    void SurvivedEnd2NextScene2();
    void SurvivedEnd2NextScene3();
    void SurvivedEnd3();
    void SurvivedEnd3NextScene1();
    void SurvivedEnd3NextScene2();
    void SurvivedEnd3NextScene3();
    void SurvivedEnd4();
    void SurvivedEnd4NextScene1();
    void SurvivedEnd4NextScene2();
    void SurvivedEnd4NextScene3();
    void _Night(const char* logLine, const std::vector<std::string>& lines, void (EventManager::*next)());
    void _Dawn(void (EventManager::*next)());
    void _ShowContent(std::function<void()> next);
    // Panels the events open.
    void ShowSelectQuizPanel(int quizNum);
    void ClosePanel();  // closes the zoomed item view
    void ShowExplainDialogue();

    // The current scene has phone reception.
    bool _canCallFlag = false;
    std::int32_t _subTypeCache = 0;
    // Sentences the behaviours fill and show whole; emptied when an event begins.
    std::vector<std::string> _content;
};

}  // namespace yuki
