// The settings panel's rows for sound and typing speed.
#include "engine/ui/SlideGroup.h"
#include "game/foundation/Texts.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/PopUpParts.h"

namespace yuki {
namespace {

using namespace PopUpParts;

constexpr float kRowHeight = 120;
constexpr float kLabelLeft = 40;
constexpr float kControlsLeft = 280;
// Ten steps of 40 make the bar 400 units wide.
constexpr float kStepWidth = 40;
// Taken off each step's right side, so a step is drawn 34 wide while the next still starts 40
// further on.
constexpr float kStepGap = 6;
// The − and + buttons: big enough for a thumb.
constexpr float kSideButtonWidth = 120;
// Puts the switch's right edge at 690, level with that of the second typing speed button (280 +
// 210 + 200).
constexpr float kMuteSwitchWidth = 410;
constexpr Color kMuteSwitchFrame{0.10f, 0.12f, 0.17f, 1};

void AddRowLabel(GameObject& box, std::string name, std::string text, float top) {
    GameObject& label = UiObject(box, std::move(name));
    // The label is 230 wide (280 - 40 - 10), which leaves 10 units clear before the controls.
    PlaceTopLeft(label, {kLabelLeft, top}, {kControlsLeft - kLabelLeft - 10, kRowHeight});
    AddText(label, std::move(text), 46, TextAnchor::MiddleLeft);
}

Button& AddRowButton(GameObject& box, std::string name, std::string caption, Vec2 at, float width,
                     Button::Listener onTap) {
    Button& button = AddCaptionButton(box, std::move(name), std::move(caption), std::move(onTap));
    PlaceTopLeft(button.gameObject(), at, {width, kRowHeight});
    return button;
}

// "−", a bar of steps, "+"; tapping a step, or sliding a finger along the bar, sets the volume to it.
std::vector<Image*> AddVolumeRow(GameObject& box, const std::string& name, std::string label, float top,
                                 PlayerSettings& settings, void (PlayerSettings::*set)(int),
                                 int PlayerPreferences::*volume) {
    AddRowLabel(box, name + "Label", std::move(label), top);
    // Makes the listener for − or +. The volume is read at the tap, not when the row is built, so
    // repeated taps go on from the current level; the setter holds the result in range. The member
    // pointers let one row builder serve both volumes, and `set` and `volume` must name the same
    // one.
    auto change = [&settings, set, volume](int by) {
        return [&settings, set, volume, by] { (settings.*set)(settings.preferences().*volume + by); };
    };
    AddRowButton(box, name + "Down", "−", {kControlsLeft, top}, kSideButtonWidth, change(-1));
    std::vector<Image*> steps;
    // 280 + 120 + 10 = 410, so the bar runs from 410 to 810.
    const float barLeft = kControlsLeft + kSideButtonWidth + 10;
    GameObject& bar = UiObject(box, name + "Bar");
    PlaceTopLeft(bar, {barLeft, top}, {kStepWidth * PlayerPreferences::kVolumeSteps, kRowHeight});
    bar.AddComponent<SlideGroup>();
    // Counts from 1 because a step's number is the volume it sets. No step sets 0: that level is
    // reached with −.
    for (int step = 1; step <= PlayerPreferences::kVolumeSteps; ++step) {
        GameObject& object = UiObject(bar, name + "Level" + std::to_string(step));
        // Positions are relative to the bar: step 1 starts at 0 and step 10 at 360.
        PlaceTopLeft(object, {kStepWidth * static_cast<float>(step - 1), 20},
                     {kStepWidth - kStepGap, kRowHeight - 40});
        // No colour is chosen here, since PlayerSettings colours the steps by level. The fill has
        // to catch taps for the step's button to be hit.
        steps.push_back(&AddImage(object, {}, true));
        object.AddComponent<Button>().AddListener([&settings, set, step] { (settings.*set)(step); });
    }
    const float barRight = barLeft + kStepWidth * PlayerPreferences::kVolumeSteps;
    // The last step's own gap is taken back, so + starts at 814, 10 units after that step's
    // visible edge at 804.
    AddRowButton(box, name + "Up", "+", {barRight + 10 - kStepGap, top}, kSideButtonWidth, change(+1));
    return steps;
}

}  // namespace

// Sets the component's image pointers but does not colour them for the current preferences. That
// first happens when LoadPreferences or a setter runs, so one of them must follow before the panel
// shows the true state.
PlayerSettings& BuildPlayerSettings(GameObject& holder, GameObject& box, float top) {
    auto& settings = holder.AddComponent<PlayerSettings>();
    settings.effectsSteps =
        AddVolumeRow(box, "Effects", TextOf("settings.effects"), top, settings,
                     &PlayerSettings::SetEffectsVolume, &PlayerPreferences::effectsVolume);
    // `top` moves down by 150 for each row, so a new row put in between shifts those below it, and
    // the caller must leave room for them.
    top += kRowHeight + 30;
    settings.fieldSteps = AddVolumeRow(box, "Field", TextOf("settings.field"), top, settings,
                                       &PlayerSettings::SetFieldVolume, &PlayerPreferences::fieldVolume);
    top += kRowHeight + 30;
    AddRowLabel(box, "MuteLabel", TextOf("settings.mute"), top);
    // A switch: both its states written on it, the one it is in lit, so that 「オフ」 cannot be read as
    // what a tap would do.
    GameObject& mute = UiObject(box, "MuteButton");
    PlaceTopLeft(mute, {kControlsLeft, top}, {kMuteSwitchWidth, kRowHeight});
    AddImage(mute, kMuteSwitchFrame, true);
    mute.AddComponent<Button>().AddListener([&settings] { settings.ToggleMute(); });
    // On must come first: the loop below gives index 0 to muteOn and the other to muteOff.
    const std::pair<const char*, std::string> sides[] = {{"MuteOn", TextOf("settings.muteOn")},
                                                         {"MuteOff", TextOf("settings.muteOff")}};
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        GameObject& side = UiObject(mute, sides[i].first);
        // Each side is 410 / 2 - 6 = 199 wide, at 6 and 205. The second ends at 404, so 6 units of
        // frame show all round.
        PlaceTopLeft(side, {6 + (kMuteSwitchWidth / 2 - 6) * static_cast<float>(i), 6},
                     {kMuteSwitchWidth / 2 - 6, kRowHeight - 12});
        // Takes no taps, so that a tap on either side goes to the switch beneath and toggles it.
        Image& knob = AddImage(side, {}, false);
        GameObject& label = UiObject(side, "Text");
        label.GetComponent<RectTransform>()->Stretch(4, 4, 4, 4);
        AddLabelText(label, sides[i].second, 44, TextAnchor::MiddleCenter, Color::White());
        (i == 0 ? settings.muteOn : settings.muteOff) = &knob;
    }
    top += kRowHeight + 30;
    AddRowLabel(box, "TextSpeedLabel", TextOf("settings.textSpeed"), top);
    // Order matters: the index is cast to TextSpeed below and also picks the slot in speedButtons.
    const std::pair<const char*, std::string> speeds[] = {
        {"TextSpeedNormal", TextOf("settings.textSpeedNormal")},
        {"TextSpeedFast", TextOf("settings.textSpeedFast")},
        {"TextSpeedInstant", TextOf("settings.textSpeedInstant")}};
    for (std::size_t i = 0; i < std::size(speeds); ++i) {
        auto speed = static_cast<TextSpeed>(i);
        // The buttons start at 280, 490 and 700, each 200 wide with 10 between. The listener
        // copies `speed`, as the loop variable is gone by the time of a tap.
        Button& button = AddRowButton(box, speeds[i].first, speeds[i].second,
                                      {kControlsLeft + 210 * static_cast<float>(i), top}, 200,
                                      [&settings, speed] { settings.SetTextSpeed(speed); });
        // The button's own fill is what PlayerSettings recolours to mark the chosen speed.
        settings.speedButtons[i] = button.gameObject().GetComponent<Image>();
    }
    return settings;
}

}  // namespace yuki
