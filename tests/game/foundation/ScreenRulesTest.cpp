// Rules every screen of the game keeps, checked over the interface as the game builds it (every panel,
// shown or not): each text is set at least 32 reference units high, and each button is at least 120 x 120
// units, so it can be read and hit with a thumb on a phone. The steps of a bar a finger slides along
// (a volume bar) count as the one bar they make up. The puzzle boards and the gallery's rows are looked
// at by their own tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Utf8.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SlideGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/foundation/SaveKeys.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/session/GameScene.h"
#include "game/title/Credits.h"
#include "game/title/OmakeMode.h"
#include "game/title/TitleScene.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ExplainDialogue.h"
#include "game/ui/PopUpParts.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UpperUIButton.h"
#include "tests/support/Frames.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::ShippedContent;

using test::kFrame;
using test::StepFrames;

constexpr float kSmallestText = 32;
constexpr float kSmallestTarget = 120;

bool Skipped(const std::string& path) {
    for (const char* part : {"/QuizPanel", "/EndingScrollView"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

template <class T>
std::vector<T*> Everywhere(const World& world) {
    std::vector<T*> found;
    for (const auto& root : world.roots())
        for (T* c : root->template GetComponentsInChildren<T>(true)) found.push_back(c);
    return found;
}

// The text size the layout may shrink a text to.
float SmallestSize(const Text& text) { return text.bestFit ? text.bestFitMinSize : text.fontSize; }

// What a finger has to hit, in the laid-out tree: the button, or the bar it is a step of.
Rect Target(const UiTree& tree, int node) {
    for (int i = node; i >= 0; i = tree.nodes()[i].parent)
        if (tree.nodes()[i].object->GetComponent<SlideGroup>()) return tree.nodes()[i].rect;
    return tree.nodes()[node].rect;
}

// Every text of the scene, shown or not, is set at least kSmallestText high; at least `leastTexts` of them.
void ExpectLegible(const World& world, int leastTexts) {
    int texts = 0;
    for (Text* text : Everywhere<Text>(world)) {
        std::string path = ObjectPath(text->gameObject());
        if (!Canvas::Of(text->gameObject()) || Skipped(path)) continue;
        ++texts;
        EXPECT_GE(SmallestSize(*text), kSmallestText) << path << " \"" << text->text << "\"";
    }
    EXPECT_GE(texts, leastTexts);
}

// Every button a tap can reach on the screen as it stands is at least kSmallestTarget on each side (the
// window is the reference canvas, so pixels are canvas units); answers how many there were.
int ExpectBigEnoughToHit(const World& world, const char* screen) {
    SCOPED_TRACE(screen);
    UiTree tree = UiTree::Collect(world, Canvas::kReferenceSize);
    int buttons = 0;
    for (int i = 0; i < static_cast<int>(tree.nodes().size()); ++i) {
        const GameObject& object = *tree.nodes()[i].object;
        auto* button = object.GetComponent<Button>();
        std::string path = ObjectPath(object);
        if (!button || !tree.Interactable(*button) || Skipped(path)) continue;
        ++buttons;
        Rect r = Target(tree, i);
        EXPECT_GE(std::min(r.width, r.height), kSmallestTarget)
            << path << " " << r.width << " x " << r.height;
    }
    return buttons;
}

GameObject* Named(const World& world, const std::string& name) {
    for (RectTransform* r : Everywhere<RectTransform>(world))
        if (r->gameObject().name() == name) return &r->gameObject();
    return nullptr;
}

struct Built : ::testing::Test {
    Built() { Time::Reset(); }
    World world;
    MemorySaveStore store;
};

// Shown as a player would see it: the window with its text and its two options.
void ShowOptions() {
    Dialogue& dialogue = *Dialogue::instance();
    for (GameObject* o : {&dialogue.gameObject(), dialogue.dialogueBox, dialogue.optionButtons}) {
        o->SetActive(true);
        o->transform().localScale = {1, 1, 1};
    }
    dialogue.yesButtonText->text = "はい";
    dialogue.noButtonText->text = "いいえ";
}

TEST_F(Built, EveryTextOfTheGameSceneIsLegibleAndEveryButtonOfEachScreenBigEnoughToHit) {
    BuildGameScene(store, ShippedContent());
    StepFrames(world, 40);
    ExpectLegible(world, 60);
    int buttons = ExpectBigEnoughToHit(world, "field");
    RequiredItemBox::instance()->ShowRequiredItemsPanel();
    buttons += ExpectBigEnoughToHit(world, "checklist");
    HintPanel::instance()->ShowHintPanel();
    buttons += ExpectBigEnoughToHit(world, "hints");
    HintPanel::instance()->CloseHintPanel();
    SettingPanel::instance()->ShowSettingPanel();
    buttons += ExpectBigEnoughToHit(world, "settings");
    SettingPanel::instance()->CloseSettingPanel();
    AlertDialogue::instance()->ShowAlertDialogue("確認", [] {});
    buttons += ExpectBigEnoughToHit(world, "alert");
    AlertDialogue::instance()->CloseAlertDialogue();
    ExplainDialogue::instance()->ShowExplainDialogue();
    buttons += ExpectBigEnoughToHit(world, "explanation");
    ExplainDialogue::instance()->CloseExplainDialogue();
    ShowOptions();
    buttons += ExpectBigEnoughToHit(world, "message with options");
    EXPECT_GE(buttons, 40);
}

TEST_F(Built, EveryTextOfTheTitleAndTheBonusModeIsLegibleAndEveryButtonBigEnoughToHit) {
    BuildTitleScene(store, ShippedCredits());
    StepFrames(world, 40);
    // The title's own nine: no advert of a network stands there unless one is configured.
    ExpectLegible(world, 9);
    EXPECT_GE(ExpectBigEnoughToHit(world, "title"), 3);
}

TEST_F(Built, EveryButtonOfTheBonusModeIsBigEnoughToHit) {
    store.Save(SaveKeys::TitleSceneButton, SaveValue{std::int32_t{1}});
    BuildGameScene(store, ShippedContent());
    StepFrames(world, 40);
    int buttons = ExpectBigEnoughToHit(world, "bonus");
    OmakeMode::instance()->ShowNotes();
    buttons += ExpectBigEnoughToHit(world, "bonus notes");
    EXPECT_GE(buttons, 4);
}

// The top row holds the settings, checklist, gallery and hint buttons side by side at one type size, each
// caption on one line, and the clock's plate beside them, all inside the row's 1080 units.
TEST_F(Built, TheUpperButtonsShareOneRowAndOneTypeSizeBesideTheClock) {
    BuildGameScene(store, ShippedContent());
    world.Step(kFrame);
    UiTree::Collect(world, Canvas::kReferenceSize);
    std::vector<Rect> row;
    std::vector<float> sizes;
    for (const char* name :
         {"SettingButton", "ChecklistButton", "EndingGalleryButton", "HintButton", "TimeCounterPlate"}) {
        SCOPED_TRACE(name);
        GameObject* object = Named(world, name);
        ASSERT_NE(object, nullptr);
        Rect r = object->GetComponent<RectTransform>()->canvasRect();
        if (!row.empty()) {
            EXPECT_NEAR(r.y, row.front().y, 0.5f);
            EXPECT_NEAR(r.height, row.front().height, 0.5f);
            EXPECT_GE(r.x, row.back().xMax()) << "left to right, not overlapping";
        }
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.xMax(), Canvas::kReferenceSize.x);
        row.push_back(r);
        if (!object->GetComponent<Button>()) continue;
        const Text* caption = object->GetComponentInChildren<Text>();
        ASSERT_NE(caption, nullptr);
        sizes.push_back(caption->fontSize);
        // Full-width characters are as wide as the type is high.
        float glyphs = static_cast<float>(DecodeUtf8(caption->text).size());
        EXPECT_LE(glyphs * caption->fontSize, r.width - 20) << "\"" << caption->text << "\" on one line";
    }
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), kUpperCaptionSize), 4);
}

// Every yes and no of the game, in the message window and in the confirmation pop-up, wears the game's
// one button look: its fill and its light caption.
TEST_F(Built, EveryYesAndNoButtonSharesTheGamesButtonStyle) {
    BuildGameScene(store, ShippedContent());
    world.Step(kFrame);
    for (const char* name : {"YesButton", "NoButton", "AlertYesButton", "AlertNoButton"}) {
        SCOPED_TRACE(name);
        GameObject* object = Named(world, name);
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->GetComponent<Image>(), nullptr);
        EXPECT_EQ(object->GetComponent<Image>()->color, PopUpParts::kButtonColor);
        const Text* caption = object->GetComponentInChildren<Text>(true);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->color, PopUpParts::kTextColor);
    }
}

}  // namespace
}  // namespace yuki
