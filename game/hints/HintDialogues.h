#pragma once

#include <functional>
#include <string>

namespace yuki {

// The pop-ups a hint row opens, reached through their owners' instances
// (LinkHintDialogues); each does nothing while its owner is absent.
struct HintDialogues {
    std::function<void(const std::string& title, const std::string& contents)> showSimpleDialogue;
    std::function<void(const std::string& contents, std::function<void()> yes)> showAlertDialogue;
    std::function<void(const std::string& title, const std::string& contents, const std::string& image)>
        showAnswerDialogue;
};

HintDialogues LinkHintDialogues();

}  // namespace yuki
