#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace yuki {

// A tap target of the UI. It catches taps through a raycast-target graphic on
// its object or below it. While held it tints the Image on its own object and
// scales its subtree; when not interactable it shows the disabled tint and
// swallows taps without answering.
//
// Listeners are copied with the button as they are; a listener that refers to
// objects of a copied template still refers to the template's objects.
class Button : public ComponentOf<Button> {
  public:
    using Listener = std::function<void()>;

    bool interactable = true;
    std::vector<Listener> onClick;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;

    void AddListener(Listener listener) { onClick.push_back(std::move(listener)); }
    // Runs the listeners in the order they were added.
    void Click();

    bool pressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }

  protected:
    void OnDisable() override { _pressed = false; }

  private:
    bool _pressed = false;
};

}  // namespace yuki
