#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/SaveDataManager.h"

namespace yuki {

// Stand-ins for the managers the save data talks to: each holds its piece of state and notes every
// call in one trace, interleaved with the log lines written since the previous call, so a test sees
// the order of steps and diagnostics together. The generators save themselves, as the puzzles do.
struct FakeSession {
    // Scenes 0..7, each with directions 0..3.
    int scenes = 8, directions = 4;
    IntList sceneState{-1, -1};
    std::vector<ItemName> items{ItemName::NONE, ItemName::NONE, ItemName::NONE};
    BoolList ticks{false, false, false};
    BoolList fieldItems{true, true};
    BoolList eventFlags = BoolList(3, false);
    IntListList quiz1Map;
    int quiz1Answer = 0;
    StringListList quiz2Map;
    std::deque<Cell> quiz2Cells;
    // The puzzles turn their saved data down, as they do with data they cannot build.
    bool refuseSaved = false;
    int quiz2Cost = 0;
    IntList quiz4Answer;
    IntListList quiz4Map;
    IntList quiz4Filling;
    float time = -1;
    BoolList endingFlags = BoolList(10, false);
    bool survived = false;
    std::vector<std::string> trace;

    void Note(const std::string& call) {
        Flush();
        trace.push_back(call);
    }
    void Flush() {
        for (auto& line : Log::TakeNew()) trace.push_back("log: " + line);
    }

    SessionLinks Links(SaveDataManager& save) {
        SessionLinks l;
        l.getSceneState = [this] { return std::optional{sceneState}; };
        l.setSceneState = [this](int s, int d) {
            sceneState = {s, d};
            Note("SetSceneState " + std::to_string(s) + " " + std::to_string(d));
        };
        l.hasSceneDirection = [this](int s, int d) {
            return s >= 0 && s < scenes && d >= 0 && d < directions;
        };
        l.changeCameraPositionForOmake = [this](int s) {
            Note("ChangeCameraPositionForOmake " + std::to_string(s));
        };
        l.zoomCameraOnImmediately = [this](int z) { Note("ZoomCameraOnImmediately " + std::to_string(z)); };
        l.disableAllColliders = [this] { Note("DisableAllColliders"); };
        l.abledCollider = [this](int s) { Note("AbledCollider " + std::to_string(s)); };
        l.disableAllFieldItemColliders = [this] { Note("FieldItemManager.DisableAllColliders"); };
        l.ableSceneCollider = [this](int s) { Note("AbleSceneCollider " + std::to_string(s)); };
        l.getFieldItemsState = [this] { return std::optional{fieldItems}; };
        l.setFieldItemsState = [this](const BoolList& v) {
            fieldItems = v;
            Note("SetFieldItemsState");
        };
        l.getOwnedItems = [this] { return std::optional{items}; };
        l.setOwnedItems = [this](const std::vector<ItemName>& v) {
            items = v;
            Note("SetOwnedItems");
        };
        l.getOwnedRequiredItems = [this] { return std::optional{ticks}; };
        l.setOwnedRequiredItems = [this](const BoolList& v) {
            ticks = v;
            Note("SetOwnedRequiredItems");
        };
        l.closeRequiredItemsPanel = [this] { Note("CloseRequiredItemsPanel"); };
        l.getEventFlagList = [this] { return std::optional{eventFlags}; };
        l.setEventFlagList = [this](const BoolList& v) {
            eventFlags = v;
            Note("SetEventFlagList");
        };
        l.checkSceneEvent = [this](const IntList& s) {
            Note("CheckSceneEvent " + std::to_string(s.at(0)) + " " + std::to_string(s.at(1)));
        };
        l.checkHaveTorch = [this] { Note("CheckHaveTorch"); };
        l.getQuiz1MapData = [this] { return std::optional{quiz1Map}; };
        l.getQuiz1Answer = [this] { return std::optional{quiz1Answer}; };
        l.setQuiz1MapData = [this](const IntListList& m, int a) {
            Note("SetQuiz1MapData");
            if (refuseSaved) return false;
            quiz1Map = m;
            quiz1Answer = a;
            return true;
        };
        l.createQuiz1 = [this, &save] {
            Note("Quiz1.CreateQuiz");
            quiz1Map = IntListList(5, IntList(5, 3));
            quiz1Answer = 21;
            save.SaveQuiz1Data();
        };
        l.getQuiz2Map = [this] { return std::optional{quiz2Map}; };
        l.getAnswerCells = [this] { return std::optional{quiz2Cells}; };
        l.getAnswerCost = [this] { return std::optional{quiz2Cost}; };
        l.setQuiz2Data = [this](const StringListList& m, const std::deque<Cell>& c, int cost) {
            Note("SetQuiz2Data");
            if (refuseSaved) return false;
            quiz2Map = m;
            quiz2Cells = c;
            quiz2Cost = cost;
            return true;
        };
        l.createQuiz2 = [this, &save] {
            Note("Quiz2.CreateQuiz");
            quiz2Map = StringListList(5, StringList(5, "+"));
            quiz2Cells = {};
            quiz2Cells = {Cell{4, 4}, Cell{3, 4}, Cell{3, 3}};
            quiz2Cost = 17;
            save.SaveQuiz2Data();
        };
        l.getQuiz4Answer = [this] { return std::optional{quiz4Answer}; };
        l.getQuiz4MapData = [this] { return std::optional{quiz4Map}; };
        l.getFillingNumbers = [this] { return std::optional{quiz4Filling}; };
        l.setQuiz4Datas = [this](const IntList& a, const IntListList& m, const IntList& f) {
            Note("SetQuiz4Datas");
            if (refuseSaved) return false;
            quiz4Answer = a;
            quiz4Map = m;
            quiz4Filling = f;
            return true;
        };
        l.createQuiz4Map = [this, &save] {
            Note("Quiz4.CreateQuiz4Map");
            quiz4Answer = {0, 4, 2, 9};
            quiz4Map = IntListList(5, IntList(5, 7));
            quiz4Filling = {1, 5, 8};
            save.SaveQuiz4Data();
        };
        l.getCurrentTime = [this] { return std::optional{time}; };
        l.setCurrentTime = [this](float m) {
            time = m;
            Note("SetCurrentTime " + std::to_string(m));
        };
        l.getEndingFlagList = [this] { return std::optional{endingFlags}; };
        l.getSurvivedFlag = [this] { return std::optional{survived}; };
        l.setEndingFlagList = [this](const BoolList& f, bool s) {
            endingFlags = f;
            survived = s;
            Note(std::string("SetEndingFlagList survived=") + (s ? "1" : "0"));
        };
        l.showEndingScrollView = [this] { Note("ShowEndingScrollView"); };
        l.setEndingFlagState = [this] { Note("SetEndingFlagState"); };
        l.closeEndingScrollView = [this] { Note("CloseEndingScrollView"); };
        l.turnAudioSwitch = [this](bool on) { Note(on ? "TurnAudioSwitch on" : "TurnAudioSwitch off"); };
        l.allQuizOpen = [this] { Note("AllQuizOpen"); };
        l.closeQuizPanel = [this] { Note("CloseQuizPanel"); };
        l.createHintContainerPrefab = [this] { Note("CreateHintContainerPrefab"); };
        l.switchToOmakeCanvas = [this] { Note("SwitchToOmakeCanvas"); };
        l.switchToMainCanvas = [this] { Note("SwitchToMainCanvas"); };
        return l;
    }
};

}  // namespace yuki
