#include "game/endings/EndingGalleryBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/endings/EndingContainer.h"
#include "game/endings/EndingScrollView.h"
#include "game/foundation/Texts.h"
#include "game/ui/PopUpParts.h"
#include "game/ui/UpperUIButton.h"

namespace yuki {

namespace {

using PopUpParts::AddImage;
using PopUpParts::AddLabelText;
using PopUpParts::AddPanelButton;
using PopUpParts::kDimColor;
using PopUpParts::kRowColor;
using PopUpParts::kWindowColor;
using PopUpParts::PlaceTopLeft;
using PopUpParts::UiObject;

// Reference canvas units.
constexpr float kWindowMargin = 40;
constexpr float kWindowTop = 220;
constexpr float kWindowBottom = 260;
constexpr float kHeaderHeight = 150;
constexpr float kFooterHeight = 200;
constexpr float kRowHeight = 170;
constexpr Vec2 kThumbnailSize{176, 110};

constexpr Color kUnreachedMark{0.38f, 0.40f, 0.46f, 1};
constexpr Color kReachedMark{1.00f, 0.78f, 0.18f, 1};
constexpr Color kNumberColor{0.75f, 0.80f, 0.90f, 1};

RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// A small painting of the ending's moment: sky, the glow at the horizon, the snow, the low sun of a
// survival's dawn, the driving snow of a storm. Coloured per ending when the rows are made.
void BuildThumbnail(GameObject& row, EndingContainer& container) {
    GameObject& frame = UiObject(row, "Thumbnail");
    PlaceTopLeft(frame, {84, (kRowHeight - kThumbnailSize.y) / 2}, kThumbnailSize);
    container._thumbnail = &frame;
    container._sky = &AddImage(frame, kRowColor, false);
    auto band = [&frame](const char* name, float top, float height) -> Image& {
        GameObject& part = UiObject(frame, name);
        PlaceTopLeft(part, {0, top}, {kThumbnailSize.x, height});
        return AddImage(part, Color::White(), false);
    };
    container._horizon = &band("Horizon", 40, 30);
    GameObject& sun = UiObject(frame, "Sun");
    PlaceTopLeft(sun, {112, 34}, {26, 26});
    container._sun = &AddImage(sun, Color{1.0f, 0.93f, 0.70f, 1}, false);
    container._ground = &band("Ground", 66, kThumbnailSize.y - 66);
    GameObject& snow = UiObject(frame, "Snow");
    RectOf(snow).Stretch();
    container._snow = &snow;
    for (int i = 0; i < 14; ++i) {
        GameObject& flake = UiObject(snow, "Flake");
        float x = static_cast<float>((i * 53) % 168), y = static_cast<float>((i * 37) % 100);
        PlaceTopLeft(flake, {x, y}, {6, 6});
        AddImage(flake, Color{0.92f, 0.95f, 1.0f, 0.85f}, false);
    }
}

// The hidden row the gallery copies: a button with its mark, number and title.
GameObject& BuildRowTemplate(GameObject& parent) {
    GameObject& object = UiObject(parent, "EndingContainerTemplate");
    // Hidden before its parts are added: a template never wakes, so its copies start clean.
    object.SetActive(false);
    RectOf(object).sizeDelta = {0, kRowHeight};
    AddImage(object, kRowColor, true);
    auto& row = object.AddComponent<EndingContainer>();
    row._button = &object.AddComponent<Button>();

    GameObject& mark = UiObject(object, "StateMark");
    PlaceTopLeft(mark, {20, (kRowHeight - 48) / 2}, {48, 48});
    row._endingStateImage = &AddImage(mark, kUnreachedMark, false);

    BuildThumbnail(object, row);

    // Two lines of a size that reads at a glance: "Ending", then the number.
    GameObject& number = UiObject(object, "EndingNoText");
    PlaceTopLeft(number, {276, 0}, {200, kRowHeight});
    row._endingNoText = &AddLabelText(number, "", 40, TextAnchor::MiddleLeft, kNumberColor);
    row._endingNoText->lineSpacing = 1.2f;

    GameObject& title = UiObject(object, "TitleText");
    // Clear of the number column by a gap, so that the number and the name never read as one word.
    RectOf(title).Stretch(496, 0, 24, 0);
    Text& text = AddLabelText(title, "", 46, TextAnchor::MiddleLeft, Color::White());
    text.bestFit = true;
    text.bestFitMinSize = 26;
    text.bestFitMaxSize = 46;
    row._titleText = &text;
    return object;
}

// The scrolling column the rows are made into.
Transform& BuildRowColumn(GameObject& window) {
    GameObject& viewport = UiObject(window, "Viewport");
    RectOf(viewport).Stretch(24, kHeaderHeight, 24, kFooterHeight);
    auto& scroll = viewport.AddComponent<ScrollRect>();
    AddImage(viewport, Color::Clear(), true);  // takes the drags between rows
    GameObject& content = UiObject(viewport, "Content");
    RectTransform& r = RectOf(content);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.sizeDelta = {0, 0};
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 16;
    layout.stretchChildren = true;
    layout.fitToChildren = true;
    scroll.content = &r;
    return content.transform();
}

}  // namespace

EndingScrollView& BuildEndingScrollView(GameObject& canvas) {
    GameObject& root = UiObject(canvas, "EndingScrollView");
    RectOf(root).Stretch();
    auto& gallery = root.AddComponent<EndingScrollView>();
    gallery.endingStateImage = {EndingStateMark{std::nullopt, kUnreachedMark},
                                EndingStateMark{std::nullopt, kReachedMark}};

    GameObject& panel = UiObject(root, "Panel");
    RectOf(panel).Stretch();
    // The dimmed screen keeps taps away from the field while the gallery is open.
    AddImage(panel, kDimColor, true);
    gallery.scrollView = &panel;

    GameObject& window = UiObject(panel, "Window");
    RectOf(window).Stretch(kWindowMargin, kWindowTop, kWindowMargin, kWindowBottom);
    AddImage(window, kWindowColor, true);
    GameObject& title = UiObject(window, "Title");
    PlaceTopLeft(title, {40, 30}, {1080 - 2 * kWindowMargin - 80, 100});
    AddLabelText(title, TextOf("endings.galleryTitle"), 56, TextAnchor::MiddleCenter, Color::White());

    gallery.endingContainerPrefab = &BuildRowTemplate(window);
    gallery.parentTransform = &BuildRowColumn(window);
    // The list runs on below: a sign at its foot that it scrolls.
    GameObject& more = UiObject(window, "MoreBelow");
    RectTransform& moreRect = RectOf(more);
    moreRect.anchorMin = {0, 1};
    moreRect.anchorMax = {1, 1};
    moreRect.pivot = {0.5f, 1};
    moreRect.anchoredPosition = {0, -kFooterHeight + 4};
    moreRect.sizeDelta = {0, 44};
    AddLabelText(more, "▼", 40, TextAnchor::MiddleCenter, kNumberColor);

    Button& close = AddPanelButton(window, "EndingCloseButton", TextOf("popup.close"));
    RectTransform& r = RectOf(close.gameObject());
    r.PinAt({0.5f, 1}, {0, -30}, {600, 140});
    close.AddListener([&gallery] { gallery.CloseEndingScrollView(); });

    gallery.CloseEndingScrollView();
    return gallery;
}

Button& BuildEndingGalleryButton(GameObject& parent, EndingScrollView& gallery) {
    Button& button = FitUpperButton(
        AddPanelButton(parent, "EndingGalleryButton", TextOf("endings.galleryButton")), kGalleryButtonWidth);
    button.AddListener([&gallery] { gallery.ShowEndingScrollView(); });
    return button;
}

}  // namespace yuki
