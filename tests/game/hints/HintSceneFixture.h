#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hints/HintContainer.h"
#include "game/hints/HintPanel.h"
#include "game/hints/HintsBuilder.h"
#include "game/services/AdvertService.h"
#include "game/services/AdvertSettings.h"
#include "game/services/PlaceholderAdverts.h"
#include "game/services/ServicesBuilder.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "tests/support/Frames.h"
#include "tests/support/ShippedContent.h"

namespace yuki::test {

// What the rows asked the pop-ups to show, in order, as "kind|title|contents".
struct DialogueRecord {
    std::vector<std::string> shown;
    std::function<void()> pendingYes;

    HintDialogues Links() {
        HintDialogues d;
        d.showSimpleDialogue = [this](const std::string& t, const std::string& c) {
            shown.push_back("simple|" + t + "|" + c);
        };
        d.showAlertDialogue = [this](const std::string& c, std::function<void()> yes) {
            shown.push_back("alert|" + c);
            pendingYes = std::move(yes);
        };
        d.showAnswerDialogue = [this](const std::string& t, const std::string& c, const std::string& image) {
            shown.push_back("answer|" + t + "|" + c + "|" + image);
        };
        return d;
    }
};

inline PlaceholderAdTuning QuickAdverts() {
    PlaceholderAdTuning t;
    t.loadSeconds = 1;
    t.failureRate = 0;
    t.interstitialCloseDelay = 2;
    t.rewardedSeconds = 3;
    return t;
}

// The real game scene over `store`, its hint rows opening recorded pop-ups unless asked otherwise.
struct HintScene {
    World world;
    DialogueRecord dialogues;
    HintPanel* panel = nullptr;

    // With `realPopUps` the rows keep the game's own pop-ups; `adverts` replaces the quick placeholder
    // network.
    explicit HintScene(SaveStore& store, bool realPopUps = false,
                       std::unique_ptr<AdvertService> adverts = nullptr) {
        Time::Reset();
        UseAdvertService(adverts ? std::move(adverts) : std::make_unique<PlaceholderAdverts>(QuickAdverts()));
        world.RegisterScene("GameScene", [this, &store, realPopUps] {
            BuildGameScene(store, ShippedContent());
            AddFieldObjects();
            panel = HintPanel::instance();
            // The rows keep the pop-ups they were built with; watch what they ask for.
            if (!realPopUps)
                for (HintContainer* row : panel->hintContainers()) row->dialogues = dialogues.Links();
        });
        world.LoadSceneNow("GameScene");
        world.Step(kFrame);
    }
    ~HintScene() { UseAdvertService(nullptr); }

    // The field objects the rows test, for a world whose content lacks them.
    static void AddFieldObjects() {
        auto* field = FieldItemManager::instance();
        for (ItemName name : {ItemName::Obstacle_tree, ItemName::Terrain_Base, ItemName::DropRock}) {
            if (field->IsActive(name)) continue;
            auto& item = GameObject::Create(std::string(EnumText(name))).AddComponent<FieldItem>();
            item.itemName = name;
            field->fieldItems.push_back(&item);
        }
    }

    void Seconds(double s) { StepFrames(world, FramesIn(s)); }
    HintContainer& Row(HintName name) { return *panel->hintContainers().at(static_cast<std::size_t>(name)); }
    bool Visible(HintName name) { return Row(name).gameObject().activeSelf(); }
};

}  // namespace yuki::test
