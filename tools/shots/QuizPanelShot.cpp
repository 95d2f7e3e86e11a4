// A look check of the quiz panel: builds it from the shipped content, opens
// one quiz, taps a few of its buttons and writes the frame to a PNG.
//   yuki_quiz_panel_shot QUIZ out.png [WIDTHxHEIGHT [TAPS]]
// TAPS, such as "3,0", taps the quiz's buttons that many times each, in place of the few taps.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

// Taps each button of the open quiz as often as `taps` says, the first number for the first button.
void TapEach(const GameObject& content, const std::string& taps) {
    std::istringstream numbers(taps);
    std::string number;
    std::vector<Button*> buttons;
    for (Button* button : content.GetComponentsInChildren<Button>())
        if (button->gameObject().name() != "Answer") buttons.push_back(button);
    for (std::size_t i = 0; std::getline(numbers, number, ',') && i < buttons.size(); ++i)
        for (int n = std::atoi(number.c_str()); n > 0; --n) buttons[i]->Click();
}

int Run(int quiz, const char* path, const char* size, const char* taps) {
    shots::Shot shot;
    shots::ShotWindow window;
    if (size && std::sscanf(size, "%fx%f", &window.size.x, &window.size.y) != 2) return 2;
    if (!shot.Open(window)) return 1;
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
    const GameObject& content = *panel.quizContens[static_cast<std::size_t>(quiz)];
    if (taps)
        TapEach(content, taps);
    else
        TapSome(content);
    return shot.Save(world, path) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    return yuki::Run(std::atoi(argv[1]) % yuki::QuizPanel::quizCount, argv[2], argc > 3 ? argv[3] : nullptr,
                     argc > 4 ? argv[4] : nullptr);
}
