#pragma once

namespace yuki {

class Quiz1;
class Quiz2;
class Quiz4;
class SaveDataManager;

// The generated puzzles' saved keys, so that a play keeps the boards it was dealt. Each puzzle saves
// itself when it is made; at start-up its saved data is used only whole, sound and accepted by the
// puzzle, and otherwise the puzzle is made anew (and so saved anew, every key).
namespace QuizSaves {
// "Quiz1Data", "Quiz1Answer".
void SaveQuiz1Data(const Quiz1& quiz);
void LoadQuiz1Data(SaveDataManager& save);
// "Quiz2Data", "Quiz2AnswerCells", "Quiz2AnswerCost".
void SaveQuiz2Data(const Quiz2& quiz);
void LoadQuiz2Data(SaveDataManager& save);
// "Quiz4Answer", "Quiz4MapData", "Quiz4FillingNumbers".
void SaveQuiz4Data(const Quiz4& quiz);
void Loadquiz4Data(SaveDataManager& save);
// Every generated puzzle, quiz 1, then 2, then 4, as the scene's start-up loads them.
void LoadQuizzes(SaveDataManager& save);
}  // namespace QuizSaves

}  // namespace yuki
