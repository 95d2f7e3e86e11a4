// The title screen's layout and wiring.
#include "game/title/TitleScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/Texts.h"
#include "game/services/AdvertSettings.h"
#include "game/services/ServicesBuilder.h"
#include "game/title/TitleBackdrop.h"
#include "game/ui/PlayerPreferences.h"
#include "game/ui/PopUpParts.h"
#include "game/world/SoundManager.h"

namespace yuki {
namespace {

using namespace PopUpParts;

// Far above the title canvas's 0, so the black cover hides the menu, the credits and the question
// alike.
constexpr int kFaderSortOrder = 1000;
constexpr Color kTitleColor{0.10f, 0.16f, 0.30f, 1};
// The answer that changes nothing, as quiet as the settings' 閉じる.
constexpr Color kQuietButtonColor{0.36f, 0.38f, 0.42f, 1};

// Makes a root object whose canvas is layered against the others by `sortOrder`.
GameObject& BuildCanvas(std::string name, int sortOrder) {
    GameObject& object = GameObject::Create(std::move(name));
    object.AddComponent<RectTransform>().Stretch();
    object.AddComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

void BuildTitle(GameObject& canvas) {
    GameObject& title = UiObject(canvas, "TitleLogo");
    PlaceTopLeft(title, {0, 260}, {1080, 340});
    AddText(title, TextOf("title.name"), 280, TextAnchor::MiddleCenter, kTitleColor);
    GameObject& reading = UiObject(canvas, "TitleReading");
    PlaceTopLeft(reading, {0, 600}, {1080, 100});
    AddText(reading, TextOf("title.reading"), 64, TextAnchor::MiddleCenter, Color{0.20f, 0.28f, 0.44f, 1});
}

// The five-button form needs both captions as well as a play in progress: if either is empty, the
// menu falls back to the usual four. The start button calls GoToGameScene in both forms; only its
// caption differs.
GameObject& BuildMainMenu(GameObject& canvas, ApplicationManager& app, const Credits& credits,
                          bool playInProgress) {
    // Over a play in progress the start button goes on with it (つづきから), and a fifth button begins a
    // new day; the five take the four's room.
    bool newDay = playInProgress && !credits.continueCaption.empty() && !credits.newGameCaption.empty();
    GameObject& menu = UiObject(canvas, "MainMenu");
    PlaceTopLeft(menu, {220, 980}, {640, 780});
    auto& layout = menu.AddComponent<VerticalLayoutGroup>();
    // Five buttons take 5 * 134 + 4 * 27 = 778 units and four take 4 * 150 + 3 * 40 = 720, so both
    // forms fit the menu's height of 780. Change this together with the button height below.
    layout.spacing = newDay ? 27 : 40;
    layout.childAlignment = TextAnchor::UpperCenter;
    const float height = newDay ? 134 : 150;
    // The layout group stacks the buttons in the order they are added, so the order of the calls
    // below is the order on screen.
    auto add = [&menu, height](std::string name, std::string caption, Button::Listener onTap) -> Button& {
        Button& button = AddCaptionButton(menu, std::move(name), std::move(caption), std::move(onTap));
        button.gameObject().GetComponent<RectTransform>()->sizeDelta = {640, height};
        return button;
    };
    add("StartButton", newDay ? credits.continueCaption : TextOf("title.start"),
        [&app] { app.GoToGameScene(); });
    // Only asks; the play in progress is not touched until the question is answered.
    // BuildTitleScene looks this object up by its name, so a rename here must be made there too.
    if (newDay) add("NewGameButton", credits.newGameCaption, [&app] { app.AskNewGame(); });
    app.omakeButton = &add("OmakeButton", TextOf("title.bonus"), [&app] { app.GoToOmakeScene(); });
    add("CresitButton", TextOf("title.credits"), [&app] { app.ShowCresit(); });
    add("QuitButton", TextOf("title.quit"), [&app] { app.Quit(); });
    return menu;
}

// Over the menu, behind a guard: a new day ends the play in progress, so it is asked first.
GameObject& BuildNewGameQuestion(GameObject& canvas, const Credits& credits, ApplicationManager& app) {
    GameObject& holder = UiObject(canvas, "NewGameQuestion");
    holder.GetComponent<RectTransform>()->Stretch();
    // Guard and panel are both switched on themselves, so the holder's state alone decides whether
    // the question is seen. It is hidden at the end, and activating it brings up everything at
    // once.
    AddTapGuard(holder).SetActive(true);
    GameObject& panel = AddPanel(holder, "NewGamePanel", {920, 700});
    panel.SetActive(true);
    GameObject& question = UiObject(panel, "NewGameQuestionText");
    PlaceTopLeft(question, {60, 70}, {800, 360});
    AddText(question, credits.newGameQuestion, 46, TextAnchor::MiddleCenter);
    Button& yes =
        AddCaptionButton(panel, "NewGameYesButton", credits.newGameYes, [&app] { app.StartNewGame(); });
    PlaceTopLeft(yes.gameObject(), {60, 500}, {380, 140});
    Button& no = AddCaptionButton(
        panel, "NewGameNoButton", credits.newGameNo, [&app] { app.CloseNewGameQuestion(); },
        kQuietButtonColor);
    // The answers share the panel's 920 units: yes runs from 60 to 440 and no from 480 to 860,
    // leaving 60 at each side.
    PlaceTopLeft(no.gameObject(), {480, 500}, {380, 140});
    holder.SetActive(false);
    return holder;
}

GameObject& BuildCredits(GameObject& canvas, const Credits& credits, ApplicationManager& app) {
    GameObject& panel = UiObject(canvas, "Cresit");
    // Tall enough to hide the logo whole: cut through by the panel's edge, it looked like a mistake.
    PlaceCentred(panel, {0, 0}, {920, 1600});
    panel.AddComponent<Image>().color = kPanelColor;
    GameObject& title = UiObject(panel, "CresitTitle");
    PlaceTopLeft(title, {0, 70}, {920, 100});
    AddText(title, credits.title, 64, TextAnchor::MiddleCenter);
    std::string text;
    // Each entry gets its own row, so an empty string in the content makes a blank row.
    for (const std::string& line : credits.lines) text += line + "\n";
    GameObject& body = UiObject(panel, "CresitText");
    PlaceTopLeft(body, {60, 230}, {800, 1060});
    AddText(body, text, 42, TextAnchor::UpperCenter);
    Button& back =
        AddCaptionButton(panel, "BackButton", TextOf("title.back"), [&app] { app.ShowMainMenu(); });
    PlaceTopLeft(back.gameObject(), {280, 1390}, {360, 140});
    panel.SetActive(false);
    return panel;
}

// The group sits on the cover itself, so the returned reference gives both the alpha to animate
// and the object to activate. The cover starts inactive; otherwise its opaque black would hide the
// title.
CanvasGroup& BuildFader() {
    GameObject& canvas = BuildCanvas("FaderCanvas", kFaderSortOrder);
    GameObject& cover = UiObject(canvas, "Fader");
    cover.GetComponent<RectTransform>()->Stretch();
    cover.AddComponent<Image>().color = Color::Black();
    CanvasGroup& fader = cover.AddComponent<CanvasGroup>();
    cover.SetActive(false);
    return fader;
}

AudioSource& BuildTitleMusic() {
    GameObject& object = GameObject::Create("TitleMusic");
    // Kept inactive while the source is set up: with playOnAwake, waking it before the clip is set
    // would leave it nothing to play.
    object.SetActive(false);
    auto& music = object.AddComponent<AudioSource>();
    music.clip = "title";
    music.loop = true;
    music.playOnAwake = true;
    object.SetActive(true);
    return music;
}

}  // namespace

ApplicationManager& BuildTitleScene(SaveStore& store, const Credits& credits) {
    // The first of each is kept across loads; later arrivals at the title reuse them.
    BuildSoundManager();
    BuildAdmobInterstitialAd(ShippedAdvertSettings());
    // The title music starts at the player's level.
    PlayerPreferences::Load(store).ApplySound();

    BuildTitleBackdrop(ShippedWorldContent(), DefaultTitleBackdropView());
    GameObject& canvas = BuildCanvas("TitleCanvas", 0);
    BuildTitle(canvas);
    // Made hidden so that Awake finds its references set.
    GameObject& holder = GameObject::Create("ApplicationManager");
    // The component has to exist before the menu, because the button callbacks capture it by
    // reference, yet it must not wake until the pointers below are set.
    holder.SetActive(false);
    auto& app = holder.AddComponent<ApplicationManager>();
    app.store = &store;
    // Whether a play is in progress is read once, here; the menu keeps that form until the title
    // is built again.
    app.mainMenu = &BuildMainMenu(canvas, app, credits, ApplicationManager::PlayInProgress(store));
    app.cresit = &BuildCredits(canvas, credits, app);
    // Asking the menu itself keeps the two in step: the question is built exactly when there is a
    // button to open it. It is added after the menu and the credits, so it lies above both.
    if (app.mainMenu->transform().Find("NewGameButton"))
        app.newGameQuestion = &BuildNewGameQuestion(canvas, credits, app);
    app.fader = &BuildFader();
    app.opSound = &BuildTitleMusic();
    // Has to stay last, after the fader and the music are assigned.
    holder.SetActive(true);
    return app;
}

void RegisterTitleScene(World& world, SaveStore& store) {
    // The credits are fetched when the scene is built, not when it is registered, so a fault in
    // their content surfaces on loading the title.
    world.RegisterScene("TitleScene", [&store] { BuildTitleScene(store, ShippedCredits()); });
}

}  // namespace yuki
