#pragma once

#include "engine/core/GameObject.h"
#include "game/quiz/QuizContent.h"

namespace yuki {

class QuizPanel;

// The quiz panel in the middle of the portrait screen under `canvas`, with
// the seven puzzles as its contents ("Quiz0" .. "Quiz6", each with its board
// and, except quiz 2, an "Answer" button) and the outcome manager they submit to.
// The contents start hidden and unwoken: start-up opens them all once.
QuizPanel& BuildQuizPanel(GameObject& canvas, const QuizContent& content);

}  // namespace yuki
