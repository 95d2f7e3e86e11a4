/*
 * Lets the save data read, restore and rebuild the puzzles' generated content through one object.
 * Each override of Saves passes a short lambda to a helper from seams, named with the component
 * type it is meant for: From carries a value out, To carries saved data in and answers with a
 * bool, and On gives an order without an answer. Saves keeps no data of its own, so a getter's
 * result is taken from the puzzle at the moment of the call.
 */
#include "game/quiz/QuizSaves.h"

#include "game/foundation/SeamCalls.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/QuizPanel.h"

namespace yuki {
namespace {

using namespace seams;

class Saves final : public QuizSeam {
  public:
    std::optional<IntListList> GetQuiz1MapData() override {
        // The lambda's deduced return type drops any reference, so the map leaves it by value.
        return From<Quiz1>([](auto& q) { return q.GetQuiz1MapData(); });
    }
    std::optional<int> GetQuiz1Answer() override {
        // The braces fix the type to int and refuse a narrowing conversion at compile time.
        return From<Quiz1>([](auto& q) { return int{q.GetQuiz1Answer()}; });
    }
    bool SetQuiz1MapData(const IntListList& map, int answer) override {
        return To<Quiz1>([&](auto& q) { return q.SetQuiz1MapData(map, answer); });
    }
    void CreateQuiz1() override {
        On<Quiz1>([](auto& q) { q.CreateQuiz(); });
    }

    std::optional<StringListList> GetQuiz2Map() override {
        return From<Quiz2>([](auto& q) { return q.GetQuiz2Map(); });
    }
    std::optional<std::deque<Cell>> GetAnswerCells() override {
        return From<Quiz2>([](auto& q) { return q.GetAnswerCells(); });
    }
    std::optional<int> GetAnswerCost() override {
        return From<Quiz2>([](auto& q) { return int{q.GetAnswerCost()}; });
    }
    bool SetQuiz2Data(const StringListList& map, const std::deque<Cell>& cells, int cost) override {
        return To<Quiz2>([&](auto& q) { return q.SetQuiz2Data(map, cells, cost); });
    }
    void CreateQuiz2() override {
        On<Quiz2>([](auto& q) { q.CreateQuiz(); });
    }

    std::optional<IntList> GetQuiz4Answer() override {
        return From<Quiz4>([](auto& q) {
            // The code is copied in order into an IntList, whatever container the puzzle keeps it
            // in.
            const auto& code = q.GetQuiz4Answer();
            return IntList(code.begin(), code.end());
        });
    }
    std::optional<IntListList> GetQuiz4MapData() override {
        return From<Quiz4>([](auto& q) { return q.GetQuiz4MapData(); });
    }
    std::optional<IntList> GetFillingNumbers() override {
        return From<Quiz4>([](auto& q) { return q.GetFillingNumbers(); });
    }
    bool SetQuiz4Datas(const IntList& code, const IntListList& map, const IntList& filling) override {
        return To<Quiz4>([&](auto& q) { return q.SetQuiz4Datas(code, map, filling); });
    }
    void CreateQuiz4Map() override {
        On<Quiz4>([](auto& q) { q.CreateQuiz4Map(); });
    }

    void AllQuizOpen() override {
        On<QuizPanel>([](auto& p) { p.AllQuizOpen(); });
    }
    void CloseQuizPanel() override {
        On<QuizPanel>([](auto& p) { p.CloseQuizPanel(); });
    }
};

}  // namespace

QuizSeam& QuizSaves() {
    // Made on the first call and kept until the program ends, so callers can hold the reference.
    static Saves saves;
    return saves;
}

}  // namespace yuki
