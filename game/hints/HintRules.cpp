/*
 * Decides, for each hint, whether the play stands at the point where that hint is of use. Small
 * helpers ask the managers about the item bar, the checklist, the field, the event flags, the
 * clock and the ending; two switches combine the replies, and HintPanel::IsHintOpen joins the
 * switches. Everything is worked out afresh at each call, so a hint can close again, and several
 * can be open together.
 */
#include "game/endings/EndingManager.h"
#include "game/events/EventManager.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/world/FieldItemManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

using I = ItemName;
using E = EventName;

// An absent manager answers no, as an empty inventory or an unset flag would.
bool Has(I item) {
    // Has looks in the item bar and Ticked in the checklist. FieldItem::ClickObject sends
    // important items to the checklist instead of the bar, so a rule must ask the one that
    // receives its item.
    auto* box = ItemBox::instance();
    return box && box->IsHaving(item);
}
bool Ticked(I item) {
    auto* box = RequiredItemBox::instance();
    return box && box->IsHaving(item);
}
bool Present(I item) {
    // A negated check such as !Present passes when the manager is absent.
    auto* field = FieldItemManager::instance();
    return field && field->IsActive(item);
}
bool Flag(E event) {
    auto* events = EventManager::instance();
    return events && events->GetEventFlagState(event);
}
bool SunWatchTime() {
    auto* clock = TimeController::instance();
    // Both ends count: 180 and 320 are inside, 321 is not.
    return clock && clock->GetCurrentTime() >= 180 && clock->GetCurrentTime() <= 320;
}
bool Survived() {
    auto* endings = EndingManager::instance();
    return endings && endings->GetSurvivedFlag();
}

bool EarlyStage(HintName name) {
    switch (name) {
        case HintName::Quiz0Hint:
            return Has(I::Quiz0Hint);
        case HintName::Quiz1Hint:
            return Has(I::IceAxe) && !Flag(E::Quiz1);
        case HintName::HowToCreateSnowShoe:
            return Flag(E::Quiz1) && !Ticked(I::SnowShoe);
        case HintName::GotoBigtree:
            return Has(I::Rope) && Present(I::Obstacle_tree);
        case HintName::Quiz2Hint:
            return !Present(I::Obstacle_tree) && !Flag(E::Quiz2);
        case HintName::WhereIsQuiz3Hint:
            // This rule and the next split on the compass: without it the hint tells where to
            // look, with it how to solve, and the two are never open together.
            return Flag(E::Quiz2) && !Has(I::Compass) && !Present(I::Terrain_Base);
        case HintName::Quiz3Hint:
            return !Present(I::Terrain_Base) && Has(I::Compass);
        case HintName::FireSetHint:
            return Present(I::Terrain_Base) && !Ticked(I::BonFire);
        case HintName::HowToCreateHook:
            return Has(I::Rod_Branch) && Has(I::Quiz6Hint);
        case HintName::HowToCreateFishingRod:
            return Has(I::FishHook);
        case HintName::DarkCaveHint:
            return Ticked(I::BonFire) && !Ticked(I::FireTorch);
        // Names handled by LateStage end here too, so false means only that this half has no open
        // rule.
        default:
            return false;
    }
}

bool LateStage(HintName name) {
    switch (name) {
        case HintName::GetBottleHint:
            return Has(I::CrowBar) && !Ticked(I::Water);
        case HintName::MoveRockHint:
            return Has(I::CrowBar) && Present(I::DropRock);
        case HintName::HowToSwitchSmartPhone:
            // Closes once the switched-on phone is in the bar, which is also what the Quiz4Hint
            // rule waits for.
            return Has(I::SmartPhone_off) && !Has(I::SmartPhone_on) && Ticked(I::BonFire);
        case HintName::Quiz4Hint:
            return Has(I::Quiz4Hint) && !Flag(E::Quiz4) && Has(I::SmartPhone_on);
        case HintName::WhereIsPot:
            // The pot decides between this hint and HowToTell; a tick for CallForHelp closes both.
            return Flag(E::Quiz4) && !Ticked(I::CallForHelp) && !Has(I::Pot);
        case HintName::HowToTell:
            return Flag(E::Quiz4) && !Ticked(I::CallForHelp) && Has(I::Pot);
        case HintName::SunMove:
            return SunWatchTime() && !Flag(E::CheckTimeForSunMove);
        case HintName::HowToFishing:
            return !Ticked(I::Fish) && Has(I::FishingRod);
        case HintName::Quiz5Hint:
            return Flag(E::CheckTimeForSunMove) && !Ticked(I::Zelt);
        case HintName::WhereIsSleepingBag:
            return Flag(E::Quiz2) && !Ticked(I::SleepingBag);
        case HintName::OtherHelp:
            return Survived() && !Ticked(I::OthersHelp);
        default:
            return false;
    }
}

}  // namespace

// No name stands in both switches, so one half decides and the other answers false. A new HintName
// stays closed until it gets a case in either.
bool HintPanel::IsHintOpen(HintName name) { return EarlyStage(name) || LateStage(name); }

}  // namespace yuki
