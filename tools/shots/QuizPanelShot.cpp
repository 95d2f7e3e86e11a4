// A look check of the quiz panel: builds it from the shipped content, opens
// one quiz, taps a few of its buttons and writes the frame to a PNG.
//   yuki_quiz_panel_shot QUIZ out.png
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizPanelBuilder.h"
#include "tools/shots/Shot.h"

namespace yuki {
namespace {

// Taps the first few buttons of the open quiz, each one time more than the one before.
void TapSome(const GameObject& content) {
    int times = 1;
    for (Button* button : content.GetComponentsInChildren<Button>()) {
        if (button->gameObject().name() == "Answer") continue;
        for (int i = 0; i < times; ++i) button->Click();
        if (++times > 3) break;
    }
}

int Run(int quiz, const char* path) {
    shots::Shot shot;
    if (!shot.Open()) return 1;
    World world;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    QuizPanel& panel = BuildQuizPanel(canvas, LoadQuizContent(YUKI_CONTENT_DIR));
    panel.AllQuizOpen();
    Quiz1::instance()->CreateQuiz();
    Quiz2::instance()->CreateQuiz();
    Quiz4::instance()->CreateQuiz4Map();
    panel.ShowSelectQuizPanel(quiz);
    shots::Steps(world, 1);
    TapSome(*panel.quizContens[static_cast<std::size_t>(quiz)]);
    return shot.Save(world, path) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    return argc > 2 ? yuki::Run(std::atoi(argv[1]) % yuki::QuizPanel::quizCount, argv[2]) : 2;
}
