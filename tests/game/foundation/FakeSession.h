/*
 * Lets SaveDataManager run without the real game by answering all six of its seams from one
 * object. Loading goes through the setters, which store the value and leave a trace entry; saving
 * reads the getters, which leave none. Register has to run before any puzzle is generated, because
 * the generators call back into the manager to save. Tests then compare the trace and the public
 * fields with what they expect.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/SaveDataManager.h"

namespace yuki {

// A stand-in for every subsystem's save seam, in place of the managers behind them: it holds each
// piece of state and notes every call in one trace, interleaved with the log lines written since the
// previous call, so a test sees the order of steps and diagnostics together. The generators save
// themselves, as the puzzles do.
struct FakeSession : WorldSeam, InventorySeam, EventSeam, QuizSeam, EndingSeam, HintSeam {
    // Scenes 0..7, each with directions 0..3.
    int scenes = 8, directions = 4;
    // HasSceneDirection refuses this pair, so a later {0, 0} can only come from a call to
    // SetSceneState or from the test itself.
    IntList sceneState{-1, -1};
    // The lists here are short samples, and the setters replace them whole without checking the
    // length.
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
    // Differs from the 40 of a first start, so a skipped SetCurrentTime shows up.
    float time = -1;
    BoolList endingFlags = BoolList(10, false);
    bool survived = false;
    std::vector<std::string> trace;

    // Pending log lines go in first, which places them before the call they preceded.
    void Note(const std::string& call) {
        Flush();
        trace.push_back(call);
    }
    // Run this once more after the last call, or the log lines written after it are lost from the
    // trace. The prefix keeps log text apart from call names.
    void Flush() {
        for (auto& line : Log::TakeNew()) trace.push_back("log: " + line);
    }

    // Stands in for every subsystem's save seam of `save`.
    void Register(SaveDataManager& save) {
        _save = &save;
        // The same object fills all six places, each pointer converting to its own base. The
        // manager keeps these addresses, so the session must stay in place while the manager is in
        // use; a copy of the session is not registered.
        save.seams = {this, this, this, this, this, this};
    }

    // The getters return an optional but here always fill it, so the case of an owner with nothing
    // to give is not played through.
    std::optional<IntList> GetSceneState() override { return sceneState; }
    void SetSceneState(int s, int d) override {
        sceneState = {s, d};
        Note("SetSceneState " + std::to_string(s) + " " + std::to_string(d));
    }
    // Both ends are checked: {7, 3} is the last place accepted, while {8, 0}, {2, 4} and {-1, 0}
    // are refused.
    bool HasSceneDirection(int s, int d) override { return s >= 0 && s < scenes && d >= 0 && d < directions; }
    void ChangeCameraPositionForOmake(int s) override {
        Note("ChangeCameraPositionForOmake " + std::to_string(s));
    }
    void ZoomCameraOnImmediately(int z) override { Note("ZoomCameraOnImmediately " + std::to_string(z)); }
    void DisableAllColliders() override { Note("DisableAllColliders"); }
    void AbledCollider(int s) override { Note("AbledCollider " + std::to_string(s)); }
    void DisableAllFieldItemColliders() override { Note("FieldItemManager.DisableAllColliders"); }
    void AbleSceneCollider(int s) override { Note("AbleSceneCollider " + std::to_string(s)); }
    std::optional<BoolList> GetFieldItemsState() override { return fieldItems; }
    void SetFieldItemsState(const BoolList& v) override {
        fieldItems = v;
        Note("SetFieldItemsState");
    }
    std::optional<std::vector<ItemName>> GetOwnedItems() override { return items; }
    void SetOwnedItems(const std::vector<ItemName>& v) override {
        items = v;
        Note("SetOwnedItems");
    }
    std::optional<BoolList> GetOwnedRequiredItems() override { return ticks; }
    void SetOwnedRequiredItems(const BoolList& v) override {
        ticks = v;
        Note("SetOwnedRequiredItems");
    }
    void CloseRequiredItemsPanel() override { Note("CloseRequiredItemsPanel"); }
    std::optional<BoolList> GetEventFlagList() override { return eventFlags; }
    void SetEventFlagList(const BoolList& v) override {
        eventFlags = v;
        Note("SetEventFlagList");
    }
    void CheckSceneEvent(const IntList& s) override {
        // Uses at(), so a scene state with fewer than two numbers throws instead of reading past
        // the end.
        Note("CheckSceneEvent " + std::to_string(s.at(0)) + " " + std::to_string(s.at(1)));
    }
    void CheckHaveTorch() override { Note("CheckHaveTorch"); }
    std::optional<IntListList> GetQuiz1MapData() override { return quiz1Map; }
    std::optional<int> GetQuiz1Answer() override { return quiz1Answer; }
    // The call is noted before the refusal, so the trace shows the attempt either way. A refusal
    // returns before the fields are touched and leaves the previous puzzle in place.
    bool SetQuiz1MapData(const IntListList& m, int a) override {
        Note("SetQuiz1MapData");
        if (refuseSaved) return false;
        quiz1Map = m;
        quiz1Answer = a;
        return true;
    }
    // The fields are filled before SaveQuiz1Data runs, since the manager fetches them back through
    // the getters. The fixed answer 21 lets a test recognise a generated puzzle in the store.
    void CreateQuiz1() override {
        Note("Quiz1.CreateQuiz");
        quiz1Map = IntListList(5, IntList(5, 3));
        quiz1Answer = 21;
        _save->SaveQuiz1Data();
    }
    std::optional<StringListList> GetQuiz2Map() override { return quiz2Map; }
    std::optional<std::deque<Cell>> GetAnswerCells() override { return quiz2Cells; }
    std::optional<int> GetAnswerCost() override { return quiz2Cost; }
    bool SetQuiz2Data(const StringListList& m, const std::deque<Cell>& c, int cost) override {
        Note("SetQuiz2Data");
        if (refuseSaved) return false;
        quiz2Map = m;
        quiz2Cells = c;
        quiz2Cost = cost;
        return true;
    }
    // Ignores refuseSaved, so a puzzle that turned its saved data down can still be made anew. The
    // three path cells differ from each other, which makes a change of order visible after saving.
    void CreateQuiz2() override {
        Note("Quiz2.CreateQuiz");
        quiz2Map = StringListList(5, StringList(5, "+"));
        quiz2Cells = {};
        quiz2Cells = {Cell{4, 4}, Cell{3, 4}, Cell{3, 3}};
        quiz2Cost = 17;
        _save->SaveQuiz2Data();
    }
    std::optional<IntList> GetQuiz4Answer() override { return quiz4Answer; }
    std::optional<IntListList> GetQuiz4MapData() override { return quiz4Map; }
    std::optional<IntList> GetFillingNumbers() override { return quiz4Filling; }
    bool SetQuiz4Datas(const IntList& a, const IntListList& m, const IntList& f) override {
        Note("SetQuiz4Datas");
        if (refuseSaved) return false;
        quiz4Answer = a;
        quiz4Map = m;
        quiz4Filling = f;
        return true;
    }
    // The code, the board and the filling numbers must all be set before the save, which writes
    // them as one puzzle.
    void CreateQuiz4Map() override {
        Note("Quiz4.CreateQuiz4Map");
        quiz4Answer = {0, 4, 2, 9};
        quiz4Map = IntListList(5, IntList(5, 7));
        quiz4Filling = {1, 5, 8};
        _save->SaveQuiz4Data();
    }
    std::optional<float> GetCurrentTime() override { return time; }
    void SetCurrentTime(float m) override {
        time = m;
        // std::to_string prints a float with six decimals, so 40 appears in the trace as
        // "SetCurrentTime 40.000000".
        Note("SetCurrentTime " + std::to_string(m));
    }
    std::optional<BoolList> GetEndingFlagList() override { return endingFlags; }
    std::optional<bool> GetSurvivedFlag() override { return survived; }
    // Flags and the survived mark arrive in one call; only the mark is written to the trace, so
    // the list has to be checked through endingFlags.
    void SetEndingFlagList(const BoolList& f, bool s) override {
        endingFlags = f;
        survived = s;
        Note(std::string("SetEndingFlagList survived=") + (s ? "1" : "0"));
    }
    void ShowEndingScrollView() override { Note("ShowEndingScrollView"); }
    void SetEndingFlagState() override { Note("SetEndingFlagState"); }
    void CloseEndingScrollView() override { Note("CloseEndingScrollView"); }
    void TurnAudioSwitch(bool on) override { Note(on ? "TurnAudioSwitch on" : "TurnAudioSwitch off"); }
    void AllQuizOpen() override { Note("AllQuizOpen"); }
    void CloseQuizPanel() override { Note("CloseQuizPanel"); }
    void CreateHintContainerPrefab() override { Note("CreateHintContainerPrefab"); }
    void SwitchToOmakeCanvas() override { Note("SwitchToOmakeCanvas"); }
    void SwitchToMainCanvas() override { Note("SwitchToMainCanvas"); }

  private:
    // Not owned, and null until Register sets it.
    SaveDataManager* _save = nullptr;
};

}  // namespace yuki
