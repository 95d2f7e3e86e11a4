#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

// The button strip at the top of the screen; the panels' own builders put their buttons in it.
class UpperUIButton : public ComponentOf<UpperUIButton>, public SingleInstance<UpperUIButton> {
  public:
    GameObject* upperUIButton = nullptr;

    void HideUpperUIButton() {
        if (upperUIButton) upperUIButton->SetActive(false);
    }
    void UnHideUpperUIButton() {
        if (upperUIButton) upperUIButton->SetActive(true);
    }
};

// The strip along the top of `canvas`, left of the clock; it lays out what is put into it.
UpperUIButton& BuildUpperUIButton(GameObject& canvas);

}  // namespace yuki
