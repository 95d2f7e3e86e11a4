/*
 * Drives real objects through a World and checks life-cycle steps, component search, cloning and
 * the single-instance rule. Most tests hand one journal to several Recorder components and compare
 * the whole list, so a missing, extra or misplaced step fails alike. Each test declares its World
 * before it creates objects, and moves time on only by calling Step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;

using test::Recorder;
using Journal = std::vector<std::string>;

TEST(GameObjectLifeCycle, RunsStepsInEngineOrderAcrossFrames) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Recorder>(j, "a");
    // Both steps have run by the time AddComponent returns, before any frame; Start waits for the
    // first Step.
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
    j.clear();
    Destroy(a);
    EXPECT_TRUE(j.empty()) << "destroy waits for the end of the frame";
    world.Step(kFrame);
    EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"})) << "an object marked for removal no longer updates";
    EXPECT_TRUE(world.roots().empty());
}

TEST(GameObjectLifeCycle, InactiveObjectsWaitForActivationBeforeAwake) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent);
    // The parent is hidden before the component is added, so AddComponent meets an inactive
    // hierarchy and Awake is held back.
    parent.SetActive(false);
    child.AddComponent<Recorder>(j, "c");
    world.Step(kFrame);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
    // The single OnDisable comes from this call. From here the child's own flag is off, so
    // switching the parent off and on adds nothing.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable"})) << "a hidden child stays hidden";
}

TEST(GameObjectLifeCycle, DisabledComponentAwakesButNeitherStartsNorUpdates) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject& a = GameObject::Create("a");
    // Hidden first so that SetEnabled(false) lands before Awake; on an active object OnEnable
    // would already have run inside AddComponent.
    a.SetActive(false);
    auto& r = a.AddComponent<Recorder>(j, "a");
    r.SetEnabled(false);
    a.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(j, (Journal{"a:Awake"}));
    r.SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST(GameObjectLifeCycle, DestroyedParentTakesChildrenAndSkipsNeverAwokenOnes) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject& p = GameObject::Create("p");
    p.AddComponent<Recorder>(j, "p");
    GameObject& c = GameObject::Create("c", &p);
    c.AddComponent<Recorder>(j, "c");
    GameObject& hidden = GameObject::Create("h", &p);
    // Hidden before it gets its Recorder, so that one never awakes and its teardown leaves no "h"
    // entry in the journal.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(j, "h");
    // The token tells whether the child is gone without touching the reference, which dangles
    // after the removal.
    LifeToken childLife = c.lifeToken();
    j.clear();
    Destroy(c);
    Destroy(p);  // the child is queued first; destroying it twice must not happen
    world.Step(kFrame);
    EXPECT_TRUE(childLife.expired());
    EXPECT_EQ(j, (Journal{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
}

TEST(GetComponent, FindsInHierarchyOrderActiveOnlyUnlessAsked) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject& root = GameObject::Create("root");
    GameObject& first = GameObject::Create("first", &root);
    GameObject& deep = GameObject::Create("deep", &first);
    GameObject& second = GameObject::Create("second", &root);
    auto& deepR = deep.AddComponent<Recorder>(j, "deep");
    auto& secondR = second.AddComponent<Recorder>(j, "second");
    // GetComponent looks at the object itself and not below it.
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &deepR);
    // Hiding `first` also hides `deep` beneath it, so the default search moves on to `second`.
    // With true, `deep` comes back ahead of `second` although it lies one level lower: the walk is
    // depth-first.
    first.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &secondR);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &deepR);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&deepR, &secondR}));
}

TEST(Instantiate, CopiesTreeWithComponentsAndRemapsInnerReferences) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    auto tmpl = GameObject::CreateDetached("slot");
    tmpl->transform().localPosition = {1, 2, 3};
    auto& outer = tmpl->AddComponent<Recorder>(j, "slot");
    GameObject& icon = GameObject::Create("icon", tmpl.get());
    outer.peer = &icon;
    GameObject& elsewhere = GameObject::Create("elsewhere");
    // This peer lies outside the template's tree, unlike the one above, so the copy has to keep it
    // as it is.
    icon.AddComponent<Recorder>(j, "icon").peer = &elsewhere;
    EXPECT_TRUE(j.empty()) << "a template runs no components";

    GameObject& parent = GameObject::Create("bar");
    parent.transform().localPosition = {10, 0, 0};
    GameObject& copy = Instantiate(*tmpl, &parent);
    // The apostrophe is added by Recorder::OnCloned, so its presence here shows that cloning hooks
    // run before Awake.
    EXPECT_EQ(j, (Journal{"slot':Awake", "slot':OnEnable", "icon':Awake", "icon':OnEnable"}));
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.transform().localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(copy.transform().position(), (Vec3{11, 2, 3}));
    GameObject* iconCopy = &copy.transform().GetChild(0).gameObject();
    EXPECT_NE(iconCopy, &icon);
    EXPECT_EQ(copy.GetComponent<Recorder>()->peer, iconCopy);
    EXPECT_EQ(iconCopy->GetComponent<Recorder>()->peer, &elsewhere) << "outside references stay";
}

TEST(Instantiate, KeepsWorldPlacementWhenAsked) {
    World world;
    GameObject& a = GameObject::Create("a");
    a.transform().localPosition = {0, 5, 0};
    GameObject& b = GameObject::Create("b");
    b.transform().localPosition = {3, 0, 0};
    b.transform().localRotation = Quat::Euler(0, 90, 0);
    // Keeping the local position instead would put the copy at (3, 5, 0), since b's turn about y
    // leaves (0, 5, 0) unchanged and its offset adds 3.
    GameObject& copy = Instantiate(a, &b, true);
    Vec3 p = copy.transform().position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
}

class Manager : public ComponentOf<Manager>, public SingleInstance<Manager> {};

TEST(SingleInstance, KeepsFirstAndClearsWhenItGoes) {
    World world;
    GameObject& a = GameObject::Create("a");
    Manager& first = a.AddComponent<Manager>();
    GameObject::Create("b").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &first);
    // The slot goes empty when its holder is removed; it does not pass to the Manager added on
    // "b".
    Destroy(a);
    world.Step(kFrame);
    EXPECT_EQ(Manager::instance(), nullptr);
}

}  // namespace
}  // namespace yuki
