// The message window's layout and wiring.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Dialogue.h"
#include "game/ui/PopUpParts.h"

namespace yuki {

namespace {

// The banner strip is 160 units tall; the window keeps a small gap above it.
constexpr float kClearOfBanner = 180;

RectTransform& Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& AddLabel(GameObject& parent, std::string name, float fontSize, TextAnchor alignment, Color color) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.AddComponent<RectTransform>().Stretch();
    auto& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = color;
    return text;
}

Text& AddOptionButton(GameObject& parent, std::string name, float anchorX, float shift,
                      Button::Listener onTap) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    Place(object, {anchorX, 0}, {anchorX + 0.5f, 1}, {0.5f, 0.5f}, {shift, 0}, {-20, 0});
    // The game's own button look, as on the pop-ups' yes and no.
    object.AddComponent<Image>().color = PopUpParts::kButtonColor;
    object.AddComponent<Button>().AddListener(std::move(onTap));
    return AddLabel(object, "Text", 48, TextAnchor::MiddleCenter, PopUpParts::kTextColor);
}

}  // namespace

Dialogue& BuildDialogue(GameObject& canvas) {
    GameObject& root = GameObject::Create("Dialogue", &canvas);
    root.AddComponent<RectTransform>().Stretch();
    // Made hidden so that Awake finds its references set and hides the window.
    root.SetActive(false);
    auto& dialogue = root.AddComponent<Dialogue>();

    GameObject& guard = GameObject::Create("RaycastGuard", &root);
    guard.AddComponent<RectTransform>().Stretch();
    guard.AddComponent<Image>().color = Color::Clear();

    GameObject& box = GameObject::Create("DialogueBox", &root);
    // Clear of the advert banner along the bottom edge, and nearly opaque over the field's buttons.
    Place(box, {0, 1}, {1, 1}, {0.5f, 1}, {0, -kClearOfBanner}, {-60, 560});
    box.AddComponent<Image>().color = Color{0.06f, 0.08f, 0.14f, 0.96f};
    box.transform().localScale = Vec3::Zero();

    // The whole window advances, so the target is as large as the text.
    GameObject& next = GameObject::Create("NextButton", &box);
    next.AddComponent<RectTransform>().Stretch();
    next.AddComponent<Image>().color = Color::Clear();
    next.AddComponent<Button>().AddListener([&dialogue] { dialogue.DisplayNextSentence(); });
    GameObject& arrow = GameObject::Create("Arrow", &next);
    Place(arrow, {1, 1}, {1, 1}, {1, 1}, {-40, -30}, {120, 120});
    auto& arrowText = arrow.AddComponent<Text>();
    arrowText.text = "▼";
    arrowText.fontSize = 56;
    arrowText.alignment = TextAnchor::MiddleCenter;

    GameObject& textObject = GameObject::Create("DialogueText", &box);
    textObject.AddComponent<RectTransform>().Stretch(56, 48, 56, 200);
    auto& text = textObject.AddComponent<Text>();
    text.fontSize = 50;
    text.lineSpacing = 1.2f;

    GameObject& options = GameObject::Create("OptionButtons", &box);
    Place(options, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 150});
    options.SetActive(false);

    dialogue.dialogueBox = &box;
    dialogue.raycastGuard = &guard;
    dialogue.dialogueText = &text;
    dialogue.nextButton = &next;
    dialogue.optionButtons = &options;
    dialogue.yesButtonText =
        &AddOptionButton(options, "YesButton", 0, -10, [&dialogue] { dialogue.TapYesButton(); });
    dialogue.noButtonText =
        &AddOptionButton(options, "NoButton", 0.5f, 10, [&dialogue] { dialogue.TapNoButton(); });
    root.SetActive(true);
    return dialogue;
}

}  // namespace yuki
