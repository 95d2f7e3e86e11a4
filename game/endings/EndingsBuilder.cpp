// The ending screen's layout and wiring.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/EndingManager.h"
#include "game/foundation/Texts.h"
#include "game/ui/PopUpParts.h"

namespace yuki {

namespace {

// Above the main interface, below the fader.
constexpr int kEndingSortOrder = 900;
// Reference canvas units: where the card's plate begins, below the picture of the moment.
constexpr float kPlateTop = 800;

Text& AddLabel(GameObject& panel, std::string name, float top, float height, float fontSize,
               TextAnchor alignment) {
    GameObject& object = GameObject::Create(std::move(name), &panel);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, top};
    rect.sizeDelta = {-160, height};
    auto& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = Color::White();
    text.lineSpacing = 1.3f;
    return text;
}

void BuildEndingScreen(EndingManager& manager) {
    GameObject& canvas = GameObject::Create("EndingCanvas");
    canvas.AddComponent<Canvas>().sortOrder = kEndingSortOrder;
    canvas.AddComponent<RectTransform>().Stretch();

    // The panel covers the field, so taps meant for the screen never reach it; its veil lets the place
    // where the night ended show through, tinted by how it ended.
    GameObject& panel = GameObject::Create("EndingPanel", &canvas);
    panel.AddComponent<RectTransform>().Stretch();
    manager.backdrop = &panel.AddComponent<Image>();
    manager.backdrop->color = Color{0.02f, 0.03f, 0.06f, 1};
    panel.SetActive(false);
    manager.endingPanel = &panel;

    // The card with the texts, which fades and rises in over the lower half of the picture: the upper
    // half is the moment itself, seen whole.
    GameObject& card = GameObject::Create("EndingCard", &panel);
    card.AddComponent<RectTransform>().Stretch();
    manager.card = &card.AddComponent<CanvasGroup>();
    GameObject& plate = PopUpParts::UiObject(card, "Plate");
    PopUpParts::PlaceTopLeft(plate, {40, kPlateTop}, {1000, 1800 - kPlateTop});
    plate.AddComponent<Image>().color = Color{0.02f, 0.03f, 0.07f, 0.70f};

    manager.endingNoText = &AddLabel(card, "EndingNoText", kPlateTop + 40, 90, 52, TextAnchor::MiddleCenter);
    manager.titleText = &AddLabel(card, "TitleText", kPlateTop + 140, 160, 84, TextAnchor::MiddleCenter);
    manager.titleText->bestFit = true;
    manager.titleText->bestFitMinSize = 48;
    manager.titleText->bestFitMaxSize = 88;
    manager.tips = &AddLabel(card, "Tips", kPlateTop + 330, 400, 48, TextAnchor::UpperLeft);
    // Without a way on, a player who has seen the night through could only kill the game.
    Button& back = PopUpParts::AddCaptionButton(card, "EndingTitleButton", TextOf("endings.toTitle"),
                                                [&manager] { manager.BackToTitle(); });
    PopUpParts::PlaceCentred(back.gameObject(), {0, 730}, {640, 140});
}

}  // namespace

EndingManager& BuildEndingManager(EndingDataBase endingDataBase, GameObject* parent) {
    // Made hidden so that Awake finds its records set.
    GameObject& holder = GameObject::Create("EndingManager", parent);
    holder.SetActive(false);
    auto& manager = holder.AddComponent<EndingManager>();
    manager.endingDataBase = std::move(endingDataBase);
    BuildEndingScreen(manager);
    holder.SetActive(true);
    return manager;
}

}  // namespace yuki
