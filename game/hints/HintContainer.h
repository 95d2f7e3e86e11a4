#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/foundation/Enums.h"
#include "game/hints/HintDialogues.h"

namespace yuki {

class Button;
class Text;

// One row of the hint list: two hints free to read (after an interstitial, when one is loaded) and
// an answer shown once per rewarded video.
class HintContainer : public ComponentOf<HintContainer> {
  public:
    // Parts of the template.
    Text* hintTitle = nullptr;
    Button* ansButton = nullptr;
    Button* hint1Button = nullptr;
    Button* hint2Button = nullptr;

    HintName hintName = HintName::Quiz0Hint;
    std::string hint1;
    std::string hint2;
    std::string answer;
    std::string answerImage;  // empty for none
    // Set by the panel that builds the row.
    HintDialogues dialogues;

    void SetHintData(HintName _hintName, const std::string& _hintTitle, const std::string& _hint1,
                     const std::string& _hint2, const std::string& _answer, const std::string& _answerImage);
    void ReSetAnsContent(const std::string& _content);
    void ShowHint1();
    void ShowHint2();
    void TapAnswerButton();
    void ShowAnswer();

    // The copy's parts are its own, and its buttons call the copy.
    void OnCloned(const CloneMap& map) override;

  protected:
    // The answer can be asked for only while a video is ready.
    void OnEnable() override;
    void Update() override;

  private:
    void _ShowHint(const std::string& title, const std::string& text);
    void _ShowAnswerButtonIfReady();
    void _Connect();
};

}  // namespace yuki
