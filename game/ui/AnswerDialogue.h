#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yuki {

// Shows a hint's answer, with its picture when it has one.
class AnswerDialogue : public ComponentOf<AnswerDialogue>, public SingleInstance<AnswerDialogue> {
  public:
    GameObject* answerDialoguePanel = nullptr;
    GameObject* rayCastGuard = nullptr;
    Text* _titleText = nullptr;
    Image* _answerImage = nullptr;
    Text* _contents = nullptr;

    // `_answerImage` names the picture; empty shows the text alone.
    void ShowAnswerDialogue(const std::string& _titleText, const std::string& _contentsText,
                            const std::string& _answerImage);
    void CloseAnswerDialogue();
};

}  // namespace yuki
