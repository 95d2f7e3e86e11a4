#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Text.h"

namespace yuki {

// A title and a text: hints and the endings' stories.
class SimpleDialogue : public ComponentOf<SimpleDialogue>, public SingleInstance<SimpleDialogue> {
  public:
    GameObject* simpleDialoguePanel = nullptr;
    GameObject* rayCastGuard = nullptr;
    Text* _titleText = nullptr;
    Text* _contents = nullptr;

    void ShowSimpleDialogue(const std::string& _titleText, const std::string& _contentsText);
    void CloseSimpleDialogue();
};

}  // namespace yuki
