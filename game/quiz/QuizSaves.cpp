/*
 * Saves and restores the generated boards of quizzes 1, 2 and 4. Each load reads all of a puzzle's
 * keys, checks the values, then offers them to the puzzle; if any step fails, the puzzle creates a
 * new board. The puzzles must exist before LoadQuizzes runs, since an absent one is neither filled
 * nor generated.
 */
#include "game/quiz/QuizSaves.h"

#include "engine/core/Log.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/SavedValueChecks.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"

namespace yuki::QuizSaves {
namespace {

// Saved data offered to puzzle Q; with no puzzle in the scene there is none to refuse it. A puzzle
// that refuses its saved data is made anew, like one that was never saved.
template <class Q, class F>
bool Offer(std::string_view key, F offer) {
    auto* quiz = Q::instance();
    // True means nothing more to do, whether the data was accepted or there is no puzzle, so the
    // caller creates a new board only after a refusal.
    if (!quiz || offer(*quiz)) return true;
    SaveDataManager::Distrust(key, "was refused by its puzzle");
    return false;
}

// Checks data that loaded with the right types; a reason drops it, with its line.
template <class T>
void Check(std::optional<T>& data, std::string_view key, const std::string& reason) {
    if (reason.empty()) return;
    SaveDataManager::Distrust(key, reason);
    // Emptying the optional makes the caller's second presence test fail, which leads it to create
    // a new board.
    data.reset();
}

}  // namespace

void SaveQuiz1Data(const Quiz1& quiz) {
    SaveNow(SaveKeys::Quiz1Data, quiz.GetQuiz1MapData());
    // The explicit type matches the one LoadQuiz1Data asks for.
    SaveNow(SaveKeys::Quiz1Answer, std::int32_t{quiz.GetQuiz1Answer()});
}

void LoadQuiz1Data(SaveDataManager& save) {
    auto map = save.Load<IntListList>(SaveKeys::Quiz1Data);
    auto answer = save.Load<std::int32_t>(SaveKeys::Quiz1Answer);
    // The check runs only when both parts loaded, because a board without its answer is useless.
    // The test is then repeated, as Check may have emptied the map.
    if (map && answer) Check(map, SaveKeys::Quiz1Data, SavedValueChecks::Quiz1(*map));
    if (map && answer) {
        Log::Info("Quiz1Dataがロードされました");
        if (Offer<Quiz1>(SaveKeys::Quiz1Data, [&](Quiz1& q) { return q.SetQuiz1MapData(*map, *answer); }))
            return;
    }
    // Reached for missing, rejected and refused data alike.
    Log::Info("Quiz1Dataがないため自動生成する");
    if (auto* quiz = Quiz1::instance()) quiz->CreateQuiz();
}

void SaveQuiz2Data(const Quiz2& quiz) {
    SaveNow(SaveKeys::Quiz2Data, quiz.GetQuiz2Map());
    // Cells are stored as pairs of integers, and LoadQuiz2Data converts them back before the
    // offer.
    SaveNow(SaveKeys::Quiz2AnswerCells, SaveDataManager::_ConvertCellToList(quiz.GetAnswerCells()));
    SaveNow(SaveKeys::Quiz2AnswerCost, std::int32_t{quiz.GetAnswerCost()});
}

void LoadQuiz2Data(SaveDataManager& save) {
    auto map = save.Load<StringListList>(SaveKeys::Quiz2Data);
    auto cells = save.Load<IntPairList>(SaveKeys::Quiz2AnswerCells);
    auto cost = save.Load<std::int32_t>(SaveKeys::Quiz2AnswerCost);
    if (map && cells && cost) Check(map, SaveKeys::Quiz2Data, SavedValueChecks::Quiz2(*map, *cells));
    if (map && cells && cost) {
        Log::Info("Quiz2Dataがロードされました");
        auto path = SaveDataManager::_ConvertListToCell(*cells);
        if (Offer<Quiz2>(SaveKeys::Quiz2Data, [&](Quiz2& q) { return q.SetQuiz2Data(*map, path, *cost); }))
            return;
    }
    Log::Info("Quiz2Dataがないため自動生成する");
    if (auto* quiz = Quiz2::instance()) quiz->CreateQuiz();
}

void SaveQuiz4Data(const Quiz4& quiz) {
    const auto& code = quiz.GetQuiz4Answer();
    // The code is copied into an IntArray, the type the load expects, while the filling numbers
    // stay a plain IntList.
    SaveNow(SaveKeys::Quiz4Answer, IntArray{IntList(code.begin(), code.end())});
    SaveNow(SaveKeys::Quiz4MapData, quiz.GetQuiz4MapData());
    SaveNow(SaveKeys::Quiz4FillingNumbers, quiz.GetFillingNumbers());
}

void Loadquiz4Data(SaveDataManager& save) {
    auto answer = save.Load<IntArray>(SaveKeys::Quiz4Answer);
    auto map = save.Load<IntListList>(SaveKeys::Quiz4MapData);
    auto filling = save.Load<IntList>(SaveKeys::Quiz4FillingNumbers);
    if (answer && map && filling)
        Check(map, SaveKeys::Quiz4Answer, SavedValueChecks::Quiz4(answer->values, *map, *filling));
    if (answer && map && filling) {
        Log::Info("Quiz4Dataがロードされました");
        if (Offer<Quiz4>(SaveKeys::Quiz4Answer,
                         [&](Quiz4& q) { return q.SetQuiz4Datas(answer->values, *map, *filling); }))
            return;
    }
    Log::Info("Quiz4Dataがないため自動生成する");
    if (auto* quiz = Quiz4::instance()) quiz->CreateQuiz4Map();
}

// Each puzzle falls back by itself, so a new board for one does not stop the others from loading.
void LoadQuizzes(SaveDataManager& save) {
    LoadQuiz1Data(save);
    LoadQuiz2Data(save);
    Loadquiz4Data(save);
}

}  // namespace yuki::QuizSaves
