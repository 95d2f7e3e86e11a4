#include "game/quiz/QuizPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace yuki {

void QuizPanel::AllQuizOpen() {
    for (GameObject* content : quizContens)
        if (!content->activeSelf()) content->SetActive(true);
    if (quizPanel) quizPanel->SetActive(true);
}

void QuizPanel::ShowSelectQuizPanel(int quizOfNum) {
    if (quizOfNum < 0 || quizOfNum >= static_cast<int>(quizContens.size())) return;
    _InitQuizState();
    quizContens[static_cast<std::size_t>(quizOfNum)]->SetActive(true);
    if (quizPanel) quizPanel->SetActive(true);
}

void QuizPanel::CloseQuizPanel() {
    _InitQuizState();
    if (quizPanel) quizPanel->SetActive(false);
}

int QuizPanel::OpenQuiz() const {
    if (quizPanel && !quizPanel->activeSelf()) return -1;
    for (std::size_t n = 0; n < quizContens.size(); ++n)
        if (quizContens[n]->activeSelf()) return static_cast<int>(n);
    return -1;
}

void QuizPanel::_InitQuizState() {
    for (GameObject* content : quizContens) content->SetActive(false);
}

void QuizPanel::OnCloned(const CloneMap& map) {
    for (auto*& content : quizContens) content = map.Remap(content);
    quizPanel = map.Remap(quizPanel);
}

}  // namespace yuki
