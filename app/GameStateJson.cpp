#include "app/GameStateJson.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/SoundMix.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/EndingManager.h"
#include "game/endings/EndingScrollView.h"
#include "game/events/EventManager.h"
#include "game/hints/HintContainer.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/InkText.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/RequiredItemSlot.h"
#include "game/inventory/Slot.h"
#include "game/inventory/ZoomPanel.h"
#include "game/quiz/Quiz4Gimic.h"
#include "game/quiz/Quiz4GimicButton.h"
#include "game/quiz/QuizColors.h"
#include "game/quiz/QuizPanel.h"
#include "game/services/PlaceholderAdView.h"
#include "game/title/ApplicationManager.h"
#include "game/title/OmakeMode.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/AnswerDialogue.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ExplainDialogue.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SimpleDialogue.h"
#include "game/world/CameraController.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

using nlohmann::json;

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
std::string TextOf(const Text* text) { return text ? text->text : std::string(); }

void AddCamera(json& state) {
    auto* camera = CameraController::instance();
    if (!camera) return;
    IntList s = camera->GetSceneState();
    state["camera"] = {{"scene", s[0]},
                       {"direction", s[1]},
                       {"zoom", camera->CurrentZoom() >= 0 ? json(camera->CurrentZoom()) : json(nullptr)}};
}

void AddClock(json& state) {
    if (auto* clock = TimeController::instance()) state["clock"] = clock->GetCurrentTime();
}

void AddInventory(json& state) {
    auto* box = ItemBox::instance();
    if (!box) return;
    json items = json::array();
    for (ItemName item : box->GetOwnedItems()) items.push_back(std::string(EnumText(item)));
    state["inventory"] = items;
    const Slot* selected = box->GetCurrentSelectedSlot();
    state["selected"] = selected && !selected->IsEmpty()
                            ? json(std::string(EnumText(selected->GetItem()->itemName)))
                            : json(nullptr);
}

void AddChecklist(json& state) {
    auto* checklist = RequiredItemBox::instance();
    if (!checklist) return;
    json ticked = json::array();
    for (const RequiredItemSlot* row : checklist->_requiredItemSlots)
        if (row && row->GetHasItemFlag()) ticked.push_back(std::string(EnumText(row->itemName)));
    state["checklist"] = ticked;
}

// The names of the events whose flag is set.
void AddEventFlags(json& state) {
    auto* events = EventManager::instance();
    if (!events) return;
    json set = json::array();
    const BoolList& flags = events->GetEventFlagList();
    for (std::size_t id = 0; id < flags.size(); ++id)
        if (flags[id]) set.push_back(std::string(EnumText(static_cast<EventName>(id))));
    state["eventFlags"] = set;
}

void AddDialogue(json& state) {
    auto* dialogue = Dialogue::instance();
    if (!dialogue) return;
    json d = {{"open", Shown(dialogue->dialogueBox)},
              {"text", dialogue->dialogueText ? dialogue->dialogueText->text : std::string()}};
    json options = json::array();
    if (Shown(dialogue->optionButtons)) {
        for (const Text* t : {dialogue->yesButtonText, dialogue->noButtonText})
            if (t) options.push_back(t->text);
    }
    d["options"] = options;
    state["dialogue"] = d;
}

// The adverts that cover the screen while they show (a banner is a strip, no panel).
bool AdvertShown(const World& world) {
    for (const auto& root : world.roots())
        for (const PlaceholderAdView* view : root->GetComponentsInChildren<PlaceholderAdView>(true))
            if (view->kind != PlaceholderAdView::Kind::Banner &&
                view->state() == PlaceholderAdView::State::Showing && Shown(view->screen))
                return true;
    return false;
}

// The title's own panels over its menu.
void AddTitlePanels(const World& world, json& state) {
    json panels = json::array();
    if (auto* title = ApplicationManager::instance(); title && Shown(title->cresit))
        panels.push_back("credits");
    if (AdvertShown(world)) panels.push_back("advert");
    state["panels"] = panels;
}

void AddPanels(const World& world, json& state) {
    json panels = json::array();
    if (auto* checklist = RequiredItemBox::instance(); checklist && Shown(checklist->requiredItemsBox))
        panels.push_back("checklist");
    if (auto* dialogue = Dialogue::instance(); dialogue && Shown(dialogue->dialogueBox))
        panels.push_back("dialogue");
    if (auto* quiz = QuizPanel::instance(); quiz && quiz->OpenQuiz() >= 0)
        panels.push_back("quiz/" + std::to_string(quiz->OpenQuiz()));
    if (auto* hints = HintPanel::instance(); hints && Shown(hints->hintPanel)) panels.push_back("hints");
    if (auto* endings = EndingManager::instance(); endings && Shown(endings->endingPanel))
        panels.push_back("ending");
    if (auto* explain = ExplainDialogue::instance(); explain && Shown(explain->explainDialoguePanel))
        panels.push_back("explain");
    if (auto* zoom = ZoomPanel::instance(); zoom && Shown(zoom->zoomPanel)) panels.push_back("zoom");
    if (auto* simple = SimpleDialogue::instance(); simple && Shown(simple->simpleDialoguePanel))
        panels.push_back("popup");
    if (auto* answer = AnswerDialogue::instance(); answer && Shown(answer->answerDialoguePanel))
        panels.push_back("popup");
    if (auto* alert = AlertDialogue::instance(); alert && Shown(alert->alertDialoguePanel))
        panels.push_back("popup");
    if (auto* gallery = EndingScrollView::instance(); gallery && Shown(gallery->scrollView))
        panels.push_back("gallery");
    if (auto* settings = SettingPanel::instance(); settings && Shown(settings->settingPanel))
        panels.push_back("settings");
    if (auto* bonus = OmakeMode::instance(); bonus && Shown(bonus->notesPanel)) panels.push_back("notes");
    if (AdvertShown(world)) panels.push_back("advert");
    state["panels"] = panels;
}

// What the ending screen reads, once it shows.
void AddEnding(json& state) {
    auto* endings = EndingManager::instance();
    if (!endings || !Shown(endings->endingPanel)) return;
    auto text = [](const Text* t) { return t ? t->text : std::string(); };
    state["ending"] = {{"number", text(endings->endingNoText)}, {"title", text(endings->titleText)}};
}

// Bonus mode, while its interface is shown: whether the notes are open and which page they show.
void AddBonus(json& state) {
    auto* bonus = OmakeMode::instance();
    if (!bonus || !bonus->gameObject().activeInHierarchy()) return;
    state["bonus"] = {{"notes", bonus->NotesShown()},
                      {"page", bonus->CurrentPage()},
                      {"pages", bonus->PageCount()},
                      {"title", bonus->CurrentTitle()}};
}

// The rows of the hint list that are shown, as the panel decided when it last opened.
void AddHints(json& state) {
    auto* panel = HintPanel::instance();
    if (!panel) return;
    json rows = json::array();
    for (const HintContainer* row : panel->hintContainers())
        if (row && row->gameObject().activeSelf()) rows.push_back(std::string(EnumText(row->hintName)));
    state["hints"] = rows;
    // The same rows as the list draws them: the title, whether the answer can be asked for now, and the
    // row's number, which its buttons' target names end in.
    json drawn = json::array();
    const auto& containers = panel->hintContainers();
    for (std::size_t place = 0; place < containers.size(); ++place) {
        const HintContainer* row = containers[place];
        if (!row || !row->gameObject().activeSelf()) continue;
        drawn.push_back({{"name", std::string(EnumText(row->hintName))},
                         {"row", place},
                         {"title", TextOf(row->hintTitle)},
                         {"answerButton", row->ansButton && row->ansButton->gameObject().activeSelf()}});
    }
    state["hintRows"] = drawn;
}

// A tile of a quiz that takes taps, as drawn: its label, the small mark on it (quiz 0's ① to ④), whether it
// is lit yellow (a chosen or fixed cell) and whether a tap reaches it now.
json QuizTile(const GameObject& object, const Button& button) {
    json tile = {{"label", ""}, {"lit", false}, {"tappable", button.enabled() && button.interactable}};
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (!text->enabled() || text->text.empty()) continue;
        if (text->gameObject().name() == "Mark")
            tile["mark"] = text->text;
        else if (tile["label"] == "")
            tile["label"] = text->text;
    }
    if (const auto* image = object.GetComponent<Image>()) tile["lit"] = image->color == quizYellow;
    return tile;
}

// What a shown part of the quiz panel draws: its tiles in the order they are laid out (a grid row by row)
// and the other texts (the title and any rule line).
void WalkQuiz(const GameObject& object, json& tiles, json& texts) {
    if (!object.activeSelf()) return;
    if (const auto* button = object.GetComponent<Button>()) {
        tiles.push_back(QuizTile(object, *button));
        return;
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->enabled() && !text->text.empty())
        texts.push_back(text->text);
    for (const auto& child : object.children()) WalkQuiz(*child, tiles, texts);
}

void AddQuiz(json& state) {
    auto* panel = QuizPanel::instance();
    if (!panel || panel->OpenQuiz() < 0) return;
    const int n = panel->OpenQuiz();
    json tiles = json::array(), texts = json::array();
    if (n < static_cast<int>(panel->quizContens.size()) && panel->quizContens[n])
        WalkQuiz(*panel->quizContens[n], tiles, texts);
    state["quiz"] = {{"number", n}, {"tiles", tiles}, {"texts", texts}};
}

// What the ink on a thing in the zoom view shows; null where nothing is written.
json Ink(const GameObject* object) {
    const auto* ink = object ? object->GetComponent<InkText>() : nullptr;
    return ink ? json(ink->drawn()) : json(nullptr);
}

// The cave memo as drawn: the grid's cells row by row, the clue lines on the front, the code on the back.
json Memo(const Quiz4Gimic& board) {
    json cells = json::array();
    for (const auto& row : board.buttonsMap()) {
        json drawn = json::array();
        for (const Quiz4GimicButton* cell : row) drawn.push_back(Ink(cell ? &cell->gameObject() : nullptr));
        cells.push_back(drawn);
    }
    // The clue lines first, the code line last.
    json clues = json::array();
    for (const Text* line : board.hintsText) clues.push_back(Ink(line ? &line->gameObject() : nullptr));
    json code = clues.empty() ? json(nullptr) : clues.back();
    if (!clues.empty()) clues.erase(clues.end() - 1);
    return {{"cells", cells}, {"clues", clues}, {"code", code}};
}

// The item in the zoom view, which side of it faces the player, and what is written on it.
void AddZoom(json& state) {
    auto* view = ZoomPanel::instance();
    if (!view || !Shown(view->zoomPanel) || !view->zoomedPrefab) return;
    const GameObject& item = *view->zoomedPrefab;
    json zoom = {{"item", item.name()}};
    if (const Camera* camera = Camera::main()) {
        // An item shows its front along -Z; turned away from the camera, the player sees its back.
        Vec3 front = item.transform().rotation() * Vec3{0, 0, -1};
        Vec3 toCamera = camera->transform().position() - item.transform().position();
        zoom["side"] = Dot(front, toCamera) >= 0 ? "front" : "back";
    }
    if (const auto* board = item.GetComponent<Quiz4Gimic>(); board && board->filled())
        zoom["memo"] = Memo(*board);
    state["zoom"] = zoom;
}

// A pop-up over the field (a hint read, an answer shown, a question), as it reads.
void AddPopUp(json& state) {
    if (auto* simple = SimpleDialogue::instance(); simple && Shown(simple->simpleDialoguePanel))
        state["popup"] = {{"title", TextOf(simple->_titleText)}, {"text", TextOf(simple->_contents)}};
    else if (auto* answer = AnswerDialogue::instance(); answer && Shown(answer->answerDialoguePanel))
        state["popup"] = {{"title", TextOf(answer->_titleText)}, {"text", TextOf(answer->_contents)}};
    else if (auto* alert = AlertDialogue::instance(); alert && Shown(alert->alertDialoguePanel))
        state["popup"] = {{"title", ""}, {"text", TextOf(alert->text)}};
}

// The player's comforts as chosen in the settings panel.
void AddSettings(json& state) {
    auto* settings = PlayerSettings::instance();
    if (!settings) return;
    const PlayerPreferences& p = settings->preferences();
    static const char* speeds[] = {"normal", "fast", "instant"};
    state["settings"] = {{"effectsVolume", p.effectsVolume},
                         {"fieldVolume", p.fieldVolume},
                         {"muted", p.muted},
                         {"textSpeed", speeds[static_cast<int>(p.textSpeed)]}};
}

}  // namespace

json GameStateJson(const World& world) {
    // The levels the player's settings give the mixer, in whole percent; the title plays under them too.
    const SoundLevels& mix = SoundMix::Current();
    auto percent = [](float gain) { return static_cast<int>(std::lround(gain * 100)); };
    json state = {{"scene", world.sceneName()},
                  {"mixer", {{"effects", percent(mix.effectsGain())}, {"loops", percent(mix.loopsGain())}}}};
    if (world.sceneName() == "TitleScene") AddTitlePanels(world, state);
    if (world.sceneName() != "GameScene") return state;
    AddCamera(state);
    AddClock(state);
    AddInventory(state);
    AddChecklist(state);
    AddEventFlags(state);
    AddDialogue(state);
    AddPanels(world, state);
    AddHints(state);
    AddQuiz(state);
    AddZoom(state);
    AddPopUp(state);
    AddEnding(state);
    AddBonus(state);
    AddSettings(state);
    return state;
}

}  // namespace yuki
