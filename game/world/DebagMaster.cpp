/*
 * Builds two debugging buttons and carries out their taps as steps of the game clock. Each button
 * calls a method of the component on their parent object, which checks the clock's present time
 * before asking it to move. Without a clock a tap does nothing.
 */
#include "game/world/DebagMaster.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Constants.h"
#include "game/foundation/Texts.h"
#include "game/world/TimeController.h"

namespace yuki {

namespace {
constexpr int kStep = 15;

// Each button is a tinted image that takes the tap, with a stretched child object holding its
// caption.
void AddButton(GameObject& parent, const char* name, const std::string& caption, float x,
               Button::Listener onTap) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {x, 40};
    rect.sizeDelta = {200, 120};
    object.AddComponent<Image>().color = Color{0.2f, 0.2f, 0.2f, 0.8f};
    object.AddComponent<Button>().AddListener(std::move(onTap));
    GameObject& label = GameObject::Create("Text", &object);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = caption;
    text.fontSize = 44;
    text.alignment = TextAnchor::MiddleCenter;
}
}  // namespace

// The time after the step must stay below the limit, so a step that would land exactly on it is
// refused.
void DebagMaster::AddTime() {
    TimeController* clock = TimeController::instance();
    if (clock && clock->GetCurrentTime() + kStep < Constants::limitTime)
        clock->AddEventCostWithSunMove(kStep, false);
}

// The time must be above one step, so the clock is never asked to go back to 0 or below: at 15 the
// tap does nothing, at 16 it steps back.
void DebagMaster::TakeTime() {
    TimeController* clock = TimeController::instance();
    if (clock && clock->GetCurrentTime() > kStep) clock->AddEventCostWithSunMove(-kStep, false);
}

DebagMaster& BuildDebagMaster(GameObject& canvas) {
    GameObject& object = GameObject::Create("DebagMaster", &canvas);
    object.AddComponent<RectTransform>().Stretch();
    auto& debug = object.AddComponent<DebagMaster>();
    // The callbacks hold a reference to the component, so it must live as long as the buttons do.
    AddButton(object, "AddTime", TextOf("debug.addTime"), 40, [&debug] { debug.AddTime(); });
    AddButton(object, "TakeTime", TextOf("debug.takeTime"), 260, [&debug] { debug.TakeTime(); });
    return debug;
}

}  // namespace yuki
