/*
 * Assembles the basic UI objects that the builders lay out. UiObject creates a child with a
 * RectTransform, the Place functions pin that rectangle, and the Add functions attach a picture, a
 * text or a button. Composite parts go through UiObject first, because the placing code
 * dereferences the RectTransform without a check. Covers and panels come back inactive, so they
 * stay unseen until something activates them.
 */
#include "game/ui/PopUpParts.h"

#include "engine/ui/Image.h"

namespace yuki::PopUpParts {

GameObject& UiObject(GameObject& parent, std::string name) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.AddComponent<RectTransform>();
    return object;
}

RectTransform& PlaceCentred(GameObject& object, Vec2 offset, Vec2 size) {
    // The anchor is a fraction of the parent, with y running downwards: {0.5, 0.5} is its middle
    // and {0, 0} its top-left corner.
    return object.GetComponent<RectTransform>()->PinAt({0.5f, 0.5f}, offset, size);
}

RectTransform& PlaceTopLeft(GameObject& object, Vec2 at, Vec2 size) {
    return object.GetComponent<RectTransform>()->PinAt({0, 0}, at, size);
}

Image& AddImage(GameObject& object, Color color, bool catchesTaps) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = catchesTaps;
    return image;
}

Text& AddLabelText(GameObject& object, std::string text, float fontSize, TextAnchor alignment, Color color) {
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

Text& AddText(GameObject& object, std::string text, float fontSize, TextAnchor alignment, Color color) {
    Text& label = AddLabelText(object, std::move(text), fontSize, alignment, color);
    // Only the line spacing differs from AddLabelText.
    label.lineSpacing = 1.25f;
    return label;
}

Button& AddPanelButton(GameObject& parent, std::string name, std::string caption, Color color) {
    GameObject& object = UiObject(parent, std::move(name));
    AddImage(object, color, true);
    auto& button = object.AddComponent<Button>();
    GameObject& label = UiObject(object, "Text");
    // Insets run left, top, right, bottom: in a 360 x 140 button the caption gets 336 x 124.
    label.GetComponent<RectTransform>()->Stretch(12, 8, 12, 8);
    AddLabelText(label, std::move(caption), 44, TextAnchor::MiddleCenter, Color::White());
    return button;
}

Button& AddCaptionButton(GameObject& parent, std::string name, std::string caption, Button::Listener onTap,
                         Color color) {
    GameObject& object = UiObject(parent, std::move(name));
    object.AddComponent<Image>().color = color;
    auto& button = object.AddComponent<Button>();
    button.AddListener(std::move(onTap));
    GameObject& label = UiObject(object, "Text");
    label.GetComponent<RectTransform>()->Stretch(12, 8, 12, 8);
    AddText(label, std::move(caption), 48, TextAnchor::MiddleCenter);
    return button;
}

GameObject& AddTapGuard(GameObject& parent, std::string name) {
    GameObject& guard = UiObject(parent, std::move(name));
    guard.GetComponent<RectTransform>()->Stretch();
    // Black at 0.45 opacity darkens what lies behind. raycastTarget keeps its default here, unlike
    // in AddImage, which sets it.
    guard.AddComponent<Image>().color = Color{0, 0, 0, 0.45f};
    guard.SetActive(false);
    return guard;
}

GameObject& AddPanel(GameObject& parent, std::string name, Vec2 size) {
    GameObject& panel = UiObject(parent, std::move(name));
    PlaceCentred(panel, {0, 0}, size);
    panel.AddComponent<Image>().color = kPanelColor;
    panel.SetActive(false);
    return panel;
}

}  // namespace yuki::PopUpParts
