#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/ManagerCalls.h"

namespace yuki {

class GameObject;
class RectTransform;

// The one panel the seven puzzles are shown on, one at a time. Hiding a
// puzzle keeps its entries, so reopening shows them as they were left.
class QuizPanel : public ComponentOf<QuizPanel>, public SingleInstance<QuizPanel>, public QuizPanelCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<QuizPanel>::instance;
    static constexpr int quizCount = 7;

    // Authored: entry n is the content of quiz n; the panel that holds them.
    std::vector<GameObject*> quizContens;
    GameObject* quizPanel = nullptr;
    // The message window, kept to the band under the panel's window while a quiz is open, so that what
    // it says covers neither the grid nor the buttons; its own height comes back when the quiz closes.
    RectTransform* messageWindow = nullptr;
    float messageWindowHeightOverQuiz = 0;

    // Shows every content once at start-up so that each puzzle is created before its data arrives.
    void AllQuizOpen();
    // A number outside 0..6 changes nothing.
    void ShowSelectQuizPanel(int quizOfNum);
    void CloseQuizPanel() override;
    // The quiz shown now, or -1 while the panel is closed.
    int OpenQuiz() const;

    void OnCloned(const CloneMap& map) override;

  private:
    void _InitQuizState();
    void _FitMessageWindow(bool quizOpen);

    float _messageWindowHeight = -1;
};

}  // namespace yuki
