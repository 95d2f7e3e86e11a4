/*
 * Builds the hint pop-up and the button that opens it, entirely in code. BuildHintPanel lays out a
 * dimmed backdrop with a window, a header, a line for the empty case, a hidden row template and a
 * scrolling column, and hands these parts to a HintPanel. It makes no rows itself:
 * CreateHintContainerPrefab on the returned panel clones the template into the column. Vertical
 * positions count downwards from the parent's top edge, so anchor 0 is the top and 1 the bottom.
 */
#include "game/hints/HintsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/Texts.h"
#include "game/hints/HintContainer.h"
#include "game/hints/HintPanel.h"
#include "game/ui/PopUpParts.h"
#include "game/ui/UpperUIButton.h"

namespace yuki {
namespace {

using PopUpParts::AddImage;
using PopUpParts::kDimColor;
using PopUpParts::kRowColor;
using PopUpParts::kWindowColor;
using PopUpParts::UiObject;

// Reference canvas units.
constexpr float kWindowMargin = 40;
constexpr float kWindowTop = 180;
constexpr float kWindowBottom = 200;  // keeps the bottom strip's banner in view
constexpr float kHeaderHeight = 150;
constexpr float kRowHeight = 300;
constexpr float kRowButtonHeight = 130;

constexpr Color kNoHintColor{0.78f, 0.84f, 0.94f, 1};
constexpr Color kHintButtonColor = PopUpParts::kPanelButtonColor;
constexpr Color kAnswerButtonColor{0.62f, 0.40f, 0.16f, 1};
constexpr Color kCloseColor{0.35f, 0.38f, 0.44f, 1};

RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// The text gets a child object of its own, so its rectangle can be inset from the parent's: 16 at
// the sides, 8 above and below.
Text& AddText(GameObject& parent, std::string text, float size, TextAnchor alignment) {
    GameObject& object = UiObject(parent, "Text");
    RectOf(object).Stretch(16, 8, 16, 8);
    return PopUpParts::AddLabelText(object, std::move(text), size, alignment, Color::White());
}

Button& AddCaptionButton(GameObject& parent, std::string name, std::string caption, Color color) {
    GameObject& object = UiObject(parent, std::move(name));
    AddImage(object, color, true);
    auto& button = object.AddComponent<Button>();
    AddText(object, std::move(caption), 44, TextAnchor::MiddleCenter);
    return button;
}

// Both anchors lie on the top edge and span the full width, so a width delta of 0 means as wide as
// the parent. It also resets the position, so any offset must be set afterwards.
void PinTop(RectTransform& r, float height) {
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, height};
}

// Title above, the three buttons below; hidden, so it never wakes and its copies start clean.
HintContainer& BuildRowTemplate(GameObject& parent) {
    GameObject& row = UiObject(parent, "HintContainerTemplate");
    // Comes before the HintContainer is added, so the component never sits on an active template.
    row.SetActive(false);
    RectOf(row).sizeDelta = {0, kRowHeight};
    AddImage(row, kRowColor, false);
    auto& container = row.AddComponent<HintContainer>();

    GameObject& title = UiObject(row, "Title");
    // The bottom inset keeps the title clear of the buttons. In a row of 300 it spans 12 to 146
    // (300 - 130 - 24), and the buttons start at 158.
    RectOf(title).Stretch(12, 12, 12, kRowButtonHeight + 24);
    container.hintTitle = &AddText(title, "", 46, TextAnchor::MiddleLeft);
    container.hintTitle->bestFit = true;
    container.hintTitle->bestFitMinSize = 32;
    container.hintTitle->bestFitMaxSize = 46;

    GameObject& buttons = UiObject(row, "Buttons");
    RectTransform& r = RectOf(buttons);
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    // With the pivot on the bottom edge, -12 lifts the buttons 12 off the row's lower border. The
    // width delta of -24 leaves 12 free at each side.
    r.anchoredPosition = {0, -12};
    r.sizeDelta = {-24, kRowButtonHeight};
    auto& layout = buttons.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.stretchChildren = true;
    // Only the pointers are stored here. The clicks are connected in OnCloned, so the template's
    // own buttons do nothing.
    container.hint1Button =
        &AddCaptionButton(buttons, "Hint1Button", TextOf("hints.hint1"), kHintButtonColor);
    container.hint2Button =
        &AddCaptionButton(buttons, "Hint2Button", TextOf("hints.hint2"), kHintButtonColor);
    container.ansButton =
        &AddCaptionButton(buttons, "AnswerButton", TextOf("hints.answer"), kAnswerButtonColor);
    for (Button* b : {container.hint1Button, container.hint2Button, container.ansButton})
        RectOf(b->gameObject()).sizeDelta = {300, kRowButtonHeight};
    return container;
}

// The scrolling column the rows are made into.
Transform& BuildRowColumn(GameObject& window) {
    GameObject& viewport = UiObject(window, "Viewport");
    // The top inset equals the header's height, so scrolled rows stay below the title and the
    // close button.
    RectOf(viewport).Stretch(24, kHeaderHeight, 24, 24);
    auto& scroll = viewport.AddComponent<ScrollRect>();
    AddImage(viewport, Color::Clear(), true);  // takes the drags between rows
    GameObject& content = UiObject(viewport, "Content");
    // Starts with no height, as fitToChildren sizes the column to its rows. Three shown rows need
    // 940: 3 * 300 plus two gaps of 20.
    PinTop(RectOf(content), 0);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 20;
    layout.stretchChildren = true;
    layout.fitToChildren = true;
    scroll.content = &RectOf(content);
    return content.transform();
}

}  // namespace

HintPanel& BuildHintPanel(GameObject& canvas, HintDataBase hintDataBase, HintDialogues dialogues) {
    GameObject& object = UiObject(canvas, "HintPanel");
    RectOf(object).Stretch();
    AddImage(object, kDimColor, true);
    // The component lives on an object beside the pop-up, not on it, so hiding the pop-up does not
    // deactivate its controller.
    auto& panel = GameObject::Create("HintPanelController", &canvas).AddComponent<HintPanel>();
    panel.hintDataBase = std::move(hintDataBase);
    panel.hintPanel = &object;
    // Must be set before the rows are made, since each row copies the dialogues at that time.
    panel.dialogues = std::move(dialogues);

    GameObject& window = UiObject(object, "Window");
    RectOf(window).Stretch(kWindowMargin, kWindowTop, kWindowMargin, kWindowBottom);
    AddImage(window, kWindowColor, true);
    GameObject& header = UiObject(window, "Header");
    PinTop(RectOf(header), kHeaderHeight);
    AddText(header, TextOf("hints.title"), 60, TextAnchor::MiddleLeft);
    Button& close = AddCaptionButton(header, "CloseButton", TextOf("popup.close"), kCloseColor);
    RectTransform& r = RectOf(close.gameObject());
    r.PinAt({1, 0.5f}, {-16, 0}, {240, 130});
    // The listener holds the panel by reference, so the panel must live as long as the button.
    close.AddListener([&panel] { panel.CloseHintPanel(); });

    GameObject& none = UiObject(window, "NoHintLine");
    PinTop(RectOf(none), 160);
    // Set after PinTop, which zeroes it. The line covers 190 to 350 in the window, 40 below the
    // header.
    RectOf(none).anchoredPosition.y = kHeaderHeight + 40;
    AddText(none, TextOf("hints.none"), 44, TextAnchor::MiddleCenter).color = kNoHintColor;
    none.SetActive(false);
    panel.noHintLine = &none;
    // Placed under the backdrop rather than in the column, so the template is no child of the
    // layout that arranges the rows.
    panel.hintContainerTemplate = &BuildRowTemplate(object).gameObject();
    panel.hintContainerParent = &BuildRowColumn(window);
    // The pop-up starts closed; ShowHintPanel activates it again.
    object.SetActive(false);
    return panel;
}

Button& BuildHintButton(GameObject& parent, HintPanel& panel) {
    Button& button = FitUpperButton(
        AddCaptionButton(parent, "HintButton", TextOf("hints.title"), kHintButtonColor), kHintButtonWidth);
    // Opening goes through ShowHintPanel rather than plain activation, because that call also
    // refreshes the rows and closes the checklist and the zoom panel.
    button.AddListener([&panel] { panel.ShowHintPanel(); });
    return button;
}

}  // namespace yuki
