#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/Camera.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTree.h"
#include "game/events/EventManager.h"
#include "game/events/EventObject.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/ZoomPanel.h"
#include "game/inventory/ZoomedModels.h"
#include "game/quiz/QuizPanel.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/ui/BottomUIButton.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "tests/support/Frames.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/ShippedGameScene.h"

namespace yuki {
namespace {

using test::ShippedContent;

using test::kFrame;
using test::StepFrames;

// The shipped game scene on a fresh store, tapped as a player taps it.
class ZoomView : public ::testing::Test {
  protected:
    static constexpr Vec2 kWindow{1080, 1920};

    ZoomView() {
        Time::Reset();
        Log::Clear();
        RegisterGameScene(world, store, ShippedContent());
        world.LoadSceneNow("GameScene");
        // Past the scene's fade from black, which holds every tap while it runs.
        StepFrames(world, 45);
        test::AimAtMainCamera(router, kWindow);
        ItemBox::instance()->SetItem(ItemName::Knife);
        ItemBox::instance()->SetItem(ItemName::Rope);
        CloseDialogue();
        // Facing the way on, where the field has things to tap (the first look, up the slope, has none).
        CameraController::instance()->SetSceneState(0, 2);
        worldTargets = WorldTargets();
    }

    std::set<std::string> WorldTargets() const {
        std::set<std::string> paths;
        for (const TapTarget& t : router.Targets())
            if (t.kind == TapTarget::Kind::Collider) paths.insert(t.path);
        return paths;
    }
    // What can be tapped from each view and zoom point of `scene` (or its views alone), the camera moved
    // there first.
    std::set<std::string> SeenFrom(int scene, bool withZoomPoints = true) {
        CameraController& camera = *CameraController::instance();
        camera.ZoomCameraOffImmediately();
        camera.SetSceneState(scene, 0);
        camera.ChangeCurrentSceneImmediately(scene);
        CloseDialogue();
        std::set<std::string> seen;
        const PositionList& points = camera._cameraPositionsList[static_cast<std::size_t>(scene)];
        std::size_t zooms = withZoomPoints ? points.ZoomList.size() : 0;
        for (std::size_t view = 0; view < points.List.size() + zooms; ++view) {
            if (view < points.List.size()) {
                camera.SetSceneState(scene, static_cast<int>(view));
                camera.ZoomCameraOffImmediately();  // the view's own buttons, as after a zoom
            } else {
                camera.SetSceneState(scene, 0);
                camera.ZoomCameraOnImmediately(static_cast<int>(view - points.List.size()));
            }
            world.Step(kFrame);
            seen.merge(WorldTargets());
        }
        return seen;
    }
    bool CanTap(const std::string& name) const {
        auto targets = router.Targets();
        return std::any_of(targets.begin(), targets.end(), [&](const TapTarget& t) {
            return t.path.size() >= name.size() &&
                   t.path.compare(t.path.size() - name.size(), name.size(), name) == 0;
        });
    }
    void Tap(const std::string& name) {
        for (const TapTarget& t : router.Targets())
            if (t.path.size() >= name.size() &&
                t.path.compare(t.path.size() - name.size(), name.size(), name) == 0) {
                router.TapAt(t.point);
                world.Step(kFrame);
                return;
            }
        ADD_FAILURE() << "nothing to tap named " << name;
    }
    void CloseDialogue() {
        Dialogue::instance()->EndDialogue();
        StepFrames(world, 15);
    }
    // The copies now under the placement point, its template holder aside.
    int LiveCopies() const {
        int n = 0;
        for (const auto& child : view().targetHierarchy->gameObject().children())
            n += !child->destroyPending() && child->activeSelf();
        return n;
    }
    ZoomPanel& view() const { return *ZoomPanel::instance(); }
    bool LightOn() const { return CameraController::instance()->playerLight->activeSelf(); }
    bool LiftOn() const { return ScreenManager::instance()->lift->active; }
    bool ZoomButtonsShown() const {
        auto* b = BottomUIButton::instance();
        return b->zoomedObjectButtons->activeSelf() && !b->moveButtons->activeSelf();
    }

    World world;
    MemorySaveStore store;
    TapRouter router{world};
    std::set<std::string> worldTargets;
};

TEST_F(ZoomView, TheSecondTapOnTheSelectedItemOpensItAndCloseRestoresTheScene) {
    ASSERT_FALSE(worldTargets.empty());
    ASSERT_FALSE(LightOn());
    Tap("Slot0");
    EXPECT_FALSE(view().zoomPanel->activeSelf());  // a first tap only selects
    Tap("Slot0");
    ASSERT_TRUE(view().zoomPanel->activeSelf());
    ASSERT_NE(view().zoomedPrefab, nullptr);
    EXPECT_EQ(view().zoomedPrefab->name(), "Knife");
    EXPECT_EQ(view().zoomedPrefab->parent(), &view().targetHierarchy->gameObject());
    EXPECT_LT(Distance(view().zoomedPrefab->transform().position(), view().targetHierarchy->position()),
              1e-5f);
    EXPECT_TRUE(Dialogue::instance()->dialogueBox->activeSelf());  // the description comes with it
    EXPECT_TRUE(LightOn());
    EXPECT_FALSE(LiftOn());
    EXPECT_TRUE(ZoomButtonsShown());
    CloseDialogue();
    EXPECT_TRUE(WorldTargets().empty());
    EXPECT_TRUE(CanTap("TurnLeftItem"));
    EXPECT_TRUE(CanTap("TurnRightItem"));

    Tap("ZoomCloseButton");
    EXPECT_FALSE(view().zoomPanel->activeSelf());
    EXPECT_EQ(view().zoomedPrefab, nullptr);
    EXPECT_EQ(LiveCopies(), 0);
    EXPECT_FALSE(LightOn());
    EXPECT_TRUE(LiftOn());
    EXPECT_FALSE(ZoomButtonsShown());
    EXPECT_EQ(WorldTargets(), worldTargets);
}

// The item's description leaves the turn buttons clear and tappable, and a see-through dark sheet stands
// between the item and the field while the view is open (and only then).
TEST_F(ZoomView, WhileTheDescriptionIsReadTheItemCanBeTurnedOverADimmedField) {
    auto sheets = [&] {
        int n = 0;
        for (MeshRenderer* r :
             CameraController::instance()->gameObject().GetComponentsInChildren<MeshRenderer>())
            n += r->tint.a < 1 && r->transform().localPosition.z > view().targetHierarchy->localPosition.z;
        return n;
    };
    EXPECT_EQ(sheets(), 0);
    Tap("Slot0");
    Tap("Slot0");
    StepFrames(world, 10);
    ASSERT_TRUE(Dialogue::instance()->dialogueBox->activeSelf());
    EXPECT_EQ(sheets(), 1);
    ASSERT_TRUE(CanTap("TurnLeftItem"));
    ASSERT_TRUE(CanTap("TurnRightItem"));
    UiTree tree = UiTree::Collect(world, router.windowSize());
    Rect box = tree.nodes()[tree.IndexOf(*Dialogue::instance()->dialogueBox)].rect;
    for (const char* name : {"TurnLeftItem", "TurnRightItem"}) {
        const GameObject* button = nullptr;
        for (const UiNode& node : tree.nodes())
            if (node.object->name() == name) button = node.object;
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(Rect::Intersection(tree.nodes()[tree.IndexOf(*button)].rect, box).empty()) << name;
    }
    Quat before = view().zoomedPrefab->transform().localRotation;
    Tap("TurnRightItem");
    EXPECT_FALSE(view().zoomedPrefab->transform().localRotation == before) << "turned under the description";
    EXPECT_TRUE(Dialogue::instance()->dialogueBox->activeSelf());

    CloseDialogue();
    Tap("ZoomCloseButton");
    world.Step(kFrame);
    EXPECT_EQ(sheets(), 0);
}

// Drawn above the message window, the turn buttons still go under a fade: hidden and untappable while the
// screen is black, back once it has faded in.
TEST_F(ZoomView, TheTurnButtonsFadeAndStopTakingTapsUnderTheFader) {
    Tap("Slot0");
    Tap("Slot0");
    CloseDialogue();
    ASSERT_TRUE(CanTap("TurnLeftItem"));
    ScreenManager::instance()->StartFadeOut(0.5f, nullptr);
    StepFrames(world, 20);
    EXPECT_FALSE(CanTap("TurnLeftItem"));
    int drawn = 0;
    for (const UiDrawList::Item& item : UiDrawList::Build(world, router.windowSize()).items)
        if (auto* run = std::get_if<UiDrawList::TextRun>(&item)) drawn += run->text == "左\n回転";
    EXPECT_EQ(drawn, 0) << "not drawn over the black screen";
    ScreenManager::instance()->StartFadeIn(0.5f);
    StepFrames(world, 20);
    EXPECT_TRUE(CanTap("TurnLeftItem"));
}

TEST_F(ZoomView, ShowingAnotherItemLeavesExactlyOneCopy) {
    view().ShowZoomedObject("Knife");
    view().ShowZoomedObject("Rope");
    world.Step(kFrame);
    EXPECT_EQ(LiveCopies(), 1);
    EXPECT_EQ(view().zoomedPrefab->name(), "Rope");
}

TEST_F(ZoomView, TheChecklistAndTheViewCloseEachOther) {
    RequiredItemBox& checklist = *RequiredItemBox::instance();
    checklist.ShowRequiredItemsPanel();
    view().ShowZoomedObject("Knife");
    EXPECT_FALSE(checklist.requiredItemsBox->activeSelf());

    checklist.ShowRequiredItemsPanel();
    EXPECT_TRUE(checklist.requiredItemsBox->activeSelf());
    EXPECT_FALSE(view().zoomPanel->activeSelf());
    EXPECT_FALSE(LightOn());
    EXPECT_TRUE(LiftOn());
    EXPECT_FALSE(ZoomButtonsShown());
    checklist.CloseRequiredItemsPanel();
    EXPECT_EQ(WorldTargets(), worldTargets);
}

// The checklist, the hint list and the settings close the view on their way; when it is not open, the
// field stays as whatever else holds it (an open quiz, the torch's light without the lift).
TEST_F(ZoomView, ClosingAClosedViewLeavesTapsLightAndLiftAsTheyAre) {
    CameraController::instance()->TurnPlayerLightOn();
    ScreenManager::instance()->TurnLiftOff();
    ColliderManager::instance()->DisabelCurrentSceneCollider();
    FieldItemManager::instance()->DisableSceneCollider(0);
    view().ClosePanel();
    EXPECT_TRUE(LightOn());
    EXPECT_FALSE(LiftOn());
    EXPECT_TRUE(WorldTargets().empty());
    EXPECT_FALSE(ZoomButtonsShown());
    EXPECT_FALSE(view().zoomPanel->activeSelf());
}

TEST_F(ZoomView, TheCurrentScenesFieldItemsTakeNoTapsWhileOpen) {
    CameraController::instance()->ChangeCurrentSceneImmediately(1);
    const auto& colliders = FieldItemManager::instance()->itemCollidersList.at(1);
    ASSERT_FALSE(colliders.empty());
    auto enabled = [&] {
        return std::all_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->enabled(); });
    };
    auto disabled = [&] {
        return std::none_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->enabled(); });
    };
    ASSERT_TRUE(enabled());
    view().ShowZoomedObject("Knife");
    EXPECT_TRUE(disabled());
    view().ClosePanel();
    EXPECT_TRUE(enabled());
}

// The work done on an item in hand has no spot in the field: it is a tap on the item's zoomed model.
TEST_F(ZoomView, EachWorkOnAnItemInHandIsATapOnItsZoomedModel) {
    struct Work {
        const char* zoomedObject;
        EventName event;
        std::int32_t subType;
    };
    const Work works[] = {{"SnowShoe_Branch", EventName::CreateSnowShoe, 0},
                          {"Rope", EventName::CreateSnowShoe, 1},
                          {"SnowShoe", EventName::PutSnowShoeOn, 0},
                          {"Rod_Branch", EventName::CreateFishingRod, 0},
                          {"Quiz6Hint", EventName::Quiz6, 0},
                          {"SmartPhone_on", EventName::Quiz4, 0},
                          {"SmartPhone_on", EventName::TapSignalItem, 1},
                          {"Pot", EventName::TapSignalItem, 0}};
    for (const Work& work : works) {
        SCOPED_TRACE(std::string(work.zoomedObject) + " " + std::string(EnumText(work.event)));
        view().ShowZoomedObject(work.zoomedObject);
        CloseDialogue();
        EXPECT_TRUE(CanTap(work.zoomedObject));
        auto spots = view().zoomedPrefab->GetComponentsInChildren<EventObject>();
        EXPECT_TRUE(std::any_of(spots.begin(), spots.end(), [&](const EventObject* spot) {
            return spot->eventName == work.event && spot->eventSubType == work.subType;
        }));
    }
    view().ShowZoomedObject("Knife");
    CloseDialogue();
    EXPECT_TRUE(WorldTargets().empty()) << "an item without work takes no taps";
}

TEST_F(ZoomView, TappingTheZoomedRopeWithTheKnifeAtHandMakesSnowshoes) {
    ItemBox::instance()->SetItem(ItemName::SnowShoe_Branch);
    CloseDialogue();
    Tap("Slot1");
    Tap("Slot1");
    CloseDialogue();
    Tap("ZoomPoint/Rope");
    EXPECT_TRUE(ItemBox::instance()->IsHaving(ItemName::SnowShoe));
    EXPECT_FALSE(ItemBox::instance()->IsHaving(ItemName::SnowShoe_Branch));
    EXPECT_FALSE(view().zoomPanel->activeSelf());
}

// Whatever the field offers in a scene can be tapped from one of its views or zoom points: a spot out of
// every picture is a step the player can never take. Checked as the day starts, and as the field stands
// once the river is open and the snow cave dug.
TEST_F(ZoomView, EverySpotOfTheFieldCanBeTappedFromSomeViewOfItsScene) {
    struct Change {
        ItemName object;
        bool shown;
    };
    struct Field {
        std::vector<Change> changes;
        std::vector<int> scenes;        // the scenes the changes touch; none: all
        std::set<std::string> covered;  // spots kept out of reach on purpose
    };
    const std::vector<Field> fields = {{{}, {}, {"world/7/event/CheckFire/0"}},
                                       {{{ItemName::DropRock, false},
                                         {ItemName::GimicIce, false},
                                         {ItemName::RiverWater, true},
                                         {ItemName::Fish, true},
                                         {ItemName::EventBivouacCollider, false},
                                         {ItemName::Terrain_NoBase, false},
                                         {ItemName::Terrain_Base, true},
                                         {ItemName::Zoom_SnowCaveCollider, true}},
                                        {7, 8},
                                        {}}};
    CameraController& camera = *CameraController::instance();
    for (const Field& field : fields) {
        for (const Change& change : field.changes)
            FieldItemManager::instance()->ChangeActiveStateWithOutSave(change.object, change.shown);
        std::vector<int> scenes = field.scenes;
        if (scenes.empty())
            for (int scene = 0; scene < camera.SceneCount(); ++scene) scenes.push_back(scene);
        for (int scene : scenes) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " after " + std::to_string(field.changes.size()) +
                         " changes");
            const std::set<std::string> seen = SeenFrom(scene);
            const std::string own = "world/" + std::to_string(scene) + "/";
            std::set<std::string> offered;
            for (Collider* collider : Physics::LiveColliders(world)) {
                const std::string path = ObjectPath(collider->gameObject());
                if (path.starts_with(own) && !TapRouter::HandlersFor(collider->gameObject()).empty())
                    offered.insert(path);
            }
            for (const std::string& spot : offered)
                EXPECT_EQ(seen.contains(spot), !field.covered.contains(spot)) << spot;
        }
    }
}

// An item to pick up has to be seen before it is tapped: the spot its model stands on, not only the box
// around it, shows in some picture of its scene clear of the buttons and the item bar. Seen from a view
// (not only from close by), it lies on the snow rather than in it.
TEST_F(ZoomView, EveryItemToPickUpShowsOnTheSnowInSomePictureOfItsScene) {
    const WorldContent& content = ShippedContent().world;
    std::vector<FieldItem*> pickups;
    const auto& kinds = ShippedContent().items.itemList;
    auto carried = [&](ItemName name) {
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](const Item& kind) { return kind.itemName == name; });
    };
    for (FieldItem* item : FieldItemManager::instance()->fieldItems) {
        if (!item->enabled() || !item->gameObject().activeSelf() || !carried(item->itemName)) continue;
        pickups.push_back(item);
        for (BoxCollider* box : item->gameObject().GetComponentsInChildren<BoxCollider>()) {
            box->center = Vec3::Zero();
            box->size = {0.05f, 0.05f, 0.05f};
        }
    }
    ASSERT_GE(pickups.size(), 10u);
    // Each scene's pictures are looked at once, whatever number of its items are asked about.
    std::map<int, std::pair<std::set<std::string>, std::set<std::string>>> seen;  // from all, from views
    for (FieldItem* item : pickups) {
        const std::string path = ObjectPath(item->gameObject());
        SCOPED_TRACE(path);
        const int scene = std::stoi(path.substr(std::string("world/").size()));
        if (!seen.contains(scene)) seen[scene] = {SeenFrom(scene), SeenFrom(scene, false)};
        const auto& [fromAll, fromViews] = seen[scene];
        EXPECT_TRUE(fromAll.contains(path));
        const auto& ground = content.scenes[static_cast<std::size_t>(scene)].scenery.terrain;
        Vec3 at = item->transform().position();
        if (ground && fromViews.contains(path)) {
            EXPECT_GE(at.y, ground->HeightAt(at.x, at.z));
        }
    }
}

TEST_F(ZoomView, TheFireSpotInsideTheSnowCaveCanBeTappedOnlyOnceTheCaveIsDug) {
    const std::string fireSpot = "world/7/event/CheckFire/0";
    EXPECT_FALSE(SeenFrom(7).contains(fireSpot));
    FieldItemManager& field = *FieldItemManager::instance();
    field.ChangeActiveStateWithOutSave(ItemName::EventBivouacCollider, false);
    field.ChangeActiveStateWithOutSave(ItemName::Terrain_NoBase, false);
    field.ChangeActiveStateWithOutSave(ItemName::Terrain_Base, true);
    field.ChangeActiveStateWithOutSave(ItemName::Zoom_SnowCaveCollider, true);
    EXPECT_TRUE(SeenFrom(7).contains(fireSpot));
}

// The endings tell some of their lines over a black screen: the message window stays readable and its
// button stays in reach.
// The night's lines are read on over the black screen; nothing answers while the picture fades, and in
// the day's play the black between a work's fades holds the message window too.
TEST_F(ZoomView, TheMessageWindowCanBeReadOnOverABlackScreenOnlyOnceTheDayIsEnding) {
    ScreenManager& screen = *ScreenManager::instance();
    Dialogue::instance()->StartDialogue({"「もしもし！」", "「意識はありますか！？」"});
    world.Step(kFrame);
    ASSERT_TRUE(CanTap("NextButton"));
    screen.StartFadeOut(0.5f);
    world.Step(kFrame);
    EXPECT_FALSE(CanTap("NextButton")) << "during the fade";
    StepFrames(world, 20);
    EXPECT_FALSE(CanTap("NextButton")) << "black in the day's play";
    EventManager::instance()->gameOverFlag = true;
    world.Step(kFrame);
    EXPECT_TRUE(CanTap("NextButton")) << "black once the day is ending";
    screen.StartFadeIn(0.5f);
    world.Step(kFrame);
    EXPECT_FALSE(CanTap("NextButton")) << "fading in at night";
}

TEST_F(ZoomView, TheFieldAroundAnOpenPuzzleTakesNoTaps) {
    QuizPanel& quiz = *QuizPanel::instance();
    quiz.ShowSelectQuizPanel(1);
    EXPECT_TRUE(WorldTargets().empty());
    quiz.CloseQuizPanel();
    EXPECT_EQ(WorldTargets(), worldTargets);
}

TEST_F(ZoomView, EveryItemThatCanBeCarriedHasAZoomObjectWithItsModel) {
    for (const Item& item : ShippedContent().items.itemList) {
        if (item.isImportantItems) continue;
        SCOPED_TRACE(item.zoomedObject);
        view().ShowZoomedObject(item.zoomedObject);
        ASSERT_NE(view().zoomedPrefab, nullptr);
        EXPECT_EQ(view().zoomedPrefab->name(), item.zoomedObject);
        auto* model = view().zoomedPrefab->GetComponent<MeshRenderer>();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->mesh, nullptr);
        Vec3 size = model->mesh->ComputeBounds().size();
        EXPECT_GT(model->mesh->triangleCount(), 0u);
        EXPECT_LE(std::max({size.x, size.y, size.z}), ZoomedModels::kExtent);
    }
}

}  // namespace
}  // namespace yuki

namespace yuki {
namespace {

// The cave memo is turned over by one tap of its button, which shows for it alone; its cells stand wide
// enough for a fingertip on a 390 x 844 phone (44 CSS pixels).
TEST_F(ZoomView, TheCaveMemoTurnsOverWithOneTapAndItsCellsFitAFinger) {
    ItemBox& box = *ItemBox::instance();
    box.SetItem(ItemName::Quiz4Hint);
    CloseDialogue();
    Tap("Slot0");
    Tap("Slot0");
    CloseDialogue();
    ASSERT_NE(view().zoomedPrefab, nullptr);
    EXPECT_EQ(view().zoomedPrefab->name(), "Knife");
    EXPECT_FALSE(CanTap("TurnOverItem")) << "the knife has no back to read";
    view().ClosePanel();
    Tap("Slot2");
    Tap("Slot2");
    CloseDialogue();
    ASSERT_NE(view().zoomedPrefab, nullptr);
    ASSERT_EQ(view().zoomedPrefab->name(), "Quiz4Hint");
    world.Step(kFrame);
    const Vec3 facing = view().zoomedPrefab->transform().rotation() * Vec3{0, 0, -1};
    Tap("TurnOverItem");
    const Vec3 turned = view().zoomedPrefab->transform().rotation() * Vec3{0, 0, -1};
    EXPECT_LT(Dot(facing, turned), -0.999f) << "one tap shows the back";
    Tap("TurnOverItem");
    EXPECT_GT(Dot(facing, view().zoomedPrefab->transform().rotation() * Vec3{0, 0, -1}), 0.999f);

    // Neighbouring cells' middles on the phone's screen.
    constexpr Vec2 phone{390, 844};
    Transform* row = view().zoomedPrefab->transform().Find("Row2");
    ASSERT_NE(row, nullptr);
    std::vector<Vec2> middles;
    for (const char* name : {"Cell1", "Cell2"}) {
        const Transform* cell = row->Find(name);
        ASSERT_NE(cell, nullptr);
        middles.push_back(MainCameraWorldToScreen(cell->position(), phone).value_or(Vec2{}));
    }
    const Transform* below = view().zoomedPrefab->transform().Find("Row3/Cell1");
    ASSERT_NE(below, nullptr);
    middles.push_back(MainCameraWorldToScreen(below->position(), phone).value_or(Vec2{}));
    EXPECT_GE((middles[1] - middles[0]).Length(), 44.0f);
    EXPECT_GE((middles[2] - middles[0]).Length(), 44.0f);
}

}  // namespace
}  // namespace yuki
