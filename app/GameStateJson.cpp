#include "app/GameStateJson.h"

#include <cmath>

#include "engine/scene/SoundMix.h"
#include "engine/ui/Text.h"
#include "game/endings/EndingManager.h"
#include "game/events/EventManager.h"
#include "game/hints/HintContainer.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/RequiredItemSlot.h"
#include "game/inventory/Slot.h"
#include "game/quiz/QuizPanel.h"
#include "game/title/OmakeMode.h"
#include "game/ui/Dialogue.h"
#include "game/ui/PlayerSettings.h"
#include "game/world/CameraController.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

using nlohmann::json;

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

void AddCamera(json& state) {
    auto* camera = CameraController::instance();
    if (!camera) return;
    IntList s = camera->GetSceneState();
    state["camera"] = {{"scene", s[0]}, {"direction", s[1]}};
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

void AddPanels(json& state) {
    json panels = json::array();
    if (auto* checklist = RequiredItemBox::instance(); checklist && Shown(checklist->requiredItemsBox))
        panels.push_back("checklist");
    if (auto* dialogue = Dialogue::instance(); dialogue && Shown(dialogue->dialogueBox))
        panels.push_back("dialogue");
    if (auto* quiz = QuizPanel::instance(); quiz && quiz->OpenQuiz() >= 0)
        panels.push_back("quiz/" + std::to_string(quiz->OpenQuiz()));
    if (auto* hints = HintPanel::instance(); hints && Shown(hints->hintPanel)) panels.push_back("hints");
    if (auto* endings = EndingManager::instance(); endings && Shown(endings->endingPanel)) panels.push_back("ending");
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
                  {"mixer", {{"effects", percent(mix.EffectsGain())}, {"loops", percent(mix.LoopsGain())}}}};
    if (world.sceneName() != "GameScene") return state;
    AddCamera(state);
    AddClock(state);
    AddInventory(state);
    AddChecklist(state);
    AddEventFlags(state);
    AddDialogue(state);
    AddPanels(state);
    AddHints(state);
    AddEnding(state);
    AddBonus(state);
    AddSettings(state);
    return state;
}

}  // namespace yuki
