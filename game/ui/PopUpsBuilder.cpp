// The pop-ups' and the settings panel's layout and wiring.
#include "game/ui/PopUpsBuilder.h"

#include "engine/ui/Image.h"
#include "game/foundation/Texts.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/PopUpParts.h"
#include "game/ui/UpperUIButton.h"

namespace yuki {
namespace {

using namespace PopUpParts;

// A pair placed at -210 and 210 spans -390 to -30 and 30 to 390, which leaves 60 between the two.
constexpr Vec2 kButtonSize{360, 140};

// The object that holds a pop-up's component, filling the canvas; made hidden so that the
// component wakes with its references set.
GameObject& PopUpRoot(GameObject& canvas, std::string name) {
    // Each builder must switch the root back on once it has set the component's pointers, or the
    // pop-up never wakes.
    GameObject& root = UiObject(canvas, std::move(name));
    root.GetComponent<RectTransform>()->Stretch();
    root.SetActive(false);
    return root;
}

// Lays a title strip along the top of `panel`. Vertical positions count downwards from the top
// here, so anchor 0 is the upper edge and the strip covers 48 to 148.
Text& AddTitle(GameObject& panel, std::string text = {}) {
    GameObject& title = UiObject(panel, "TitleText");
    auto& r = *title.GetComponent<RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.anchoredPosition = {0, 48};
    // The anchors already span the panel's width, so -96 is a difference: 48 units are left free
    // at each side.
    r.sizeDelta = {-96, 100};
    return AddText(title, std::move(text), 64, TextAnchor::MiddleCenter);
}

// The body text between the title strip and the buttons.
Text& AddBody(GameObject& panel, std::string name, float top, float bottom) {
    // The margins are left, top, right and bottom. A bottom of 240 keeps the text clear of the
    // buttons, which reach 48 + 140 = 188 above the panel's edge.
    GameObject& body = UiObject(panel, std::move(name));
    body.GetComponent<RectTransform>()->Stretch(64, top, 64, bottom);
    return AddText(body, {}, 46, TextAnchor::UpperLeft);
}

// A button centred `dx` from the panel's middle, its bottom 48 above the panel's bottom; a row of
// three passes a narrower width.
Button& AddBottomButton(GameObject& panel, std::string name, std::string caption, float dx,
                        Button::Listener onTap, float width = kButtonSize.x) {
    Button& button = AddCaptionButton(panel, std::move(name), std::move(caption), std::move(onTap));
    auto& r = *button.gameObject().GetComponent<RectTransform>();
    // Both anchors sit on one point, the middle of the bottom edge, so sizeDelta below is the
    // button's real size.
    r.anchorMin = r.anchorMax = {0.5f, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {dx, -48};
    r.sizeDelta = {width, kButtonSize.y};
    return button;
}

// Builds one page as its own object with title, body and page number. The previous, close and next
// buttons belong to the panel and are shared by the pages.
GameObject& BuildExplainPage(GameObject& panel, const ExplainPage& page, std::size_t index,
                             std::size_t count) {
    GameObject& object = UiObject(panel, "ExplainPage" + std::to_string(index));
    // Ends 240 above the panel's bottom, so that a page never covers the shared buttons.
    object.GetComponent<RectTransform>()->Stretch(0, 0, 0, 240);
    AddTitle(object, page.title);
    // The 100 units left below the text hold the page number, which takes the lowest 80 of the
    // page.
    AddBody(object, "ContentsText", 180, 100).text = page.text;
    GameObject& number = UiObject(object, "PageNumber");
    auto& r = *number.GetComponent<RectTransform>();
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 80};
    // The index counts from 0 but the player sees pages from 1: index 0 of 5 reads "1 / 5".
    AddText(number, std::to_string(index + 1) + " / " + std::to_string(count), 40, TextAnchor::MiddleCenter,
            Color{0.7f, 0.76f, 0.86f, 1});
    return object;
}

}  // namespace

AlertDialogue& BuildAlertDialogue(GameObject& canvas) {
    GameObject& root = PopUpRoot(canvas, "AlertDialogue");
    auto& alert = root.AddComponent<AlertDialogue>();
    // The guard is made before the panel and so lies beneath it: it stops taps meant for the
    // screen behind, while the panel's buttons can still be reached.
    alert.rayCastGuard = &AddTapGuard(root);
    GameObject& panel = AddPanel(root, "AlertDialoguePanel", {920, 640});
    alert.alertDialoguePanel = &panel;
    alert.text = &AddBody(panel, "AlertText", 80, 240);
    // Replaces the upper left alignment AddBody gives, as a short question reads better in the
    // middle.
    alert.text->alignment = TextAnchor::MiddleCenter;
    // The listeners hold a reference to the component, which lives on the root above these
    // buttons.
    AddBottomButton(panel, "AlertYesButton", TextOf("popup.yes"), -210, [&alert] { alert.PushYesButton(); });
    AddBottomButton(panel, "AlertNoButton", TextOf("popup.no"), 210, [&alert] { alert.PushNoButton(); });
    root.SetActive(true);
    return alert;
}

AnswerDialogue& BuildAnswerDialogue(GameObject& canvas) {
    GameObject& root = PopUpRoot(canvas, "AnswerDialogue");
    auto& answer = root.AddComponent<AnswerDialogue>();
    answer.rayCastGuard = &AddTapGuard(root);
    GameObject& panel = AddPanel(root, "AnswerDialoguePanel", {940, 1240});
    answer.answerDialoguePanel = &panel;
    answer._titleText = &AddTitle(panel);
    GameObject& picture = UiObject(panel, "AnswerImage");
    // Centred in the 940 wide panel with 170 at each side. It ends at 590, 30 above the body text,
    // so a change of height must move the body's top too.
    PlaceTopLeft(picture, {170, 170}, {600, 420});
    answer._answerImage = &picture.AddComponent<Image>();
    // The picture is only looked at, so it must not catch taps.
    answer._answerImage->raycastTarget = false;
    picture.SetActive(false);
    answer._contents = &AddBody(panel, "ContentsText", 620, 240);
    AddBottomButton(panel, "AnswerCloseButton", TextOf("popup.close"), 0,
                    [&answer] { answer.CloseAnswerDialogue(); });
    root.SetActive(true);
    return answer;
}

ExplainDialogue& BuildExplainDialogue(GameObject& canvas, const std::vector<ExplainPage>& pages) {
    GameObject& root = PopUpRoot(canvas, "ExplainDialogue");
    auto& explain = root.AddComponent<ExplainDialogue>();
    explain.rayCastGuard = &AddTapGuard(root);
    GameObject& panel = AddPanel(root, "ExplainDialoguePanel", {980, 1500});
    explain.explainDialoguePanel = &panel;
    // Pages go in by index, which is the order the component turns them in. They all cover the
    // same area, so only one may be active at a time; choosing it is left to the component.
    for (std::size_t i = 0; i < pages.size(); ++i)
        explain._contents.push_back(&BuildExplainPage(panel, pages[i], i, pages.size()));
    // Three buttons of 280 at -320, 0 and 320 leave 40 between them and 30 to the panel's edges.
    // The default width of 360 would make them overlap.
    AddBottomButton(
        panel, "ExplainPreviousButton", TextOf("popup.previous"), -320,
        [&explain] { explain.PushPreviousButton(); }, 280);
    AddBottomButton(
        panel, "ExplainCloseButton", TextOf("popup.close"), 0, [&explain] { explain.CloseExplainDialogue(); },
        280);
    AddBottomButton(
        panel, "ExplainNextButton", TextOf("popup.next"), 320, [&explain] { explain.PushNextButton(); }, 280);
    root.SetActive(true);
    return explain;
}

SimpleDialogue& BuildSimpleDialogue(GameObject& canvas) {
    GameObject& root = PopUpRoot(canvas, "SimpleDialogue");
    auto& simple = root.AddComponent<SimpleDialogue>();
    simple.rayCastGuard = &AddTapGuard(root);
    GameObject& panel = AddPanel(root, "SimpleDialoguePanel", {940, 1100});
    simple.simpleDialoguePanel = &panel;
    simple._titleText = &AddTitle(panel);
    // With no picture above it, the body starts right under the title strip, at 180.
    simple._contents = &AddBody(panel, "ContentsText", 180, 240);
    AddBottomButton(panel, "SimpleCloseButton", TextOf("popup.close"), 0,
                    [&simple] { simple.CloseSimpleDialogue(); });
    root.SetActive(true);
    return simple;
}

// Puts both SettingPanel and PlayerSettings on the root, which stays active while the panel is
// shut, so preferences can be loaded and applied without opening it.
SettingPanel& BuildSettingPanel(GameObject& canvas, GameObject& buttonParent) {
    GameObject& root = PopUpRoot(canvas, "SettingPanelManager");
    auto& setting = root.AddComponent<SettingPanel>();
    // The dimmed cover is part of the panel, so the screen behind it takes no taps while it is open.
    GameObject& cover = AddTapGuard(root, "SettingPanel");
    GameObject& box = UiObject(cover, "SettingBox");
    PlaceCentred(box, {0, 0}, {940, 1420});
    box.AddComponent<Image>().color = kPanelColor;
    AddTitle(box, TextOf("settings.title"));
    // Four rows of 120 with 30 between them run from 190 to 760, which leaves 70 before the first
    // button at 830. Another row needs the buttons below moved down.
    BuildPlayerSettings(root, box, 190);
    // Places a button `top` units below the box's upper edge, centred. The three cover 830 to 980,
    // 1010 to 1160 and 1220 to 1370 in a box 1420 high.
    auto place = [](Button& button, float top) {
        auto& r = *button.gameObject().GetComponent<RectTransform>();
        r.anchorMin = r.anchorMax = {0.5f, 0};
        r.pivot = {0.5f, 0};
        r.anchoredPosition = {0, top};
        r.sizeDelta = {640, 150};
    };
    place(AddCaptionButton(box, "GotoTitleButton", TextOf("settings.backToTitle"),
                           [&setting] { setting.GotoTitleScene(); }),
          830);
    place(AddCaptionButton(box, "StartFromFirstButton", TextOf("settings.startFromFirst"),
                           [&setting] { setting.StartFromFirst(); }),
          1010);
    place(AddCaptionButton(
              box, "SettingCloseButton", TextOf("popup.close"), [&setting] { setting.CloseSettingPanel(); },
              Color{0.36f, 0.38f, 0.44f, 1}),
          1220);
    // The box is a child of the cover, so switching this one object shows or hides guard, window
    // and rows together.
    setting.settingPanel = &cover;

    // First in the top row, so the row reads left to right with the game's own panels after it; without
    // the row (a test's bare canvas) it keeps the top left corner.
    UpperUIButton* upper = UpperUIButton::instance();
    // The row is used only if both the component and its object exist; otherwise the button goes
    // on `buttonParent`.
    GameObject& row = upper && upper->upperUIButton ? *upper->upperUIButton : buttonParent;
    // The opening button lies outside the root, so it can be tapped while the panel is shut. Its
    // listener refers to `setting`, which must therefore live as long as the button does.
    Button& open = FitUpperButton(AddCaptionButton(row, "SettingButton", TextOf("settings.title"),
                                                   [&setting] { setting.ShowSettingPanel(); }),
                                  kSettingButtonWidth);
    PlaceTopLeft(open.gameObject(), {kUpperRowMargin, kUpperRowTop}, {kSettingButtonWidth, kUpperRowHeight});
    // Drawn first, so the panels that open over the field also cover it.
    open.transform().SetAsFirstSibling();
    root.SetActive(true);
    return setting;
}

// Builds the pop-ups in drawing order, later ones over earlier ones. The top row must already
// exist when this runs, or the settings button lands on `mainCanvas`, which serves only as that
// fallback.
void BuildPopUps(GameObject& canvas, GameObject& mainCanvas, const std::vector<ExplainPage>& pages) {
    BuildSettingPanel(canvas, mainCanvas);
    BuildExplainDialogue(canvas, pages);
    BuildSimpleDialogue(canvas);
    BuildAnswerDialogue(canvas);
    // Last, so that the confirmation draws over the settings panel that asks for it.
    BuildAlertDialogue(canvas);
}

}  // namespace yuki
