/*
 * Exercises the checklist of important items: ticking a row, saving and restoring ticks, the look
 * of a ticked row, and the panel with its buttons. The shared inventory scene supplies the
 * checklist, the item bar, the store, the sounds and the dialogue, and the tests act through item
 * calls or taps and then read those back. Messages stay open until closed, so a test closes the
 * dialogue before it reads the next one. Opening the panel is a toggle, so the order of calls
 * decides whether it ends open or shut.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/Constants.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace yuki::test {
namespace {

using enum ItemName;
using Lines = std::vector<std::string>;

class Checklist : public InventoryScene {
  protected:
    // Rows count from zero in the order they were built, the same order as the saved ticks; at()
    // throws on an index past the end.
    RequiredItemSlot& RowOf(std::size_t i) { return *checklist->_requiredItemSlots.at(i); }
    bool PanelOpen() const { return checklist->requiredItemsBox->activeSelf(); }
};

TEST_F(Checklist, ATickIsSavedWithTheInventoryAndToldUnlessHidden) {
    struct Case {
        ItemName name;
        // The state of all four rows after this case. The checklist is not rebuilt between cases,
        // so ticks add up: the sleeping bag sets entry 1, and the torch then sets entry 3 beside
        // it.
        BoolList ticks;
        Lines told;
        // Also stands for whether anything was saved: a case with no "get" sound expects both
        // store entries to be absent.
        long gets;
    };
    const Case cases[] = {
        {SleepingBag, {false, true, false, false}, {"寝袋を手に入れた。"}, 1},
        {FireTorch, {false, true, false, true}, {}, 1},
        {SleepingBag, {false, true, false, true}, {"寝袋を手に入れた。"}, 1},  // ticked again: all over again
        {Compass, {false, true, false, true}, {}, 0},                          // no row carries it
    };
    // Gives the bar something to save, so the test can see that a tick writes the inventory as
    // well as the checklist.
    box->SetItem(Knife);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText(c.name)));
        CloseDialogue();
        // Both entries are removed before each tick, so what is found afterwards was written by
        // this call and not by an earlier case.
        store.Delete("OwnedItems");
        store.Delete("OwnedRequiredItems");
        sounds.Clear();
        checklist->SetItem(c.name);
        EXPECT_EQ(checklist->GetOwnedRequiredItems(), c.ticks);
        EXPECT_EQ(DialogueLines(), c.told);
        EXPECT_EQ(sounds.Count("get"), c.gets);
        bool saved = c.gets > 0;
        EXPECT_EQ(store.LoadBoolList("OwnedRequiredItems"), saved ? std::optional(c.ticks) : std::nullopt);
        // The bar is saved as three slots with NONE for the empty ones, so the lone knife gives
        // {Knife, NONE, NONE}.
        EXPECT_EQ(Saved(), saved ? (std::vector<ItemName>{Knife, NONE, NONE}) : std::vector<ItemName>{});
    }
    EXPECT_EQ(box->GetOwnedItems(), (std::vector<ItemName>{Knife, NONE, NONE}))
        << "important items take no slot";
}

TEST_F(Checklist, ATickedRowLooksDone) {
    checklist->SetItem(SnowShoe);
    RequiredItemSlot& row = RowOf(0);
    EXPECT_TRUE(row.HasItem);
    EXPECT_EQ(row.gameObject().GetComponent<Image>()->color, Constants::hasFrameColor);
    ASSERT_NE(row._text, nullptr);
    EXPECT_EQ(row._text->text, "済");
    EXPECT_EQ(row._text->color, Constants::hasFrameColor);
    EXPECT_NE(RowOf(1)._text->text, "済");
}

TEST_F(Checklist, ARowTickedBeforeItWasEverShownStillLooksDone) {
    GameObject& hidden = GameObject::Create("HiddenCanvas");
    // Switched off before the checklist is built under it, so the row is ticked without ever
    // having been active. The tick must still find the row's text, or the pointer checked below
    // would be null.
    hidden.SetActive(false);
    hidden.AddComponent<Canvas>();
    RequiredItemBox& other = BuildRequiredItemBox(hidden, {Row(Zelt, "テント")});
    other._requiredItemSlots[0]->SetItemToSlot();
    ASSERT_NE(other._requiredItemSlots[0]->_text, nullptr);
    EXPECT_EQ(other._requiredItemSlots[0]->_text->text, "済");
}

TEST_F(Checklist, IsHavingAnswersForTheFirstRowOfTheName) {
    checklist->SetItem(CallForHelp);
    // One name that is ticked, one whose row is not ticked, one without a row, and NONE:
    // everything but the first must answer false.
    for (auto [name, having] :
         {std::pair{CallForHelp, true}, {SnowShoe, false}, {Compass, false}, {NONE, false}})
        EXPECT_EQ(checklist->IsHaving(name), having) << EnumText(name);
}

TEST_F(Checklist, TheButtonTogglesThePanelAndTheGameOverButtonFollowsTheCallForHelp) {
    Button& button = BuildChecklistButton(*canvas, *checklist);
    for (bool called : {false, true}) {
        SCOPED_TRACE(called ? "after the call for help" : "before the call for help");
        if (called) {
            checklist->SetItem(CallForHelp);
            CloseDialogue();
        }
        ASSERT_FALSE(PanelOpen());
        Tap(button.gameObject());
        EXPECT_TRUE(PanelOpen());
        EXPECT_EQ(checklist->gameOverButton->activeSelf(), called);
        // The same call that opens a closed panel closes an open one. It leaves the panel shut for
        // the second round, which asserts that before tapping.
        checklist->ShowRequiredItemsPanel();
        EXPECT_FALSE(PanelOpen());
    }
}

TEST_F(Checklist, TheGameOverButtonClosesThePanelAndAsksBeforeTheNight) {
    Event question;
    question.eventName = EventName::GameOver;
    question.sentences = {"救助を待って休もうか？"};
    question.hasBranchEvent = true;
    question.dontSave = true;
    question.yesOptionString = "はい";
    question.noOptionString = "いいえ";
    // Registers the question as the only event, so the text read after the tap can come only from
    // the game over event.
    BuildEventManager(EventDataBase{{question}}, *canvas);
    checklist->SetItem(CallForHelp);
    CloseDialogue();
    checklist->ShowRequiredItemsPanel();
    Tap(*checklist->gameOverButton);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(DialogueLines(), (Lines{"救助を待って休もうか？"}));
}

TEST_F(Checklist, ATappedRowTellsWhatIsMissingAndLaterWhatWasDone) {
    checklist->ShowRequiredItemsPanel();
    Tap(RowOf(1).gameObject());
    EXPECT_EQ(DialogueLines(), (Lines{"寝袋がまだない。"}));
    CloseDialogue();
    checklist->SetItem(SleepingBag);
    // Ticking the sleeping bag raises its own message. It is closed here so that the lines read
    // after the second tap are the row's answer.
    CloseDialogue();
    sounds.Clear();
    Tap(RowOf(1).gameObject());
    EXPECT_EQ(DialogueLines(), (Lines{"寝袋はそろった。"}));
    EXPECT_EQ(sounds.Count("button"), 1);
}

TEST_F(Checklist, SavedTicksAreRestoredNeverTakenBackAndThePanelEndsClosed) {
    struct Case {
        const char* what;
        // May be shorter or longer than the four rows. Entries are matched by position and only a
        // true has an effect, so {true, false, true} leaves row 3 as it was.
        BoolList saved;
        // Carries over from case to case: the third list ticks row 3 on top of rows 0 and 2, and
        // its fifth and sixth entries have no row to land on.
        BoolList after;
    };
    const Case cases[] = {
        {"rows 0 and 2", {true, false, true}, {true, false, true, false}},
        {"a false never unticks", {false, false, false}, {true, false, true, false}},
        {"extra entries are ignored", {false, false, false, true, true, true}, {true, false, true, true}},
        {"an empty list changes nothing", {}, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened each round so that the closed panel checked below is the work of the restore.
        // This relies on the round before having left it closed, since the call is a toggle.
        checklist->ShowRequiredItemsPanel();
        checklist->SetOwnedRequiredItems(c.saved);
        EXPECT_EQ(checklist->GetOwnedRequiredItems(), c.after);
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(DialogueLines(), (Lines{})) << "restoring tells nothing";
    }
}

}  // namespace
}  // namespace yuki::test
