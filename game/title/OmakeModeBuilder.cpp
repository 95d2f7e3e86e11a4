/*
 * Builds bonus mode's interface under one canvas and hands the OmakeMode component the objects it
 * will switch and page through. The tap cover comes first, then the component, then the header,
 * notes panel and bottom buttons. Button callbacks hold a reference to the component, so it has to
 * exist before they are made. Positions inside the panel count from the panel's own top left
 * corner, not the canvas's.
 */
#include "game/title/OmakeModeBuilder.h"

#include "game/foundation/Texts.h"
#include "game/ui/PopUpParts.h"

namespace yuki {
namespace {

using namespace PopUpParts;

constexpr Color kVeil{0.05f, 0.08f, 0.15f, 0.45f};
constexpr Color kNotesFill{0.06f, 0.09f, 0.16f, 0.86f};
constexpr Color kQuietText{0.72f, 0.80f, 0.92f, 1};
// Everything stays above the banner advert along the bottom edge (its top at 1760).
constexpr Vec2 kNotesSize{1000, 1000};
// The panel ends at 560 + 1000 = 1560, which leaves 40 units before the bottom row at 1600; that
// row ends at 1730.
constexpr float kNotesTop = 560;
// Measured inside the panel: 875 + 120 = 995, just within its height of 1000.
constexpr float kButtonRow = 875;
constexpr Vec2 kButtonSize{290, 120};
constexpr float kBottomRow = 1600;
constexpr Vec2 kBottomButtonSize{480, 130};

Text& TextAt(GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize,
             TextAnchor alignment, Color color = kTextColor) {
    GameObject& object = UiObject(parent, std::move(name));
    PlaceTopLeft(object, at, size);
    return AddText(object, std::move(text), fontSize, alignment, color);
}

Button& ButtonAt(GameObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size,
                 Button::Listener onTap) {
    Button& button = AddCaptionButton(parent, std::move(name), std::move(caption), std::move(onTap));
    PlaceTopLeft(button.gameObject(), at, size);
    return button;
}

void BuildHeader(GameObject& canvas, const OmakeNotes& notes) {
    GameObject& band = UiObject(canvas, "OmakeHeader");
    PlaceTopLeft(band, {0, 70}, {1080, 230});
    AddImage(band, kVeil, false);
    TextAt(band, "OmakeHeading", {0, 24}, {1080, 100}, notes.heading, 68, TextAnchor::MiddleCenter);
    TextAt(band, "OmakeCaption", {0, 130}, {1080, 70}, notes.caption, 42, TextAnchor::MiddleCenter,
           kQuietText);
}

GameObject& BuildPage(GameObject& panel, const ExplainPage& page, std::size_t index, std::size_t count) {
    GameObject& object = UiObject(panel, "OmakePage" + std::to_string(index));
    // The page fills the panel, so the places below are panel coordinates. The text ends at 185 +
    // 610 = 795 and the number at 805 + 55 = 860, both clear of the button row at 875.
    object.GetComponent<RectTransform>()->Stretch();
    TextAt(object, "OmakePageTitle", {50, 80}, {900, 90}, page.title, 58, TextAnchor::MiddleLeft);
    TextAt(object, "OmakePageText", {60, 185}, {880, 610}, page.text, 40, TextAnchor::UpperLeft);
    TextAt(object, "OmakePageNumber", {0, 805}, {1000, 55},
           std::to_string(index + 1) + " / " + std::to_string(count), 38, TextAnchor::MiddleCenter,
           kQuietText);
    return object;
}

void BuildNotes(GameObject& canvas, const OmakeNotes& notes, OmakeMode& mode) {
    GameObject& panel = UiObject(canvas, "OmakeNotes");
    PlaceTopLeft(panel, {40, kNotesTop}, kNotesSize);
    AddImage(panel, kNotesFill, true);
    TextAt(panel, "OmakeNotesTitle", {50, 20}, {900, 60}, notes.notesTitle, 38, TextAnchor::MiddleLeft,
           kQuietText);
    for (std::size_t i = 0; i < notes.pages.size(); ++i) {
        // Pages and titles are pushed together, so one index serves both lists. The pages all
        // cover the same rectangle, so only one of them may be visible at a time.
        mode.pages.push_back(&BuildPage(panel, notes.pages[i], i, notes.pages.size()));
        mode.pageTitles.push_back(notes.pages[i].title);
    }
    // The three buttons start at 40, 355 and 670 and are 290 wide, which leaves gaps of 25 between
    // them and 40 at each side.
    mode.previousButton = &ButtonAt(panel, "OmakePreviousButton", TextOf("popup.previous"), {40, kButtonRow},
                                    kButtonSize, [&mode] { mode.PushPreviousButton(); });
    ButtonAt(panel, "OmakeNotesCloseButton", TextOf("popup.close"), {355, kButtonRow}, kButtonSize,
             [&mode] { mode.CloseNotes(); });
    mode.nextButton = &ButtonAt(panel, "OmakeNextButton", TextOf("popup.next"), {670, kButtonRow},
                                kButtonSize, [&mode] { mode.PushNextButton(); });
    mode.notesPanel = &panel;
}

void BuildBottomButtons(GameObject& canvas, OmakeMode& mode) {
    mode.notesButton = &ButtonAt(canvas, "OmakeNotesButton", TextOf("bonus.notes"), {40, kBottomRow},
                                 kBottomButtonSize, [&mode] { mode.ShowNotes(); })
                            .gameObject();
    ButtonAt(canvas, "OmakeTitleButton", TextOf("bonus.toTitle"), {560, kBottomRow}, kBottomButtonSize,
             [&mode] { mode.GoToTitleScene(); });
}

}  // namespace

OmakeMode& BuildOmakeMode(GameObject& omakeCanvas, const OmakeNotes& notes) {
    omakeCanvas.GetComponent<RectTransform>()->Stretch();
    GameObject& guard = UiObject(omakeCanvas, "OmakeGuard");
    guard.GetComponent<RectTransform>()->Stretch();
    // Fully transparent, so it changes nothing on screen and serves only to catch taps. It is
    // added before the other parts so that their buttons lie above it.
    AddImage(guard, Color{0, 0, 0, 0}, true);
    // Its pointers are still null here; the notes and bottom button steps below fill them in.
    auto& mode = omakeCanvas.AddComponent<OmakeMode>();
    BuildHeader(omakeCanvas, notes);
    BuildNotes(omakeCanvas, notes, mode);
    BuildBottomButtons(omakeCanvas, mode);
    return mode;
}

}  // namespace yuki
